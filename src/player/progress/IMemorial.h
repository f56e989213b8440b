#pragma once

#include "config/ConfigRecord.h"
#include "engine/core/DateTime.h"

namespace Gloamrun {

// An accomplishment that can stand among the most recent ones. What its configuration no longer has reads as empty.
struct IMemorial : Record {
    DateTime CompleteDateTime;
    KeptFields Kept;
    FIELDS(CompleteDateTime, Kept)

    virtual Asset<Sprite> GetIcon() const = 0;
    // Counter-clockwise, in degrees.
    virtual float GetIconRotation() const { return 0; }
    virtual float GetIconScale() const { return 1; }
    // In the player's language.
    virtual std::string GetName() const = 0;
};

} // namespace Gloamrun
