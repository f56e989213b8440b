/*
 * Helpers that screens share: `BindButton` plays its sound through `PlayUISound`, where `None`
 * stays silent, before running the action, and `ShowCurrencyIcon` looks a currency's sprite up in
 * `Game::Resource`.
 */
#include "ui/core/Screens.h"

#include "framework/audio/AudioComponent.h"
#include "game/ResourceComponent.h"

namespace Gloamrun {

void PlayUISound(AudioEnum sound)
{
    if (sound != AudioEnum::None)
        Game::Audio->PlayUISound(sound);
}

void BindButton(Handle<Button> button, AudioEnum sound, Callback<> action)
{
    button->OnClick.Set(action.GetOwner(), [sound, action] {
        PlayUISound(sound);
        action();
    });
}

void ShowCurrencyIcon(Handle<Image> image, CurrencyType type)
{
    image->SetSprite(Game::Resource->GetCurrencyTypeIcon(type));
}

} // namespace Gloamrun
