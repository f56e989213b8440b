#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

#include <string>

namespace QuorvexFramework {

// An element of a screen that fills itself from a key, and again after each change of language.
class ILocalizedCom {
public:
    virtual ~ILocalizedCom() = default;

    virtual bool EnableLocalization() const = 0;
    virtual const std::string& GetLocalizationKey() const = 0;
    virtual std::string GetContent() const = 0;
    virtual void DoLocalize() = 0;

protected:
    // An element's creation and destruction: it joins the localization service and fills itself, and leaves again.
    void StartLocalizing();
    void StopLocalizing();

    static std::string KeyFromPath(const SceneObject& element);
};

} // namespace QuorvexFramework
