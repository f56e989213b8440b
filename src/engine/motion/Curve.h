#pragma once

#include <vector>

namespace Engine {

// A smooth function through keys, constant before the first and after the last. In data it is a list of
// [time, value], [time, value, slope] or [time, value, slope in, slope out]. A key without a slope gets the one that
// does not overshoot its neighbours.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float SlopeIn = 0;
        float SlopeOut = 0;
    };

    Curve() = default;
    // The keys must be in the order of their times.
    explicit Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    // Zero for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

class Json;
class Reader;
struct Writer;
template <class T>
struct Codec;

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, Reader& reader);
    static Json Write(const Curve& curve, Writer& writer);
};

} // namespace Engine
