#pragma once

#include "engine/data/FieldList.h"
#include "engine/motion/AnimatedProperty.h"
#include "engine/motion/Ease.h"

namespace Engine {

// Properties of objects over time. In data, each track is named "Path:Property", or just "Property" for the animated
// object itself, and holds one value or a list of [seconds, value] with an optional ease that leads up to the key:
//     { "Icon:Rotation": [[0, 0], [0.1, 12, "OutQuad"], [0.2, 0]], "Glow:Active": true }
class Keyframes {
public:
    // The time of the last key.
    float Length() const;

    // Finds the properties from `root`. One that is missing is logged and left out.
    void Bind(SceneObject& root);
    void Show(float seconds) const;

private:
    friend Codec<Keyframes>;

    struct Key {
        float Time = 0;
        AnimatedValue Value;
        Ease Approach = Ease::Linear;
    };

    struct Track {
        std::string Name;
        std::vector<Key> Keys;
        PropertySetter Set;

        AnimatedValue At(float seconds) const;
    };

    std::vector<Track> m_Tracks;
};

template <>
struct Codec<Keyframes> {
    static void Read(Keyframes& keyframes, const Json& json, Reader& reader);
    static Json Write(const Keyframes& keyframes, Writer& writer);

private:
    static Keyframes::Key ReadKey(const Json& json, Reader& reader);
};

} // namespace Engine
