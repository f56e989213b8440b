#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

#include <string>

namespace Gloamrun {

// What an upgrade gives or costs at a level.
struct Formula : Record {
    virtual float GetComputeValue(float defaultValue, int level) const = 0;
    // The value for a default of 1, as the player reads it.
    virtual std::string GetUpgradeValueLabel(int level) const;
};

// (Para^level - 1) x default
struct PowerFormula : Formula {
    float Para = 0;
    FIELDS(Para)

    float GetComputeValue(float defaultValue, int level) const override;
    std::string GetUpgradeValueLabel(int level) const override;
};

// (A + B x level) x level
struct ABFormula : Formula {
    float A = 0;
    float B = 0;
    FIELDS(A, B)

    float GetComputeValue(float defaultValue, int level) const override;
};

// Para x level
struct AddProportionalFormula : Formula {
    float Para = 0;
    FIELDS(Para)

    float GetComputeValue(float defaultValue, int level) const override;
};

// level x default x Para
struct MulProportionalFormula : Formula {
    float Para = 0;
    FIELDS(Para)

    float GetComputeValue(float defaultValue, int level) const override;
    std::string GetUpgradeValueLabel(int level) const override;
};

} // namespace Gloamrun
