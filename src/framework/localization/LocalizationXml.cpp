/*
 * Reads one language's entries from dictionary XML into an ordered map, lets them be edited there
 * and writes them back in the same shape. All insertions go through Add, which keeps an existing
 * key, and each value carries a status that tells additions from changes.
 */
#include "framework/localization/LocalizationXml.h"

#include "engine/data/Json.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace QuorvexFramework {
namespace {

std::string RequiredAttribute(pugi::xml_node element, const char* name)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    // Only an absent attribute is an error; one that is present but empty gives an empty string.
    if (!attribute)
        throw DataError(fmt::format("A \"{}\" has no \"{}\".", element.name(), name));
    return attribute.value();
}

} // namespace

void LocalizationXml::ParseLocalizationXml(std::string_view xml)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw DataError(fmt::format("{} at byte {}.", result.description(), result.offset));
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root)
        throw DataError("The root element is not \"Dictionaries\".");

    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
        // A file may hold several languages. Those of others are skipped, but each Dictionary must
        // still name its language, or parsing throws.
        if (RequiredAttribute(dictionary, "Language") != EnumName(DictionaryLanguage))
            continue;
        // Entries read before an exception remain in KeyValue.
        for (const pugi::xml_node entry : dictionary.children("String"))
            Add(RequiredAttribute(entry, "Key"), RequiredAttribute(entry, "Value"));
    }
}

std::string LocalizationXml::GenerateLocalizationXml() const
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node dictionary = document.append_child("Dictionaries").append_child("Dictionary");
    dictionary.append_attribute("Language") = EnumName(DictionaryLanguage).c_str();
    for (const auto& [key, value] : KeyValue) {
        pugi::xml_node entry = dictionary.append_child("String");
        entry.append_attribute("Key") = key.c_str();
        entry.append_attribute("Value") = value.Content.c_str();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

LocalizationXml::Value* LocalizationXml::Add(const std::string& key, const std::string& content)
{
    // Parsed entries pass through here too, so they are also marked NewAdd.
    return KeyValue.Add(key, {content, Status::NewAdd}) ? KeyValue.Find(key) : nullptr;
}

void LocalizationXml::Replace(const std::string& key, const std::string& content)
{
    Value* value = KeyValue.Find(key);
    // Equal content keeps its status. Replacing "A" with "A" changes nothing, while "B" marks the
    // entry Modify, even if it was NewAdd.
    if (value && value->Content != content)
        *value = {content, Status::Modify};
}

void LocalizationXml::Append(const std::string& key, const std::string& content)
{
    if (!Add(key, content))
        Replace(key, content);
}

void LocalizationXml::Append(const OrderedMap<std::string, std::string>& dictionary)
{
    // Add alone, so existing keys keep their content, unlike in the overload for one pair.
    for (const auto& [key, content] : dictionary)
        Add(key, content);
}

} // namespace QuorvexFramework
