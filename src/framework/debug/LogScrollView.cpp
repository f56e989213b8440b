#include "framework/debug/LogScrollView.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Binding.h"

namespace QuorvexFramework {
namespace {

// More than a row can show, and little enough to lay out while it scrolls by.
constexpr size_t LongestRow = 300;

} // namespace

REGISTER_TYPES(LogCell, LogScrollView);

void LogCell::UpdateContent(const std::shared_ptr<LogItem>& item)
{
    ColorByType(*Text, item->Type);
    Text->SetText(Format("[{0:T}] {1}", item->DateTime, Utf8::Left(item->Content, LongestRow)));
    Text->SetBold(item->IsSelect);
    Text->SetItalic(item->IsSelect);
    Object().Require<Button>().OnClick.Set(this, [this, item] { dynamic_cast<LogScrollView&>(List()).OnClick(item); });
}

void LogScrollView::OnClick(const std::shared_ptr<LogItem>& item)
{
    if (m_SelectLogItem)
        m_SelectLogItem->IsSelect = false;
    m_SelectLogItem = item;
    m_SelectLogItem->IsSelect = true;
    ReLayout();
    ShowStackTrace(*m_SelectLogItem);
}

} // namespace QuorvexFramework
