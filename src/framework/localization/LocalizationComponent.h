#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/localization/Language.h"

#include <unordered_map>

namespace QuorvexFramework {

class ILocalizedCom;

// Owns the current language and its table of texts. To show a text, see Localize.h.
class LocalizationComponent : public QuorvexFrameworkComponent {
public:
    std::vector<Language> SupportLanguages;
    Language DefaultSupportLanguage = Language::English;
    bool UseSystemLanguageForFirstLaunch = true;
    // A test build then loads the development set of the configuration instead of the language's.
    bool Development = false;

    FIELDS(SupportLanguages, DefaultSupportLanguage, UseSystemLanguageForFirstLaunch, Development)

    // Raised when a change is complete.
    Signal<Language> OnLanguageChanged;

    Language GetLanguage() const { return m_Language; }
    // Only stores it; see `ChangeLanguage`.
    void SetLanguage(Language language);
    static Language SystemLanguage() { return DeviceLanguage(); }
    bool Supports(Language language) const;
    // The language's own name for itself. Throws std::out_of_range for one that the game has no texts in.
    static std::string GetLanguageLabel(Language language);

    // A missing key gives "<NoKey>" and the key, and a warning.
    std::string GetString(const std::string& key) const;
    // The same, unescaped once more.
    std::string GetScriptString(const std::string& key) const;
    // The key's text in each supported language that has it, read afresh from their dictionaries.
    std::vector<std::string> GetStringInEveryLanguage(const std::string& key) const;

    // An empty key is logged, and counts as present.
    bool HasRawString(const std::string& key) const;
    // Refuses a key that is present.
    bool AddRawString(const std::string& key, const std::string& value);

    void LoadLanguageDictionary();
    // Adds the texts of an XML dictionary up to the first that is refused, and tells whether all were taken.
    bool ParseDictionary(std::string_view text);

    // Reloads the texts, refreshes the localized elements, awaits the registered tasks one after the other and raises
    // the event. `onFinish` also runs for a language that is current or unsupported.
    void ChangeLanguage(Language language, Callback<> onFinish = nullptr);
    ListenerId RegisterOnLanguageChangedCallback(Callback<Language> callback);
    void RegisterChangeLanguageFlowTask(Owner owner, std::function<Routine()> makeTask);

    // An element removes itself before it is destroyed.
    void RegisterLocalizedCom(ILocalizedCom* element);
    void RemoveLocalizedCom(ILocalizedCom* element);

protected:
    void OnCreated() override;

private:
    struct TaskFactory {
        Owner TaskOwner;
        std::function<Routine()> MakeTask;
    };

    Routine SwitchTo(Language language, Callback<> onFinish);
    void RefreshElements();

    std::unordered_map<std::string, std::string> m_Dictionary;
    Language m_Language = Language::Unspecified;
    std::vector<TaskFactory> m_ChangeLanguageTask;
    std::vector<ILocalizedCom*> m_LocalizedComList;
};

// How flowcharts look their texts up.
struct LocalizationToolHelper {
    static std::string GetContent(const std::string& key);
};

} // namespace QuorvexFramework
