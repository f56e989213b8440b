#include "ui/core/Screens.h"

#include "framework/audio/AudioComponent.h"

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
    // TODO(wire): Game::Resource->GetCurrencyTypeIcon(type)
    (void)type;
    image->LoadSprite("Icons/icon_dollar_Normal");
}

} // namespace Gloamrun
