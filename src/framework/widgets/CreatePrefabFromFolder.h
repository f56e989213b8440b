#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Builds a tree of objects after folder paths, for laying out templates by hand.
class CreatePrefabFromFolder : public Component {
public:
    std::string Prefix = "Assets\\";
    std::vector<std::string> Folder;

    FIELDS(Prefix, Folder)

    // Makes sure that a chain of objects named by the backslash-separated parts of `path` hangs below `parent`, reusing
    // those that exist, and gives the last. Without a parent the first part is looked for below this object, but made
    // at the top of the scene.
    SceneObject* CreateTransform(SceneObject* parent, std::string_view path);
};

} // namespace QuorvexFramework
