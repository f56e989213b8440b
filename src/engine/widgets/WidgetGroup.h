#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

// Fades, locks or lets fingers through everything at and below its object. Groups multiply.
class WidgetGroup final : public Widget {
public:
    // What all the groups above an object come to.
    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParents = false;

    static Effect EffectOn(const SceneObject* object);
    Effect Below(const Effect& inherited) const;

    FIELDS(Alpha, Interactable, BlocksRaycasts, IgnoreParents)
};

} // namespace Engine
