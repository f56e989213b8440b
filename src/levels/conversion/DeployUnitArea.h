#pragma once

#include "config/UnitLogicType.h"
#include "engine/scene/Component.h"
#include "levels/conversion/UnitDeployController.h"

namespace Gloamrun {

class CustomBehavior;

// A rectangle around its object that fills with units when the object starts. It has no entity of its own.
class DeployUnitArea final : public Component {
public:
    // Of the square in which a spawner's wave appears.
    static constexpr Vec2 WaveSize{2, 2};

    Vec2 Size{};
    Gloamrun::UnitDeployController UnitDeployController;
    FIELDS(Size, UnitDeployController)

    // Places the groups at random walkable points of the rectangle around `position`.
    static void Execute(Vec2 position, Vec2 size, const Gloamrun::UnitDeployController& controller,
                        const CustomBehavior* path = nullptr, UnitLogicType logic = UnitLogicType::None);

    // Draws from running sums of weights that begin with 0, and gives the index of the sum that was hit, or -1.
    static int GetWeightIndex(std::span<const int> weights, int total);

private:
    void OnStarted() override;
};

} // namespace Gloamrun
