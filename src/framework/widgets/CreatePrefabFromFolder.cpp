/*
 * Follows a path one name at a time, stepping into the child of that name or creating it, so a
 * repeated call with the same parent reuses the chain.
 */
#include "framework/widgets/CreatePrefabFromFolder.h"

#include "engine/data/Fields.h"

namespace QuorvexFramework {

REGISTER_TYPES(CreatePrefabFromFolder);

SceneObject* CreatePrefabFromFolder::CreateTransform(SceneObject* parent, std::string_view path)
{
    while (!path.empty()) {
        const size_t backslash = path.find('\\');
        const std::string_view name = path.substr(0, backslash);
        // The last part has no backslash, so the rest becomes empty and the loop ends. An empty
        // path gives back `parent`, even if null.
        path.remove_prefix(backslash == std::string_view::npos ? path.size() : backslash + 1);

        const SceneObject& searched = parent ? *parent : Object();
        const auto children = searched.Children();
        const auto found = std::ranges::find(children, name, &SceneObject::Name);
        parent = found != children.end() ? *found : &SceneObject::Create(std::string(name), parent);
    }
    return parent;
}

} // namespace QuorvexFramework
