/*
 * Evaluates a curve by cubic Hermite interpolation between the keys around a time, and converts it
 * from and to rows of numbers. Read checks the rows, fills in missing slopes and only then
 * replaces the curve, so a failed check leaves the old one. Write puts out both slopes, derived or
 * not.
 */
#include "engine/motion/Curve.h"

#include "engine/data/Codecs.h"

namespace Engine {
namespace {

using Rows = std::vector<std::vector<float>>;

float SlopeBetween(const Curve::Key& from, const Curve::Key& to)
{
    // The times must differ, which Read ensures by its strict order.
    return (to.Value - from.Value) / (to.Time - from.Time);
}

float NaturalSlope(const std::vector<Curve::Key>& keys, size_t index)
{
    if (keys.size() < 2)
        return 0;
    if (index == 0)
        return SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size())
        return before;
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 1.5. At a peak, a
    // valley or beside a flat stretch the slope is 0, which prevents overshoot.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    // Finds the first key later than `time`. A time right on a key starts from that key, and
    // `span` below is above zero.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::Time);
    if (next == m_Keys.begin())
        return next->Value;
    const Key& from = next[-1];
    if (next == m_Keys.end())
        return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // With both slopes at 0 this vanishes and a plain smoothstep remains.
    const float bend = (1 - t) * from.SlopeOut - t * next->SlopeIn;
    return Lerp(from.Value, next->Value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, Reader& reader)
{
    Rows rows;
    Codec<Rows>::Read(rows, json, reader);
    std::vector<Curve::Key> keys;
    for (const std::vector<float>& row : rows) {
        if (!reader.Expect(row.size() >= 2 && row.size() <= 4, "keys of 2 to 4 numbers") ||
            !reader.Expect(keys.empty() || row[0] > keys.back().Time, "keys in the order of their times"))
            return;
        keys.push_back({row[0], row[1]});
    }
    // Needs a second pass, because a natural slope looks at the next key as well.
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool hasSlope = rows[i].size() > 2;
        keys[i].SlopeIn = hasSlope ? rows[i][2] : NaturalSlope(keys, i);
        keys[i].SlopeOut = hasSlope ? rows[i].back() : keys[i].SlopeIn;
    }
    curve = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& curve, Writer& writer)
{
    Rows rows;
    for (const Curve::Key& key : curve.Keys())
        rows.push_back({key.Time, key.Value, key.SlopeIn, key.SlopeOut});
    return Codec<Rows>::Write(rows, writer);
}

} // namespace Engine
