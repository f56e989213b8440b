#include "engine/motion/Tweens.h"

#include <random>

namespace Engine::Tweens {
namespace {

constexpr float RollPerTilt = 0.15f;

// Two of an object's numbers that tweens read and write together.
struct Channel {
    Vec2 (*Get)(const SceneObject&);
    void (*Set)(SceneObject&, Vec2);
};

constexpr Channel WorldPosition{[](const SceneObject& object) { return Vec2(object.Position()); },
                                [](SceneObject& object, Vec2 value) { object.SetPosition(value); }};
constexpr Channel LocalPosition{[](const SceneObject& object) { return Vec2(object.LocalPosition()); },
                                [](SceneObject& object, Vec2 value) { object.SetLocalPosition(value); }};
constexpr Channel Offset{[](const SceneObject& object) { return object.Offset(); },
                         [](SceneObject& object, Vec2 value) { object.SetOffset(value); }};
constexpr Channel LocalScale{[](const SceneObject& object) { return object.LocalScale(); },
                             [](SceneObject& object, Vec2 value) { object.SetLocalScale(value); }};
constexpr Channel Rotation{[](const SceneObject& object) { return Vec2(object.LocalRotation(), 0); },
                           [](SceneObject& object, Vec2 value) { object.SetLocalRotation(value.x); }};

Tween Both(TweenSubject subject, Channel channel, Vec2 to, float seconds)
{
    return Property(subject.Object, channel.Get, channel.Set, to, seconds, subject.Given);
}

Tween Axis(TweenSubject subject, Channel channel, int axis, float to, float seconds)
{
    const auto get = [=](const SceneObject& object) { return channel.Get(object)[axis]; };
    const auto set = [=](SceneObject& object, float value) {
        Vec2 both = channel.Get(object);
        both[axis] = value;
        channel.Set(object, both);
    };
    return Property(subject.Object, get, set, to, seconds, subject.Given);
}

// Goes from rest through the offsets and back to rest.
Tween Swing(TweenSubject subject, Channel channel, std::vector<Vec2> offsets, float seconds)
{
    offsets.insert(offsets.begin(), Vec2{});
    offsets.push_back({});
    const auto begin = [=, object = subject.Object] {
        Vec2 rest = channel.Get(*object);
        return [=, written = rest](float part) mutable {
            // Whatever else has moved the value since the last step has moved the point of rest.
            rest += channel.Get(*object) - written;
            const float place = Clamp01(part) * static_cast<float>(offsets.size() - 1);
            const size_t leg = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const float along = ApplyEase(Ease::InOutSine, place - static_cast<float>(leg));
            channel.Set(*object, rest + Blend(offsets[leg], offsets[leg + 1], along));
            written = channel.Get(*object);
        };
    };
    return Tween::Start(subject.Object, seconds, begin, subject.Given);
}

// How strong each swing is, from 1 down.
std::vector<float> FadingSwings(int vibrato, float seconds)
{
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
    std::vector<float> swings;
    for (int left = count; left > 0; --left)
        swings.push_back(static_cast<float>(left) / static_cast<float>(count));
    return swings;
}

std::vector<Vec2> ShakeOffsets(Vec2 strength, float seconds, int vibrato, float randomness)
{
    // Not from `Seeds`: how often the interface has shaken must not change a battle.
    static std::minstd_rand random;
    std::uniform_real_distribution<float> deviation(-std::abs(randomness), std::abs(randomness));
    std::vector<Vec2> offsets;
    float heading = 45;
    for (const float swing : FadingSwings(vibrato, seconds)) {
        offsets.push_back(Vec2{std::cos(glm::radians(heading)), std::sin(glm::radians(heading))} * strength * swing);
        heading += 180 + deviation(random);
    }
    return offsets;
}

} // namespace

Tween Move(TweenSubject subject, Vec3 to, float seconds)
{
    const auto set = [](SceneObject& object, Vec3 position) { object.SetPosition(position); };
    return Property(subject.Object, &SceneObject::Position, set, to, seconds, subject.Given);
}

Tween Move(TweenSubject subject, Vec2 to, float seconds)
{
    return Both(subject, WorldPosition, to, seconds);
}

Tween MoveLocal(TweenSubject subject, Vec2 to, float seconds)
{
    return Both(subject, LocalPosition, to, seconds);
}

Tween MoveLocalX(TweenSubject subject, float to, float seconds)
{
    return Axis(subject, LocalPosition, 0, to, seconds);
}

Tween MoveLocalY(TweenSubject subject, float to, float seconds)
{
    return Axis(subject, LocalPosition, 1, to, seconds);
}

Tween MoveAnchored(TweenSubject subject, Vec2 to, float seconds)
{
    return Both(subject, Offset, to, seconds);
}

Tween MoveAnchoredX(TweenSubject subject, float to, float seconds)
{
    return Axis(subject, Offset, 0, to, seconds);
}

Tween MoveAnchoredY(TweenSubject subject, float to, float seconds)
{
    return Axis(subject, Offset, 1, to, seconds);
}

Tween Scale(TweenSubject subject, Vec2 to, float seconds)
{
    return Both(subject, LocalScale, to, seconds);
}

Tween Scale(TweenSubject subject, float to, float seconds)
{
    return Scale(subject, Vec2(to), seconds);
}

Tween Rotate(TweenSubject subject, float toDegrees, float seconds)
{
    return Axis(subject, Rotation, 0, toDegrees, seconds);
}

Tween JumpLocal(TweenSubject subject, Vec2 to, float height, int jumps, float seconds)
{
    const auto begin = [=, object = subject.Object] {
        const Vec2 from = LocalPosition.Get(*object);
        return [=](float part) {
            const float hop = glm::fract(part * static_cast<float>(std::max(jumps, 1)));
            object->SetLocalPosition(Blend(from, to, part) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    };
    return Tween::Start(subject.Object, seconds, begin, subject.Given).Eased(Ease::Linear);
}

Tween PunchScale(TweenSubject subject, float strength, float seconds, int vibrato, float elasticity)
{
    std::vector<Vec2> offsets;
    for (const float swing : FadingSwings(vibrato, seconds))
        offsets.emplace_back(strength * swing * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return Swing(subject, LocalScale, std::move(offsets), seconds);
}

Tween ShakePosition(TweenSubject subject, Vec2 strength, float seconds, int vibrato, float randomness)
{
    return Swing(subject, Offset, ShakeOffsets(strength, seconds, vibrato, randomness), seconds);
}

Tween ShakeRotation(TweenSubject subject, Vec3 strength, float seconds, int vibrato, float randomness)
{
    const float roll = strength.z + RollPerTilt * (strength.x + strength.y);
    return Swing(subject, Rotation, ShakeOffsets({roll, 0}, seconds, vibrato, randomness), seconds);
}

} // namespace Engine::Tweens
