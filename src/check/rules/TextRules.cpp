/*
 * Checks the content's localization keys in two rules. The first collects the keys of the
 * dictionaries by language, then walks the JSON values down to their leaves and reports a key once
 * for each language that lacks it. The second looks at the fields that reach the player and
 * demands a key there instead of plain text. Both rely on the same test of what a key looks like.
 */
#include "check/ContentCheck.h"
#include "engine/assets/ContentFiles.h"
#include "framework/localization/LocalizationXml.h"

#include <regex>

namespace Gloamrun {

namespace {

constexpr Language Languages[] = {Language::English, Language::ChineseSimplified, Language::ChineseTraditional};

using KeysByLanguage = std::map<Language, std::set<std::string>>;

// The part before the first dot takes word characters only, while later parts may also hold
// hyphens and dots: "[Unit.Big-One.Name]" is a key, "[Unit]" and "[Big-One.Name]" are not. The
// test of the first character spares ordinary strings the regular expression.
bool IsTextKey(const std::string& text)
{
    static const std::regex key(R"(\[\w+\.[\w.-]+\])");
    return text.starts_with('[') && std::regex_match(text, key);
}

// A key that a second dictionary repeats would make the game drop the rest of that dictionary.
std::set<std::string> ReadKeys(ContentCheck& check, Language language)
{
    std::set<std::string> keys;
    for (const ContentFile* file : ContentFiles::WithLabels({"Localization", EnumName(language)}, ".xml")) {
        LocalizationXml dictionary(language);
        dictionary.ParseLocalizationXml(file->ReadAll());
        for (const auto& [key, value] : dictionary.KeyValue) {
            if (!keys.insert(key).second)
                check.Report(file->Name, key, "the key stands in another dictionary too");
        }
    }
    return keys;
}

void CheckKeysIn(ContentCheck& check, const KeysByLanguage& keys, const ContentFile& file, const Json& value,
                 const std::string& place)
{
    if (IsTextKey(value.AsString())) {
        for (const auto& [language, known] : keys) {
            if (!known.contains(value.AsString()))
                check.Report(file.Name, place, fmt::format("{} has no {} text", value.AsString(), EnumName(language)));
        }
    }
    for (size_t i = 0; i < value.Items().size(); ++i)
        CheckKeysIn(check, keys, file, value.Items()[i], PlaceBelow(place, i));
    for (const auto& [key, member] : value.Members())
        CheckKeysIn(check, keys, file, member, PlaceBelow(place, key));
}

// Every key in any JSON file has a text in every language.
const ContentRule translations([](ContentCheck& check) {
    // The dictionaries must be read first. A language without any dictionary still gets an empty
    // set here, so its missing texts are reported rather than passed over.
    KeysByLanguage keys;
    for (const Language language : Languages)
        keys[language] = ReadKeys(check, language);
    for (const ContentFile* file : ContentFiles::WithLabels({}, ".json"))
        check.ReportErrorsOf([&] { CheckKeysIn(check, keys, *file, file->ReadJson(), ""); });
});

// What a record shows to the player is a key, not the text itself.
const ContentRule shownTexts([](ContentCheck& check) {
    static const std::set<std::string> shownFields{"Title", "Tip", "Source", "Addition", "SkinName", "UserName"};
    check.ForEachObject([](const Place& at) {
        // "Name" is the one ambiguous field: in a record that also has one of these two members it
        // need not be a key.
        const bool hasInternalName = at.Data().Find("StaticUnitGuid") || at.Data().Find("Animations");
        for (const auto& [field, value] : at.Data().Members()) {
            const bool isShown =
                shownFields.contains(field) || field.ends_with("Desc") || (field == "Name" && !hasInternalName);
            if (isShown && !value.AsString().empty())
                at[field].Expect(IsTextKey(value.AsString()), "must be a localization key");
        }
    });
});

} // namespace

} // namespace Gloamrun
