/*
 * Loads the current language's dictionaries into one table and answers lookups from it, for code,
 * flowcharts and widgets alike. A change of language runs as a routine: it stores the language,
 * rebuilds the table, refills the registered elements, awaits the registered tasks and only then
 * raises the event. Each of these steps relies on the ones before it. Elements are held as plain
 * pointers, so they must leave the list before they are destroyed.
 */
#include "framework/localization/LocalizationComponent.h"

#include "engine/assets/ContentFiles.h"
#include "engine/data/Fields.h"
#include "engine/flowchart/StoryText.h"
#include "engine/widgets/Translator.h"
#include "framework/core/Log.h"
#include "framework/core/Registry.h"
#include "framework/localization/ILocalizedCom.h"
#include "framework/localization/LocalizationXml.h"
#include "framework/localization/Unescape.h"
#include "framework/settings/SettingComponent.h"

namespace QuorvexFramework {
namespace {

// Suffix follows the language's name in the file path; Label only names the kind of dictionary in
// the warning for a missing file.
struct DictionaryFile {
    const char* Suffix;
    const char* Label;
};

// In the order of loading, in which the first to define a key wins.
constexpr DictionaryFile DictionaryFiles[] = {
    {"/LocalizationSceneDictionary", "Static本地化文本"},
    {"/LocalizationScriptDictionary", "Script本地化文本"},
    {"/DataDictionary", "Data本地化文本"},
    {"/LocalizationFlowchartDictionary", "FlowChart本地化文本"},
    {"/LocalizationCharacterDictionary", "Character本地化文本"},
};

} // namespace

REGISTER_TYPES(LocalizationComponent);

void LocalizationComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    // The lookup is a static function that finds the service at each call, so it holds no pointer
    // to this component.
    StoryText::SetLookup(LocalizationToolHelper::GetContent);
}

void LocalizationComponent::SetLanguage(Language language)
{
    if (language == Language::Unspecified)
        Log::Error("Language is invalid.");
    m_Language = language;
}

bool LocalizationComponent::Supports(Language language) const
{
    return std::ranges::count(SupportLanguages, language) > 0;
}

std::string LocalizationComponent::GetLanguageLabel(Language language)
{
    switch (language) {
    case Language::Unspecified:
        return "Unspecified";
    case Language::ChineseSimplified:
        return "简体中文";
    case Language::ChineseTraditional:
        return "繁體中文";
    case Language::English:
        return "English";
    default:
        throw std::out_of_range("language");
    }
}

std::string LocalizationComponent::GetString(const std::string& key) const
{
    if (const auto entry = m_Dictionary.find(key); entry != m_Dictionary.end())
        return entry->second;
    std::string missing = "<NoKey>" + key;
    Log::Warning(missing);
    return missing;
}

std::string LocalizationComponent::GetScriptString(const std::string& key) const
{
    // Texts were unescaped once when they entered the table, so this is a second pass: a
    // backslash, a backslash and an n in the file are stored as a backslash and an n, and come out
    // here as a line break. The text for a missing key skips it, because a backslash in the key
    // could make Unescape throw.
    return m_Dictionary.contains(key) ? Unescape(GetString(key)) : GetString(key);
}

std::vector<std::string> LocalizationComponent::GetStringInEveryLanguage(const std::string& key) const
{
    // Parses into temporary dictionaries and leaves the loaded table alone. A language without the
    // key adds nothing, so a position in the result need not match the one in SupportLanguages.
    std::vector<std::string> texts;
    for (const Language language : SupportLanguages) {
        for (const DictionaryFile& dictionary : DictionaryFiles) {
            const ContentFile* file =
                ContentFiles::Find("Localization/" + EnumName(language) + dictionary.Suffix, ".xml");
            if (!file)
                continue;
            LocalizationXml entries(language);
            try {
                entries.ParseLocalizationXml(file->ReadAll());
            } catch (const std::exception& error) {
                Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", file->Name, error.what());
                continue;
            }
            if (const LocalizationXml::Value* value = entries.TryGetValue(key)) {
                texts.push_back(Unescape(value->Content));
                // Leaves only the loop over files, so the first file with the key wins, as in
                // loading.
                break;
            }
        }
    }
    return texts;
}

bool LocalizationComponent::HasRawString(const std::string& key) const
{
    if (key.empty())
        Log::Error("Key is invalid.");
    // Reporting an empty key as present is what makes AddRawString refuse it.
    return key.empty() || m_Dictionary.contains(key);
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value)
{
    if (HasRawString(key))
        return false;
    // Unescaping comes before the insertion, so a bad escape throws and leaves the table without
    // the key.
    m_Dictionary.emplace(key, Unescape(value));
    return true;
}

void LocalizationComponent::LoadLanguageDictionary()
{
    // Without this, AddRawString would refuse each key that the previous language also had, and
    // the old texts would stay.
    m_Dictionary.clear();
    const std::string name = EnumName(m_Language);
    for (const auto& [suffix, label] : DictionaryFiles) {
        if (const ContentFile* file = ContentFiles::Find("Localization/" + name + suffix, ".xml"))
            ParseDictionary(file->ReadAll());
        else
            Log::Warning("没有找到{0}{1}", name, label);
    }
    // The lookup may be called after this component is gone; the handle then tests false and the
    // key itself is shown.
    Translator::SetLookup([self = Handle(this)](const std::string& key) { return self ? self->GetString(key) : key; });
}

bool LocalizationComponent::ParseDictionary(std::string_view text)
{
    try {
        LocalizationXml dictionary(m_Language);
        dictionary.ParseLocalizationXml(text);
        for (const auto& [key, value] : dictionary.KeyValue) {
            // Entries added before a refusal or an exception stay in the table.
            if (!AddRawString(key, value.Content)) {
                Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
                return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", text, error.what());
        return false;
    }
}

void LocalizationComponent::ChangeLanguage(Language language, Callback<> onFinish)
{
    if (language == m_Language) {
        Log::Warning("当前已是该语言");
        onFinish();
    } else if (!Supports(language)) {
        Log::Error("当前并不支持该语言，若要支持，将语言加入SupportLanguages List中");
        onFinish();
    } else {
        StartRoutine(this, SwitchTo(language, std::move(onFinish)));
    }
}

Routine LocalizationComponent::SwitchTo(Language language, Callback<> onFinish)
{
    // Set first, because loading picks its files and filters their entries by m_Language, and
    // elements read it while they refill.
    m_Language = language;
    Service<SettingComponent>().SetString(SettingKey::Language, EnumName(language));
    LoadLanguageDictionary();
    RefreshElements();

    // A copy, since a task may register another while this routine is suspended, and growing the
    // vector would invalidate the loop. Tasks added meanwhile wait for the next change.
    const std::vector<TaskFactory> factories = m_ChangeLanguageTask;
    for (const TaskFactory& factory : factories) {
        // Tested right before each task, as an owner can die while an earlier one is awaited.
        if (factory.TaskOwner.IsAlive())
            co_await factory.MakeTask();
    }
    OnLanguageChanged(language);
    onFinish();
}

void LocalizationComponent::RefreshElements()
{
    std::erase(m_LocalizedComList, nullptr);
    // Walks backwards by index so that an element may remove itself while it refills: if the last
    // of three leaves, indices 1 and 0 still name the same elements. Elements that join during the
    // walk go to the end and are not visited; StartLocalizing fills them itself.
    for (size_t i = m_LocalizedComList.size(); i-- > 0;)
        m_LocalizedComList.at(i)->DoLocalize();
}

ListenerId LocalizationComponent::RegisterOnLanguageChangedCallback(Callback<Language> callback)
{
    return OnLanguageChanged.Add(std::move(callback));
}

void LocalizationComponent::RegisterChangeLanguageFlowTask(Owner owner, std::function<Routine()> makeTask)
{
    m_ChangeLanguageTask.push_back({owner, std::move(makeTask)});
}

void LocalizationComponent::RegisterLocalizedCom(ILocalizedCom* element)
{
    m_LocalizedComList.push_back(element);
}

void LocalizationComponent::RemoveLocalizedCom(ILocalizedCom* element)
{
    // An element that is not in the list is ignored, so removing twice does no harm.
    if (const auto found = std::ranges::find(m_LocalizedComList, element); found != m_LocalizedComList.end())
        m_LocalizedComList.erase(found);
}

std::string LocalizationToolHelper::GetContent(const std::string& key)
{
    // An empty key is answered here and never reaches the table, so it causes no warning.
    return key.empty() ? "Null + " : Service<LocalizationComponent>().GetString(key);
}

} // namespace QuorvexFramework
