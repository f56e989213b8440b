#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

NAMED_ENUM(TipType, Warning, Tip);

struct BtnItem {
    std::string Label;
    // Runs before the box closes; may be empty.
    Callback<> OnClick = {};
};

// A request for the message box.
struct TipParaData {
    Gloamrun::TipType TipType;
    std::string Content;
    // The first is shown as the main action.
    std::vector<BtnItem> BtnItems;

    // With one button that says "OK".
    TipParaData(Gloamrun::TipType tipType, std::string content, Callback<> onClick = {});
    TipParaData(Gloamrun::TipType tipType, std::string content, std::initializer_list<BtnItem> btnItems);
};

// The game's message box. Only its buttons close it.
class TipDialog : public Dialog {
public:
    Handle<Image> Icon;
    Handle<Label> Content;
    Asset<Template> BtnPrefab;
    Handle<SceneObject> BtnGroup;
    FIELDS(Icon, Content, BtnPrefab, BtnGroup)

    static void Show(TipType tipType, std::string content, Callback<> onClick = {});
    static void Show(TipType tipType, std::string content, std::initializer_list<BtnItem> btnItems);

    void Init(const TipParaData& request);

private:
    void OnOpen() override { FadeIn(); }
    void AddButton(const BtnItem& item);
};

} // namespace Gloamrun
