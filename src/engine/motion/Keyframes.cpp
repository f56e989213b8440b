/*
 * Stores tracks of timed keys and writes their values to properties of scene objects. The codec
 * reads the tracks, Bind turns each name into an object and a setter, and Show hands each bound
 * track its value at a time. Before Bind the setters are empty, so Show does nothing. Read stores
 * only tracks with at least one key and with times in order, and both Length and Track::At rely on
 * that.
 */
#include "engine/motion/Keyframes.h"

#include "engine/core/Journal.h"
#include "engine/data/Codecs.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

AnimatedValue ReadValue(const Json& json, Reader& reader)
{
    // One number fills all four components, so a setter may read just x, and a "Scale" of 2 grows
    // both axes.
    if (json.IsBool() || json.IsNumber())
        return {Vec4(json.AsBool() ? 1 : static_cast<float>(json.AsNumber()))};
    // A text that starts with '#' is read as a colour, so it cannot reach a setter as text.
    if (json.AsString().starts_with('#')) {
        Color color;
        Codec<Color>::Read(color, json, reader);
        return {{color.R, color.G, color.B, color.A}};
    }
    if (json.IsString())
        return {{}, json.AsString()};
    std::array<float, 4> numbers{0, 0, 0, 1};
    Codec<decltype(numbers)>::Read(numbers, json, reader);
    return {{numbers[0], numbers[1], numbers[2], numbers[3]}};
}

} // namespace

float Keyframes::Length() const
{
    float length = 0;
    for (const Track& track : m_Tracks)
        length = std::max(length, track.Keys.back().Time);
    return length;
}

void Keyframes::Bind(SceneObject& root)
{
    for (Track& track : m_Tracks) {
        const std::string_view name = track.Name;
        // "Icon:Rotation" splits into the path "Icon" and the property "Rotation". Without a
        // colon, npos + 1 below wraps to 0 and the whole name is the property.
        const size_t colon = name.rfind(':');
        const std::string_view path = colon == name.npos ? "." : name.substr(0, colon);
        // A path with a leading dot is resolved from the root by Find, any other by a search among
        // the descendants.
        SceneObject* object = path.starts_with('.') ? root.Find(path) : root.FindDescendant(path);
        track.Set = object ? BindProperty(*object, name.substr(colon + 1)) : nullptr;
        if (!track.Set)
            Journal::Error("{}: there is no \"{}\" to animate", root.Path(), name);
    }
}

void Keyframes::Show(float seconds) const
{
    for (const Track& track : m_Tracks) {
        if (track.Set)
            track.Set(track.At(seconds));
    }
}

AnimatedValue Keyframes::Track::At(float seconds) const
{
    // Takes the first key later than `seconds`, so of several keys at one time the last counts,
    // which makes a jump. It also keeps the division below away from zero.
    const auto next = std::ranges::upper_bound(Keys, seconds, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& from = next[-1];
    if (next == Keys.end())
        return from.Value;
    // The ease belongs to the key being approached. Between [0, 0] and [0.1, 12, "OutQuad"], 0.05
    // seconds gives part 0.75 and the value 9.
    const float part = ApplyEase(next->Approach, (seconds - from.Time) / (next->Time - from.Time));
    // Text is not blended: the earlier key's text stays until the next key is reached.
    return {Lerp(from.Value.Numbers, next->Value.Numbers, part), from.Value.Text};
}

Keyframes::Key Codec<Keyframes>::ReadKey(const Json& json, Reader& reader)
{
    Keyframes::Key key;
    const Json::Array& items = json.Items();
    if (!reader.Expect(items.size() == 2 || items.size() == 3, "keys like [seconds, value] or [seconds, value, ease]"))
        return key;
    Codec<float>::Read(key.Time, items[0], reader);
    key.Value = ReadValue(items[1], reader);
    // A blend from false to true would be non-zero, and so count as true, right after the first
    // key. Hold switches at the key's own time. An ease in the data is read afterwards and wins.
    if (items[1].IsBool())
        key.Approach = Ease::Hold;
    if (items.size() == 3)
        Codec<Ease>::Read(key.Approach, items[2], reader);
    return key;
}

void Codec<Keyframes>::Read(Keyframes& keyframes, const Json& json, Reader& reader)
{
    keyframes.m_Tracks.clear();
    reader.Expect(json.IsObject(), "an object of tracks");
    for (const Json::Member& member : json.Members()) {
        const Reader::Step step(reader, member.Key);
        std::vector<Keyframes::Key> keys;
        const Json::Array& items = member.Value.Items();
        // Tells [1, 2], a single constant value, from [[0, 1], [1, 2]], a list of keys. A constant
        // becomes one key at time 0.
        if (items.empty() || !items.front().IsArray()) {
            keys.push_back({0, ReadValue(member.Value, reader)});
        } else {
            for (const Json& item : items)
                keys.push_back(ReadKey(item, reader));
        }
        if (reader.Expect(std::ranges::is_sorted(keys, {}, &Keyframes::Key::Time), "keys in the order of their times"))
            keyframes.m_Tracks.push_back({member.Key, std::move(keys)});
    }
}

Json Codec<Keyframes>::Write(const Keyframes& keyframes, Writer& writer)
{
    Json::Object tracks;
    for (const Keyframes::Track& track : keyframes.m_Tracks) {
        Json::Array keys;
        for (const auto& [time, value, approach] : track.Keys) {
            // Keys come out in the long form, with an ease and either a text or four numbers,
            // whatever short form they were read from.
            const Json written = value.Text.empty() ? Codec<Vec4>::Write(value.Numbers, writer) : Json(value.Text);
            keys.push_back(Json::Array{time, written, EnumName(approach)});
        }
        tracks.push_back({track.Name, std::move(keys)});
    }
    return tracks;
}

} // namespace Engine
