/*
 * Ties a localized element's lifetime to the localization service's list, and derives a default
 * key from the element's place in the scene.
 */
#include "framework/localization/ILocalizedCom.h"

#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"

namespace QuorvexFramework {

void ILocalizedCom::StartLocalizing()
{
    Service<LocalizationComponent>().RegisterLocalizedCom(this);
    DoLocalize();
}

void ILocalizedCom::StopLocalizing()
{
    // Checked for null, so an element can still be torn down when the component is gone.
    if (auto* localization = Runtime::Game::GetFrameworkComponent<LocalizationComponent>())
        localization->RemoveLocalizedCom(this);
}

std::string ILocalizedCom::KeyFromPath(const SceneObject& element)
{
    constexpr std::string_view previewCanvas = "/Canvas (Environment)";
    // The added slash lets a canvas at the root match too: "Canvas (Environment)/Menu/Title"
    // becomes "Menu/Title".
    std::string path = "/" + element.Path();
    for (size_t found; (found = path.find(previewCanvas)) != std::string::npos;)
        path.erase(found, previewCanvas.size());
    return path.erase(0, path.find_first_not_of('/'));
}

} // namespace QuorvexFramework
