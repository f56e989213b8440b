/*
 * Fills one page for either a single book entry or a whole set. Init unpacks the subject and
 * passes it to a shared lambda that draws through IMemorial, with the description and the kind
 * label handed in beside it.
 */
#include "ui/dialogs/PictorialBookDetailDialog.h"

#include "engine/widgets/Rect.h"
#include "player/progress/PictorialBook.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(PictorialBookDetailDialog);

void PictorialBookDetailDialog::Init(const Subject& subject)
{
    BindClose(CloseBackground, AudioEnum::None);
    // Pixel art at its native size would be a speck: the frame of the page sets the icon's size.
    const auto show = [this](const IMemorial* memorial, const std::string& desc, const char* kind) {
        if (!memorial)
            return;
        Icon->SetSprite(memorial->GetIcon());
        Icon->Object().SetLocalRotation(memorial->GetIconRotation());
        Icon->Object().SetLocalScale(memorial->GetIconScale());
        Name->SetText(memorial->GetName());
        Desc->SetText(desc);
        Type->SetText(Localize(kind));
    };
    // The lookup gives null for the other type, and the second test skips an empty pointer. At
    // most one of the two calls draws.
    if (const auto* entry = std::get_if<std::shared_ptr<PictorialBookBasicItem>>(&subject); entry && *entry)
        show(entry->get(), (*entry)->GetDesc(), "[PictorialBookDetailDialog.c7e346590137d6cf52f0b87d22a6c466]");
    if (const auto* set = std::get_if<std::shared_ptr<PictorialBookBaseCollection>>(&subject); set && *set)
        show(set->get(), (*set)->GetDesc(), "[PictorialBookDetailDialog.37dd037e074fc822ef6f6b1d2e0d567d]");
}

// The closing sound belongs to the disposal, so BindClose is given none.
void PictorialBookDetailDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_UpgradeBtn);
    Dialog::OnDispose();
}

} // namespace Gloamrun
