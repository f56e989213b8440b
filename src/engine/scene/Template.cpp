/*
 * Turns template data into scene objects. FromData expands the data once and keeps it; each
 * instantiation runs a new Builder over it, which makes all objects and components and then walks
 * the same data in the same order to fill in the fields. The root is inactive meanwhile, and
 * Instantiate applies its switch at the end.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Binding.h"
#include "engine/scene/TemplateExpansion.h"

#include <deque>

namespace Engine {
namespace {

int HighestId(const Json& object)
{
    // Half the range leaves room for the numbers counted up from here; negative ids count as 0.
    constexpr int64_t Limit = std::numeric_limits<int>::max() / 2;
    int highest = static_cast<int>(std::clamp<int64_t>(object["Id"].AsInteger(), 0, Limit));
    for (const Json& child : object["Children"].Items())
        highest = std::max(highest, HighestId(child));
    return highest;
}

// Makes one copy of a template: first all objects and components, then their fields, so that any path can be bound.
class Builder final : public ObjectResolver {
public:
    explicit Builder(const std::string& source) : m_Reader(source) { m_Reader.Objects = this; }

    SceneObject& Build(const Json& data, SceneObject* parent)
    {
        m_LastId = HighestId(data);
        SceneObject& root = MakeObject(data, parent, false);
        ReadFields(root, data);
        // Errors that the reader gathered are reported but do not undo the build, so the caller
        // still gets an object.
        for (const std::string& error : m_Reader.Errors())
            Journal::Write(Severity::Error, error);
        return root;
    }

    Tracked* Resolve(const Json& reference, Accepts accepts) override
    {
        if (const auto found = m_ObjectsById.find(reference.AsInteger()); found != m_ObjectsById.end())
            return FindOn(found->second, accepts);
        if (!reference.IsString())
            return nullptr;
        // Tries the whole path from the current object, then from each object below it, nearest
        // first. A start from which FindOn yields nothing is passed over and the search goes on.
        for (std::deque<SceneObject*> open{m_Current}; !open.empty(); open.pop_front()) {
            const SceneObject& start = *open.front();
            if (Tracked* found = FindOn(start.Find(reference.AsString()), accepts))
                return found;
            if (reference.AsString().starts_with('.'))
                break;
            open.insert(open.end(), start.Children().begin(), start.Children().end());
        }
        return nullptr;
    }

    Tracked* ResolveByFieldName(std::string_view name, Accepts accepts) override { return Resolve(name, accepts); }

private:
    template <class T>
    T Property(const Json& data, std::string_view key, T value)
    {
        if (const Json* json = data.Find(key)) {
            const Reader::Step step(m_Reader, key);
            Codec<T>::Read(value, *json, m_Reader);
        }
        return value;
    }

    SceneObject& MakeObject(const Json& data, SceneObject* parent, bool mayBeActive)
    {
        const std::string& name = data["Name"].AsString();
        const std::string place = PlaceName(name, data["Id"]);
        const Reader::Step step(m_Reader, place);
        SceneObject& object = SceneObject::Create(name, parent, Property(data, "Active", true) && mayBeActive);
        object.Tag = Property<std::string>(data, "Tag", {});
        // The counter moves for every object, also for one with its own id: with ids 3, none and
        // 7, it starts at 7 and the second object gets 9.
        object.PlacedId = Property(data, "Id", ++m_LastId);
        if (data["Id"].AsInteger() > 0)
            m_ObjectsById.emplace(object.PlacedId, &object);
        object.SetLocalPosition(Property(data, "Position", Vec3{}));
        object.SetLocalRotation(Property(data, "Rotation", 0.0f));
        object.SetLocalScale(data["Scale"].IsNumber() ? Vec2(Property(data, "Scale", 1.0f))
                                                      : Property(data, "Scale", Vec2(1)));

        for (const Json::Member& member : data.Members()) {
            if (IsComponentKey(member.Key)) {
                Record* made = RecordType::Find(ComponentTypeName(member.Key))->Make().release();
                m_Components.push_back(&object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made))));
            }
        }
        for (const Json& child : data["Children"].Items())
            m_Objects[&child] = &MakeObject(child, &object, true);
        return object;
    }

    void ReadFields(SceneObject& object, const Json& data)
    {
        const std::string place = PlaceName(data["Name"].AsString(), data["Id"]);
        const Reader::Step step(m_Reader, place);
        // Set before the components are read, as Resolve starts there. The children overwrite it,
        // but by then this object's components are done.
        m_Current = &object;
        for (const Json::Member& member : data.Members()) {
            // Works because MakeObject adds an object's components in member order and before its
            // children's: with two on the root and one on its child, the root reads 0 and 1, the
            // child 2.
            if (IsComponentKey(member.Key))
                ReadComponent(*m_Components[m_ComponentsRead++], member);
        }
        for (const Json& child : data["Children"].Items())
            ReadFields(*m_Objects.at(&child), child);
    }

    void ReadComponent(Component& component, const Json::Member& member)
    {
        const Reader::Step step(m_Reader, member.Key);
        const RecordType& type = RecordType::Of(typeid(component));
        if (!member.Value.Find("Enabled")) {
            type.Read(component, member.Value, m_Reader);
            return;
        }
        // The template's data serves every instance, so "Enabled" is taken out of a copy before
        // the type reads the rest.
        Json fields = member.Value;
        component.SetEnabled(Property(fields, "Enabled", true));
        fields.Take("Enabled");
        type.Read(component, fields, m_Reader);
    }

    Reader m_Reader;
    SceneObject* m_Current = nullptr;
    std::unordered_map<const Json*, SceneObject*> m_Objects;
    std::vector<Component*> m_Components;
    size_t m_ComponentsRead = 0;
    // Only ids that the data gives can be referred to. The other objects are numbered after them.
    std::unordered_map<int64_t, SceneObject*> m_ObjectsById;
    int m_LastId = 0;
};

} // namespace

std::shared_ptr<Template> Template::LoadAsset(const std::string& address)
{
    const ContentFile& file = ContentFiles::Require(address, ".json");
    // "ui/Shop" gives the root name "Shop". Without a slash, npos + 1 is 0 and the whole address
    // is the name.
    return FromData(file.ReadJson(), file.Name, address.substr(address.rfind('/') + 1));
}

std::shared_ptr<Template> Template::FromData(const Json& data, std::string source, std::string_view rootName)
{
    Reader reader(source);
    auto made = std::make_shared<Template>();
    made->m_Data = ExpandTemplate(data, reader);
    made->m_Source = std::move(source);
    reader.ThrowErrors();
    // Looks at the data as given, so a name that only the expansion brings in is replaced by
    // rootName.
    if (!data.Find("Name"))
        made->m_Data.Set("Name", rootName);
    return made;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const
{
    return Builder(m_Source).Build(m_Data, parent);
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    SceneObject& root = InstantiateInactive(parent);
    root.SetActive(m_Data["Active"].AsBool(true));
    return root;
}

SceneObject* Instantiate(const std::string& address, SceneObject* parent)
{
    const Asset<Template> source = Assets::Load<Template>(address);
    return source ? &source->Instantiate(parent) : nullptr;
}

void InstantiateAsync(std::string address, SceneObject* parent, Callback<SceneObject*> done)
{
    // The parent may be destroyed before the request completes, hence the handle. hasParent tells
    // a parent that is gone, for which done gets null, from none asked for, which makes a root.
    const auto complete = [address = std::move(address), hasParent = parent != nullptr, parent = Handle(parent), done] {
        done(hasParent && !parent ? nullptr : Instantiate(address, parent.Get()));
    };
    // Without a callback nobody's going can cancel the request.
    Assets::Defer({done.GetOwner() == Owner() ? Forever : done.GetOwner(), complete});
}

} // namespace Engine
