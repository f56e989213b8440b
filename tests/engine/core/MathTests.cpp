/*
 * Checks that Affine placements combine and can be undone.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Affine, InverseUndoesAMirroredAndTurnedPlacement)
{
    // The right placement acts first: (1, 1) moves to (2, 1), scales to (-4, 4), turns to (-4, -4)
    // and moves to (-1, -6).
    const Affine placement = Affine::From({3, -2}, 90, {-2, 4}) * Affine::From({1, 0}, 0, {1, 1});
    const Vec2 placed = placement.Point({1, 1});
    EXPECT_NEAR(glm::distance(placed, Vec2{-1, -6}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(placement.Inverse().Point(placed), Vec2{1, 1}), 0, 1e-5);
}

} // namespace Engine
