#pragma once

#include "engine/widgets/Label.h"
#include "framework/localization/ILocalizedCom.h"
#include "framework/localization/Language.h"

namespace QuorvexFramework {

// A label that shows a key's text, in a font size that may differ by language. Where one size does for all languages,
// a plain label with the text "@<key>" is enough.
class LocalizedText : public Label, public ILocalizedCom {
public:
    struct TextData {
        QuorvexFramework::Language Language{};
        bool EnableFontSize = true;
        float FontSize = 0;

        FIELDS(Language, EnableFontSize, FontSize)
    };

    bool EnableText = true;
    // Left empty, it is the object's path.
    std::string LocalizationKey;
    std::vector<TextData> LocalizationData;

    FIELDS_AFTER(Label, EnableText, LocalizationKey, LocalizationData, m_OriginalTextData)

    bool EnableLocalization() const override { return EnableText; }
    const std::string& GetLocalizationKey() const override { return LocalizationKey; }
    std::string GetContent() const override { return Text(); }
    void DoLocalize() override;
    void GenerateLocalizationKey() { LocalizationKey = KeyFromPath(Object()); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // A field, so that a clone falls back on the authored size and not on the present language's.
    std::optional<TextData> m_OriginalTextData;
};

} // namespace QuorvexFramework
