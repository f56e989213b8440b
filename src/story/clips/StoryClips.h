#pragma once

#include "engine/sequencer/Sequencer.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Jumps the view to a point: the camera rig moves there, with its target in its middle. The touch surface is the rig,
// so the player's panning stays around that point until a map puts the rig back in its own middle.
class MoveCameraTargetClip : public SequenceClip {
public:
    Vec3 Pos{};
    FIELDS_AFTER(SequenceClip, Pos)

private:
    void OnStart() override;
};

} // namespace Gloamrun
