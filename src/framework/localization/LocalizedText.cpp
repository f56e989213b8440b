/*
 * Fills a label from its key and sizes its font for the current language, using that language's
 * entry or else the size recorded at creation.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/data/Fields.h"
#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"

namespace QuorvexFramework {

REGISTER_TYPES(LocalizedText);

void LocalizedText::OnCreated()
{
    Label::OnCreated();
    // Recorded before StartLocalizing can change the size; a value that a clone brought along is
    // kept.
    if (!m_OriginalTextData)
        m_OriginalTextData = TextData{.FontSize = FontSize()};
    if (LocalizationKey.empty())
        GenerateLocalizationKey();
    StartLocalizing();
}

void LocalizedText::OnDestroyed()
{
    StopLocalizing();
    Label::OnDestroyed();
}

void LocalizedText::DoLocalize()
{
    if (EnableText)
        SetKey(LocalizationKey);
    const Language language = Service<LocalizationComponent>().GetLanguage();
    // With an English entry of 24 and a recorded size of 30, English gets 24 and French 30.
    const auto own = std::ranges::find(LocalizationData, language, &TextData::Language);
    const TextData data = own != LocalizationData.end() ? *own : m_OriginalTextData.value();
    if (data.EnableFontSize)
        SetFontSize(data.FontSize);
}

} // namespace QuorvexFramework
