/*
 * Flattens an authored template into one JSON tree by laying sources over each other, so that a
 * later one wins: the include, then the styles, the object's own members, its children and last
 * its overrides. `ExpandTemplate` starts with an empty value, and `Expander::Apply` comes back to
 * itself for styles, children and override targets, which therefore obey the same rules. Problems
 * go to the shared `Reader`, whose steps follow the walk and give each error its place.
 */
#include "engine/scene/TemplateExpansion.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <deque>

namespace Engine {
namespace {

// The look that all templates share.
struct Theme {
    Json Values;
    Json Styles;

    static std::shared_ptr<Theme> LoadAsset(const std::string& address)
    {
        // Without a file the theme is empty, so templates still expand, and only those that name a
        // style or a theme value report an error.
        const ContentFile* file = ContentFiles::Find(address, ".json");
        return std::make_shared<Theme>(file ? FromJson<Theme>(file->ReadJson(), file->Name) : Theme{});
    }

    FIELDS(Values, Styles)
};

Json* FindChild(Json& object, std::string_view name)
{
    // An empty name finds nothing, so children without a name are never merged with each other.
    Json* children = name.empty() ? nullptr : object.Find("Children");
    if (!children)
        return nullptr;
    for (Json& child : children->EditItems()) {
        if (child["Name"].AsString() == name)
            return &child;
    }
    return nullptr;
}

Json* FindByPath(Json& object, std::string_view path)
{
    // "Frame/Title/Icon" looks for "Frame" here and passes on "Title/Icon". Only the first child
    // of a name is followed.
    const size_t slash = path.find('/');
    Json* child = FindChild(object, path.substr(0, slash));
    return child && slash != std::string_view::npos ? FindByPath(*child, path.substr(slash + 1)) : child;
}

// The path may start at any depth; the nearest match wins.
Json* FindNearest(Json& root, std::string_view path)
{
    // Breadth first: the whole path is tried below the root, then below each of its children, and
    // so on. A "Title" directly under the root thus wins over a deeper one, even if the deeper one
    // is listed earlier. The root's own name is never compared.
    for (std::deque<Json*> open{&root}; !open.empty(); open.pop_front()) {
        if (Json* found = FindByPath(*open.front(), path))
            return found;
        if (Json* children = open.front()->Find("Children")) {
            for (Json& child : children->EditItems())
                open.push_back(&child);
        }
    }
    return nullptr;
}

class Expander {
public:
    explicit Expander(Reader& reader) : m_Reader(reader), m_Theme(Assets::Require<Theme>("Theme")) {}

    // Lays an authored object over an expanded one, which starts empty unless it came with an include.
    void Apply(Json& object, const Json& authored)
    {
        // `m_Depth` counts nested calls for children as well as styles. Without the limit, a style
        // that lists itself under "Style" would recurse without end. Returning before the
        // increment keeps the count balanced.
        if (!m_Reader.Expect(authored.IsObject(), "an object") ||
            !m_Reader.Expect(m_Depth < Json::DeepestNesting, "a style that does not use itself"))
            return;
        ++m_Depth;
        object.EditMembers();
        if (const Json* address = authored.Find("Include"))
            Include(object, address->AsString());
        if (const Json* styles = authored.Find("Style")) {
            for (const Json& style : styles->IsArray() ? styles->Items() : Json::Array{*styles})
                ApplyStyle(object, style.AsString());
        }
        for (const Json::Member& member : authored.Members())
            ApplyMember(object, member);
        ApplyChildren(object, authored["Children"]);
        // Overrides come last so that they can reach the children just added as well as the
        // included ones, and win over both.
        for (const Json::Member& change : authored["Override"].Members())
            ApplyOverride(object, change);
        --m_Depth;
    }

private:
    void Include(Json& object, const std::string& address)
    {
        try {
            // The object may already have a name, as an included child or override target does.
            // Keeping it stops the included root from renaming the object; a "Name" authored
            // beside the include is still applied later.
            const Json name = object["Name"];
            object.Merge(Assets::Require<Template>(address)->Data());
            if (!name.IsNull())
                object.Set("Name", name);
        } catch (const DataError& error) {
            m_Reader.Fail(error.what());
        }
    }

    void ApplyStyle(Json& object, const std::string& name)
    {
        if (const Json* style = m_Theme->Styles.Find(name))
            Apply(object, *style);
        else
            m_Reader.Fail(fmt::format("unknown style \"{}\"", name));
    }

    void ApplyMember(Json& object, const Json::Member& member)
    {
        const std::string& key = member.Key;
        // `Apply` handles these four in their own turn. `IsComponentKey` would take "Include",
        // "Style" and "Override" for component types, and setting "Children" here would replace
        // the included ones.
        if (key == "Include" || key == "Style" || key == "Children" || key == "Override")
            return;
        const Reader::Step step(m_Reader, key);
        Json value = member.Value;
        // Works on a copy, and before the value's kind is looked at, so a theme value can stand
        // for a whole component or for its shorthand.
        ReplaceThemeValues(value);
        if (!IsComponentKey(key))
            object.Set(key, std::move(value));
        else if (value.IsNull())
            object.Take(key);
        else
            ApplyComponent(object, key, std::move(value));
    }

    void ApplyComponent(Json& object, const std::string& key, Json value)
    {
        // "Image#2" is looked up as "Image" but stored under its full key, which keeps it apart
        // from the first one. The sample instance serves to check that the type is a component and
        // to list its fields.
        const RecordType* type = RecordType::Find(ComponentTypeName(key));
        const std::unique_ptr<Record> sample = type ? type->Make() : nullptr;
        if (!dynamic_cast<Component*>(sample.get())) {
            m_Reader.Fail("unknown component type");
            return;
        }
        // `Canvas` lists `Space` first, so "Canvas": "World" becomes "Canvas": { "Space": "World"
        // }.
        if (!value.IsObject()) {
            FieldList fields;
            type->ListFields(*sample, fields);
            if (!m_Reader.Expect(!fields.Fields().empty(), "an object"))
                return;
            value = Json().Set(fields.Fields().front().Name, std::move(value));
        }
        // Merging keeps the fields set by an include or a style that this value does not mention.
        object.Edit(key).Merge(value);
    }

    void ApplyChildren(Json& object, const Json& children)
    {
        m_Reader.Expect(children.IsNull() || children.IsArray(), "a list of children");
        // Authored children may share a name; only those that came before them are merged into.
        Json::Array added;
        for (const Json& child : children.Items()) {
            const std::string& name = child["Name"].AsString();
            const std::string place = PlaceName(name, child["Id"]);
            const Reader::Step step(m_Reader, place);
            // Two authored children with the name of one included child are both merged into that
            // one, the later over the earlier.
            Json* included = FindChild(object, name);
            Apply(included ? *included : added.emplace_back(), child);
        }
        for (Json& child : added)
            object.Edit("Children").EditItems().push_back(std::move(child));
    }

    void ApplyOverride(Json& object, const Json::Member& change)
    {
        const Reader::Step step(m_Reader, change.Key);
        if (Json* target = FindNearest(object, change.Key))
            Apply(*target, change.Value);
        else
            m_Reader.Fail("there is no such object to override");
    }

    void ReplaceThemeValues(Json& value)
    {
        const std::string& text = value.AsString();
        // "$Accent" is looked up as "Accent", while "$5" and a lone "$" stay plain text. The
        // replacement is not searched again, so a theme value cannot refer to another.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
            if (const Json* themed = m_Theme->Values.Find(std::string_view(text).substr(1)))
                value = *themed;
            else
                m_Reader.Fail(fmt::format("unknown theme value \"{}\"", text));
        } else if (value.IsArray()) {
            for (Json& item : value.EditItems())
                ReplaceThemeValues(item);
        } else if (value.IsObject()) {
            for (Json::Member& member : value.EditMembers())
                ReplaceThemeValues(member.Value);
        }
    }

    Reader& m_Reader;
    Asset<Theme> m_Theme;
    int m_Depth = 0;
};

} // namespace

bool IsComponentKey(std::string_view key)
{
    static constexpr std::string_view Properties[] = {"Name",     "Active",   "Tag",   "Id",
                                                      "Position", "Rotation", "Scale", "Children"};
    // Whatever is not listed counts as a component, so a misspelt property is reported as an
    // unknown component type.
    return std::ranges::find(Properties, key) == std::end(Properties);
}

std::string_view ComponentTypeName(std::string_view key)
{
    return key.substr(0, key.find('#'));
}

std::string PlaceName(std::string_view name, const Json& id)
{
    if (name.empty())
        name = "(unnamed)";
    return id.IsNull() ? std::string(name) : fmt::format("{} (object {})", name, id.ToText());
}

Json ExpandTemplate(const Json& authored, Reader& reader)
{
    Json expanded;
    Expander(reader).Apply(expanded, authored);
    return expanded;
}

} // namespace Engine
