#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/localization/Language.h"

namespace QuorvexFramework {

// One dictionary of one language, as it is read from XML, edited and written back.
class LocalizationXml {
public:
    enum class Status { None, NewAdd, Modify };

    struct Value {
        std::string Content;
        LocalizationXml::Status Status{};
    };

    explicit LocalizationXml(Language language) : DictionaryLanguage(language) {}

    Language DictionaryLanguage;
    OrderedMap<std::string, Value> KeyValue;

    // Takes the entries of this language; the first of a repeated key wins. Throws `DataError` for a bad document.
    void ParseLocalizationXml(std::string_view xml);
    std::string GenerateLocalizationXml() const;

    bool ContainsKey(const std::string& key) const { return KeyValue.Contains(key); }
    const Value* TryGetValue(const std::string& key) const { return KeyValue.Find(key); }
    // Empty for a missing key.
    std::string TryGetString(const std::string& key) const { return KeyValue.GetOr(key).Content; }

    // Null when the key exists.
    Value* Add(const std::string& key, const std::string& content);
    // Changes only a key that exists.
    void Replace(const std::string& key, const std::string& content);
    // Adds or replaces.
    void Append(const std::string& key, const std::string& content);
    // Adds the pairs whose keys are new.
    void Append(const OrderedMap<std::string, std::string>& dictionary);
};

} // namespace QuorvexFramework
