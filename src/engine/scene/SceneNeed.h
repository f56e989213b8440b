#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>

namespace Engine {

// An object that a story or a cut-scene looks for by path when it plays, so that a check can look for it beforehand.
struct SceneNeed {
    std::string Path;
    // Tells what is wrong with the object that the path finds, or nothing.
    std::function<std::string(const SceneObject&)> Fault;
};

// A need and where it stands, such as "Blocks.Start[2]".
struct PlacedNeed {
    std::string Place;
    SceneNeed Need;
};

} // namespace Engine
