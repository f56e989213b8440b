/*
 * Builds the message box from a request. Both Show overloads pack their arguments into a
 * TipParaData and open the dialog with it, and Init then fills in the text, the icon and one
 * button per item, in the order given.
 */
#include "ui/dialogs/TipDialog.h"

#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(TipDialog);

namespace {

const char* IconOf(TipType type)
{
    switch (type) {
    case TipType::Warning:
        return "Icons/icon_warning1";
    case TipType::Tip:
        return "Icons/icon_warning2";
    }
    // Reached only by a value outside the enum's names, which has no icon to show.
    throw std::out_of_range("tipType");
}

} // namespace

TipParaData::TipParaData(Gloamrun::TipType tipType, std::string content, Callback<> onClick)
    : TipParaData(tipType, std::move(content),
                  {BtnItem{Localize("[TipParaData.38cf16f2204ffab8a6e0187070558721]"), std::move(onClick)}})
{
}

TipParaData::TipParaData(Gloamrun::TipType tipType, std::string content, std::initializer_list<BtnItem> btnItems)
    : TipType(tipType), Content(std::move(content)), BtnItems(btnItems)
{
}

void TipDialog::Show(TipType tipType, std::string content, Callback<> onClick)
{
    OpenDialog<TipDialog>(TipParaData(tipType, std::move(content), std::move(onClick)));
}

void TipDialog::Show(TipType tipType, std::string content, std::initializer_list<BtnItem> btnItems)
{
    OpenDialog<TipDialog>(TipParaData(tipType, std::move(content), btnItems));
}

void TipDialog::Init(const TipParaData& request)
{
    Content->SetText(request.Content);
    Icon->LoadSprite(IconOf(request.TipType));
    for (const BtnItem& item : request.BtnItems)
        AddButton(item);
}

void TipDialog::AddButton(const BtnItem& item)
{
    // Taken before the new button is made, so in an empty group the names run Button0, Button1 and
    // so on.
    const int index = BtnGroup->ChildCount();
    Button& button = Make<Button>(BtnPrefab, BtnGroup);
    button.Object().Name = fmt::format("Button{}", index);
    button.Object().At("Text").Require<Label>().SetText(item.Label);
    // The callback is copied, since the request is only borrowed during Init and the click comes
    // later. It runs while the box is still open; the box is disposed after it.
    button.OnClick.Add(this, [this, onClick = item.OnClick] {
        onClick();
        Dispose();
        PlayUISound(AudioEnum::UISound_IronBtn);
    });
}

} // namespace Gloamrun
