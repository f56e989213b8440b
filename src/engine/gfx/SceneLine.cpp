/*
 * Draws a line through points as one quad for each segment. A quad's corners are the segment's
 * ends, moved to either side by `Mitre`, and neighbouring segments work out the same corners for
 * the point they share.
 */
#include "engine/gfx/SceneLine.h"

#include "engine/scene/Binding.h"

namespace Engine {

REGISTER_TYPES(SceneLine);

namespace {

Vec2 LeftOf(Vec2 from, Vec2 to)
{
    const Vec2 direction = NormalizeOrZero(to - from);
    // A quarter turn counterclockwise: (1, 0) becomes (0, 1).
    return {-direction.y, direction.x};
}

// From a point to the left edge of a line two units wide. Neighbouring segments share it, so they meet without a gap.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after)
{
    constexpr float LongestMitre = 3;
    const Vec2 incoming = LeftOf(before, point);
    const Vec2 outgoing = LeftOf(point, after);
    const Vec2 direction = NormalizeOrZero(incoming + outgoing);
    // Keeps the width even around a bend: at a right angle both products are 0.707, and the mitre
    // is 1.41 long. The floor of 1/3 stops sharp bends at a length of 3.
    return direction / std::max({glm::dot(direction, incoming), glm::dot(direction, outgoing), 1 / LongestMitre});
}

} // namespace

void SceneLine::Draw(DrawList& list)
{
    const int count = static_cast<int>(Points.size());
    const auto point = [&](int index) {
        // With 4 points, a closed line takes -1 as 3 and 4 as 0. An open one repeats its end
        // point.
        return Object().LocalToWorld().Point(
            Points[Closed ? (index + count) % count : std::clamp(index, 0, count - 1)]);
    };
    const auto side = [&](int index) { return Mitre(point(index - 1), point(index), point(index + 1)) * Width / 2.0f; };

    std::vector<Quad> quads;
    // Without points the loop never runs, so `% count` cannot divide by zero.
    for (int index = 0; index < (Closed ? count : count - 1); ++index) {
        Quad& quad = quads.emplace_back(Quad::From({}, WholeTexture, Tint));
        quad.Corners[0].Position = point(index) - side(index);
        quad.Corners[1].Position = point(index + 1) - side(index + 1);
        quad.Corners[2].Position = point(index + 1) + side(index + 1);
        quad.Corners[3].Position = point(index) + side(index);
    }
    list.Add(OwnDepth(), PaintWith(nullptr), quads);
}

} // namespace Engine
