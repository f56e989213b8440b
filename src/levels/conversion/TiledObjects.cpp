/*
 * Converts Tiled objects into nested template JSON. Add collects pointers to the objects of the
 * layers; TakeTree then translates each one into fields and a world position, links children to
 * parents by id, and moves the data out from the roots down. Positions stay in world space until
 * that last step, which makes them relative to the parent. Problems go to the Reader, and
 * conversion carries on with the remaining objects.
 */
#include "levels/conversion/TiledObjects.h"

#include "engine/data/Fields.h"
#include "engine/scene/TemplateExpansion.h"
#include "levels/conversion/Deploy.h"

namespace Gloamrun {
namespace {

constexpr int DeepestParentage = 16;

// Accepts "[1, 2]", "[\"a\"]" and "[]", but neither a lone "[" nor "[LevelDialog.x]", which stays
// plain text.
bool LooksLikeList(const std::string& text)
{
    // The key of a text begins with a bracket too, but goes on with a letter.
    return text.size() > 1 && text[0] == '[' && std::string_view("0123456789-\"[] ").find(text[1]) != std::string::npos;
}

Json ReadProperty(const Json& property, Reader& reader)
{
    const Json& value = property["value"];
    // In Tiled an object property of 0 refers to no object, so it reads as an empty value and a
    // "Parent" left at 0 makes a root.
    if (property["type"].AsString() == "object" && value.AsInteger() == 0)
        return {};
    const bool isScripts = property["name"].AsString() == "Scripts";
    if (!isScripts && !LooksLikeList(value.AsString()))
        return value;
    // Text that does not parse is reported and gives an empty value, so the owner's other
    // properties are still read.
    try {
        Json parsed = Json::Parse(value.AsString());
        return reader.Expect(!isScripts || parsed.IsObject(), "an object") ? parsed : Json();
    } catch (const DataError& error) {
        reader.Fail(error.what());
        return {};
    }
}

std::string PlaceOf(const Json& tiled)
{
    return PlaceName(tiled["name"].AsString(), tiled["id"]);
}

// Values derived from the rectangle go through here, so that a field set by hand in the map wins.
void SetIfAbsent(Json& fields, std::string_view name, Json value)
{
    if (!fields.Find(name))
        fields.Set(name, std::move(value));
}

bool HasField(std::string_view typeName, std::string_view field)
{
    const RecordType* type = RecordType::Find(typeName);
    if (!type)
        return false;
    // The fields are listed from an instance, so a sample is made just to look for the name.
    const std::unique_ptr<Record> sample = type->Make();
    FieldList fields;
    type->ListFields(*sample, fields);
    return std::ranges::count(fields.Fields(), field, &FieldList::Field::Name) > 0;
}

// A door is attacked at its middle, and opens the cells whose middles it covers. It is the humans', because
// nobody attacks the team of the props.
void DescribeDoor(Json& door, const Box& area, const TiledFrame& frame)
{
    // Rounding the edges picks the cells whose middles lie inside, with the end left out: an area
    // from x 1.6 to 3.4 gives first 2 and end 3, so only column 2, with its middle at 2.5, is
    // listed.
    const Int2 first = glm::round(area.Min - frame.Origin);
    const Int2 end = glm::round(area.Max - frame.Origin);
    Json::Array cells;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            cells.push_back(ToJson(Int2(x, y)));
    }
    SetIfAbsent(door, "TeamId", Constant::HumanTeamId);
    SetIfAbsent(door, "ReleasePos", std::move(cells));
    // ApplyRectangle stands the door on the middle of its lower edge, so half the height leads up
    // to its middle.
    SetIfAbsent(door, "AttackPosOffSet", ToJson(Vec2(0, area.Size().y / 2)));
}

// Hands the rectangle's size to the object's scripts, and gives the point that the object stands on.
Vec2 ApplyRectangle(Json& object, const std::string& type, const Box& area, const TiledFrame& frame)
{
    if (type == "DeployStaticUnit" || type == "DeployDoor") {
        SetIfAbsent(object.Edit(type), "Bounds", ToJson(area.Size()));
        if (type == "DeployDoor")
            DescribeDoor(object.Edit(type), area, frame);
        return {area.Center().x, area.Min.y};
    }
    // Other scripts get the size only if they have a field called `Size`; members that are not
    // objects, such as a name, are passed over.
    for (Json::Member& member : object.EditMembers()) {
        if (member.Value.IsObject() && HasField(ComponentTypeName(member.Key), "Size"))
            SetIfAbsent(member.Value, "Size", ToJson(area.Size()));
    }
    return area.Center();
}

} // namespace

Json ReadTiledProperties(const Json& owner, Reader& reader)
{
    Json properties = Json::Object{};
    for (const Json& property : owner["properties"].Items()) {
        const std::string& name = property["name"].AsString();
        const Reader::Step step(reader, name);
        properties.Set(name, ReadProperty(property, reader));
    }
    return properties;
}

void ApplyTiledProperties(Json& object, const std::string& type, Json properties)
{
    // These three belong to the object itself and are taken out before the rest is merged into the
    // script. With type "DeployDoor", a property TeamId of 2 ends up as TeamId in the object's
    // "DeployDoor" member, while Tag lands beside that member.
    for (const std::string_view key : {"Include", "Scale", "Tag"}) {
        if (properties.Find(key))
            object.Set(key, properties.Take(key));
    }
    const Json scripts = properties.Take("Scripts");
    // Without a type they stand beside the scripts, where each that names no script is reported.
    (type.empty() ? object : object.Edit(type)).Merge(properties);
    if (scripts.IsObject())
        object.Merge(scripts);
}

void TiledObjects::Add(const Json& objects, bool areVisible)
{
    for (const Json& object : objects.Items())
        m_Objects.push_back({&object, areVisible && object["visible"].AsBool(true)});
}

Json::Array TiledObjects::TakeTree(const TiledFrame& frame, Reader& reader)
{
    std::unordered_map<int64_t, Placed*> byId;
    // The map holds pointers into m_Objects, and so do the lists of children, so nothing may be
    // added to m_Objects until the tree has been taken.
    for (Placed& placed : m_Objects) {
        const std::string place = PlaceOf(*placed.Tiled);
        const Reader::Step step(reader, place);
        const int64_t id = (*placed.Tiled)["id"].AsInteger();
        // An id of 0 or less never enters the map. Of two objects with the same id the first keeps
        // it and gets the children, while the second is reported but still translated.
        reader.Expect(id > 0 && byId.emplace(id, &placed).second, "an id of its own");
        Translate(placed, frame, reader);
    }
    // Linking needs a pass of its own, because a parent may come later in the list than its child.
    for (Placed& placed : m_Objects) {
        if (const auto parent = byId.find(placed.Parent.AsInteger()); parent != byId.end())
            parent->second->Children.push_back(&placed);
    }

    Json::Array roots;
    for (Placed& placed : m_Objects) {
        if (placed.Parent.IsNull())
            roots.push_back(Take(placed, {}, 0));
    }
    // What no root leads to is left over here: objects whose parent does not exist, objects that
    // are each other's parents, and those nested deeper than DeepestParentage.
    for (const Placed& placed : m_Objects) {
        if (!placed.IsTaken)
            reader.Fail(PlaceOf(*placed.Tiled) + ".Parent: it does not lead up to the map");
    }
    return roots;
}

// Fills Data, Parent and the world position. An object that is refused returns early with Parent
// unset, so TakeTree still treats it as a root.
void TiledObjects::Translate(Placed& placed, const TiledFrame& frame, Reader& reader)
{
    const Json& tiled = *placed.Tiled;
    const Vec2 corner(tiled["x"].AsNumber(), tiled["y"].AsNumber());
    const Vec2 size(tiled["width"].AsNumber(), tiled["height"].AsNumber());
    const double clockwise = tiled["rotation"].AsNumber();
    const bool isRectangle = size != Vec2{};
    const auto has = [&](std::string_view key) { return tiled.Find(key) != nullptr; };
    const bool isOtherShape = has("gid") || has("polygon") || has("polyline") || has("text") || has("template");
    // The limit is in pixels: with tiles 32 wide, every coordinate and side must stay below 32000.
    const float farthest = std::max({std::abs(corner.x), std::abs(corner.y), std::abs(size.x), std::abs(size.y)});
    if (!reader.Expect(!isOtherShape && !(isRectangle && clockwise != 0), "a point or an upright rectangle") ||
        !reader.Expect(farthest < frame.TileSize.x * TiledFrame::SideLimit, "a place near the map"))
        return;

    Json properties = ReadTiledProperties(tiled, reader);
    placed.Parent = properties.Take("Parent");
    const Json depth = properties.Take("Depth");
    const std::string& type = tiled["type"].AsString();

    Json& data = placed.Data;
    if (!tiled["name"].AsString().empty())
        data.Set("Name", tiled["name"]);
    data.Set("Id", tiled["id"]);
    if (!placed.IsActive)
        data.Set("Active", false);
    // Tiled turns clockwise for positive angles, hence the sign. Only points get this far with a
    // rotation.
    if (clockwise != 0)
        data.Set("Rotation", -clockwise);
    // The properties have to be in place before ApplyRectangle, which fills in only what is absent
    // and looks for scripts among the members.
    ApplyTiledProperties(data, type, std::move(properties));

    Vec2 point = frame.ToWorld(corner);
    if (isRectangle) {
        // Pixels count downwards, so the lower left corner is the one at y plus height. With
        // Origin 0, Height 10 and tiles of 32, a rectangle at (64, 96) of 32 x 64 spans (2, 5) to
        // (3, 7).
        const Box area{frame.ToWorld(corner + Vec2(0, size.y)), frame.ToWorld(corner + Vec2(size.x, 0))};
        point = ApplyRectangle(data, type, area, frame);
    }
    placed.Position = depth.IsNumber() ? Vec3(point, depth.AsNumber()) : WithDepth(point);
}

// Each object hangs on at most one parent, so it is visited once and its data can be moved out.
// The depth limit bounds the recursion; roots have depth 0.
Json TiledObjects::Take(Placed& placed, Vec3 parentPosition, int depth)
{
    placed.IsTaken = true;
    // A child at (6, 5) under a parent at (4, 5) gets (2, 0).
    placed.Data.Set("Position", ToJson(placed.Position - parentPosition));
    if (depth < DeepestParentage) {
        for (Placed* child : placed.Children)
            placed.Data.Edit("Children").EditItems().push_back(Take(*child, placed.Position, depth + 1));
    }
    return std::move(placed.Data);
}

} // namespace Gloamrun
