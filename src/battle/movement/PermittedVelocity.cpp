#include "battle/movement/PermittedVelocity.h"

#include "battle/core/GameUtility.h"

#include <optional>

namespace Gloamrun {
namespace {

// What a linear program is after: the point nearest to `Value`, or the one farthest along it.
struct Objective {
    Vec2 Value{};
    bool IsDirection = false; // Then `Value` is a unit vector, taken as it is.
};

struct Solution {
    Vec2 Velocity{};
    size_t LinesMet = 0; // The velocity is the best for this many of the first lines.
};

bool AreParallel(const ORCALine& a, const ORCALine& b)
{
    return std::abs(Det(a.Dir, b.Dir)) <= Constant::RVO_EPSILON;
}

// How far along `line` the other one crosses it.
float CrossingAlong(const ORCALine& line, const ORCALine& other)
{
    return Det(other.Dir, line.Pos - other.Pos) / Det(line.Dir, other.Dir);
}

// One dimension: the best point of `line` within the chord that the speed disc cuts and the other lines leave.
std::optional<Vec2> LinearProgram1(const ORCALine& line, std::span<const ORCALine> others, float maxSpeed,
                                   Objective objective)
{
    const float chordMiddle = -glm::dot(line.Pos, line.Dir);
    const float halfChordSquared = chordMiddle * chordMiddle + maxSpeed * maxSpeed - LengthSquared(line.Pos);
    if (halfChordSquared < 0)
        return {};

    float from = chordMiddle - std::sqrt(halfChordSquared);
    float to = chordMiddle + std::sqrt(halfChordSquared);
    for (const ORCALine& other : others) {
        if (AreParallel(line, other)) {
            if (other.Violation(line.Pos) > 0)
                return {};
        } else if (Det(line.Dir, other.Dir) > 0) {
            to = std::min(to, CrossingAlong(line, other));
        } else {
            from = std::max(from, CrossingAlong(line, other));
        }
    }
    if (from > to)
        return {};

    if (objective.IsDirection)
        return line.Pos + line.Dir * (glm::dot(objective.Value, line.Dir) > 0 ? to : from);
    return line.Pos + line.Dir * std::clamp(glm::dot(line.Dir, objective.Value - line.Pos), from, to);
}

// Two dimensions, a line at a time: when a line rules out the best point so far, the new best lies on that line.
Solution LinearProgram2(std::span<const ORCALine> lines, float maxSpeed, Objective objective)
{
    Solution best{objective.IsDirection ? objective.Value * maxSpeed : objective.Value};
    if (!objective.IsDirection && LengthSquared(objective.Value) > maxSpeed * maxSpeed)
        best.Velocity = GameUtility::DirectionOf(objective.Value) * maxSpeed;

    for (const ORCALine& line : lines) {
        if (line.Violation(best.Velocity) > 0) {
            const std::optional<Vec2> onLine = LinearProgram1(line, lines.first(best.LinesMet), maxSpeed, objective);
            if (!onLine)
                break;
            best.Velocity = *onLine;
        }
        ++best.LinesMet;
    }
    return best;
}

// The half-plane in which `other` is violated no more than `line`. Lines that run the same way have none.
std::optional<ORCALine> Bisector(const ORCALine& line, const ORCALine& other)
{
    const Vec2 direction = GameUtility::DirectionOf(other.Dir - line.Dir);
    if (!AreParallel(line, other))
        return ORCALine{direction, line.Pos + line.Dir * CrossingAlong(line, other)};
    if (glm::dot(line.Dir, other.Dir) > 0)
        return {};
    return ORCALine{direction, (line.Pos + other.Pos) * 0.5f};
}

// The third dimension is the worst violation. When a line is violated more than that, the new best is the point
// deepest towards its permitted side among those that violate no earlier line more.
Vec2 LinearProgram3(std::span<const ORCALine> lines, float maxSpeed, Solution start)
{
    Vec2 velocity = start.Velocity;
    float worstViolation = 0;
    for (size_t index = start.LinesMet; index < lines.size(); ++index) {
        const ORCALine& line = lines[index];
        if (line.Violation(velocity) <= worstViolation)
            continue;

        ORCALine bisectors[Constant::MaxNeighborCount];
        size_t count = 0;
        for (const ORCALine& earlier : lines.first(index)) {
            if (const std::optional<ORCALine> bisector = Bisector(line, earlier))
                bisectors[count++] = *bisector;
        }
        const Objective inward{{-line.Dir.y, line.Dir.x}, true};
        // Only rounding can leave this without a solution, since the velocity so far is one.
        if (const Solution deepest = LinearProgram2({bisectors, count}, maxSpeed, inward); deepest.LinesMet == count)
            velocity = deepest.Velocity;
        worstViolation = line.Violation(velocity);
    }
    return velocity;
}

} // namespace

Vec2 FindPermittedVelocity(std::span<const ORCALine> lines, float maxSpeed, Vec2 preferred)
{
    const Solution best = LinearProgram2(lines, maxSpeed, {preferred});
    return best.LinesMet == lines.size() ? best.Velocity : LinearProgram3(lines, maxSpeed, best);
}

} // namespace Gloamrun
