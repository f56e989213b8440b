#pragma once

// What the source file of nearly every screen needs, and the things that they all do. Keep it out of headers.

#include "config/CurrencyType.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetGroup.h"
#include "framework/audio/AudioEnum.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"

namespace Gloamrun {

void PlayUISound(AudioEnum sound);

// Makes the sound and the action all that a tap on the button does.
void BindButton(Handle<Button> button, AudioEnum sound, Callback<> action);

void ShowCurrencyIcon(Handle<Image> image, CurrencyType type);

// Switch, and ask about, the object of a component.
inline void SetShown(Handle<Component> component, bool isShown)
{
    component->Object().SetActive(isShown);
}

inline bool IsShown(Handle<Component> component)
{
    return component->Object().IsActiveSelf();
}

// Makes a copy of a template and gives the script on its root.
template <class Script>
Script& Make(const Asset<Template>& source, Handle<SceneObject> parent)
{
    return source->Instantiate(parent.Get()).template Require<Script>();
}

// The same by address, on a later frame. `made` is not called when the load fails or the parent is gone by then.
template <class Script>
void MakeAsync(std::string address, Handle<SceneObject> parent, Callback<Script&> made)
{
    InstantiateAsync(std::move(address), parent.Get(), {made.GetOwner(), [made](SceneObject* object) {
                                                            if (object)
                                                                made(object->Require<Script>());
                                                        }});
}

} // namespace Gloamrun
