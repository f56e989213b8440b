#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "story/guides/Spotlight.h"
#include "ui/hud/HUDComponent.h"

namespace Testing {

// For tests that play past the story: reads the line that shows, or takes the spotlight's step. True when it did.
inline bool ReadStory()
{
    using namespace Gloamrun;
    for (const char* side : {"NarratorSayDialog", "SayDialogLeft", "SayDialogRight"}) {
        Engine::SceneObject* dialog = Engine::SceneObject::FindAnywhere(side);
        if (dialog && dialog->IsActive()) {
            dialog->At("Tap").Require<Engine::Button>().Press();
            return true;
        }
    }
    const Engine::Handle<Engine::SceneObject> mask = Game::HUD->CommonMask;
    if (!mask->IsActive() || mask->ChildCount() == 0)
        return false;
    Engine::PointerEvent tap;
    mask->Child(0).Require<UIGetTouch>().OnPointerClick(tap);
    mask->Require<UIGetTouch>().OnPointerClick(tap);
    return true;
}

} // namespace Testing
