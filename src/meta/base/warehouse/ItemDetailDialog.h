#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

// Describes an item that the player holds. An upgrade permit can be used from here.
class ItemDetailDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Type;
    Handle<Label> Source;
    Handle<Label> Desc;
    Handle<Button> Use;
    Handle<Button> Back;
    FIELDS(Icon, Name, Type, Source, Desc, Use, Back)

    // Runs after the item has been used.
    Callback<> OnUse;

    void Init(int itemId);

private:
    void OnOpen() override { FadeIn(); }
};

} // namespace Gloamrun
