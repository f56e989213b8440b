#pragma once

#include "engine/widgets/Image.h"
#include "framework/localization/ILocalizedCom.h"

namespace QuorvexFramework {

// An image whose sprite's address is a key's text. A failed load leaves it without a picture.
class LocalizedImage : public Image, public ILocalizedCom {
public:
    bool EnableImage = true;
    // Left empty, it is the object's path.
    std::string LocalizationKey;

    FIELDS_AFTER(Image, EnableImage, LocalizationKey)

    bool EnableLocalization() const override { return EnableImage; }
    const std::string& GetLocalizationKey() const override { return LocalizationKey; }
    std::string GetContent() const override { return {}; }
    void DoLocalize() override;
    void GenerateLocalizationKey() { LocalizationKey = KeyFromPath(Object()); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace QuorvexFramework
