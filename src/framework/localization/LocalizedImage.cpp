/*
 * Loads the sprite whose address is the text of the image's key, at creation and again when the
 * language changes.
 */
#include "framework/localization/LocalizedImage.h"

#include "engine/assets/Assets.h"
#include "framework/localization/Localize.h"

namespace QuorvexFramework {

REGISTER_TYPES(LocalizedImage);

void LocalizedImage::OnCreated()
{
    Image::OnCreated();
    // Must come before StartLocalizing, which calls DoLocalize at once.
    if (LocalizationKey.empty())
        GenerateLocalizationKey();
    StartLocalizing();
}

void LocalizedImage::OnDestroyed()
{
    StopLocalizing();
    Image::OnDestroyed();
}

void LocalizedImage::DoLocalize()
{
    if (EnableImage)
        Assets::LoadAsync<Sprite>(Localize(LocalizationKey), {this, &Image::SetSprite});
}

} // namespace QuorvexFramework
