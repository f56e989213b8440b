#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "framework/debug/LogItem.h"

namespace QuorvexFramework {

// One row of the console's list.
class LogCell : public ListCellOf<std::shared_ptr<LogItem>> {
public:
    Handle<Label> Text;

    FIELDS(Text)

    void UpdateContent(const std::shared_ptr<LogItem>& item) override;
};

// The console's list, in which one entry can be selected.
class LogScrollView : public ListOf<std::shared_ptr<LogItem>> {
public:
    Callback<const LogItem&> ShowStackTrace;

    void OnClick(const std::shared_ptr<LogItem>& item);

private:
    std::shared_ptr<LogItem> m_SelectLogItem;
};

} // namespace QuorvexFramework
