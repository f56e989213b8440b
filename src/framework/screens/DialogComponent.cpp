/*
 * Builds a modal dialog from templates and reports which button was pressed. `Show` fills in the
 * texts, then walks the possible answers and has `AddButton` create a button for each one offered.
 * The press handler lives on the dialog itself, so nothing about an open dialog is kept in the
 * component.
 */
#include "framework/screens/DialogComponent.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/screens/ToastComponent.h"

namespace QuorvexFramework {

REGISTER_TYPES(DialogComponent);

void DialogComponent::Show(const std::string& title, const std::string& content, DialogButton dialogButton,
                           const Callback<DialogResult>& callBack, const std::vector<std::string>& btnLabels)
{
    if (btnLabels.empty())
        throw std::invalid_argument("A dialog without a button could never be closed.");
    // The button template is assigned last, so if either load throws, the next call tries both
    // again.
    if (!m_DialogBtnPrefab) {
        m_DialogPrefab = Assets::Require<Template>("UIPrefab/Dialog");
        m_DialogBtnPrefab = Assets::Require<Template>("UIPrefab/Btn");
    }

    SceneObject& dialog = m_DialogPrefab->Instantiate(&Object().Require<ToastComponent>().Object());
    dialog.At("Panel/Title").Require<Label>().SetText(title);
    dialog.At("Panel/Content").Require<Label>().SetText(content);
    auto label = btnLabels.begin();
    // Labels are used up in enumeration order, not reading order: `YesNoCancel` is 56 = 8 + 16 +
    // 32, so its labels must come as Cancel, Yes, No.
    for (const DialogResult answer : EnumValues<DialogResult>()) {
        const bool isOffered = (static_cast<int>(dialogButton) & static_cast<int>(answer)) != 0;
        if (isOffered && label != btnLabels.end())
            AddButton(dialog, *label++, answer, callBack);
    }
}

void DialogComponent::AddButton(SceneObject& dialog, const std::string& label, DialogResult answer,
                                const Callback<DialogResult>& callBack) const
{
    SceneObject& button = m_DialogBtnPrefab->Instantiate(&dialog.At("Panel/DialogBtn"));
    button.GetInChildren<Label>()->SetText(label);
    // `answer` and `callBack` are captured by copy because `Show` has long returned when the press
    // comes.
    button.Require<Button>().OnClick.Add(dialog, [&dialog, answer, callBack] {
        // A second finger may press another button before the frame ends.
        if (dialog.IsDoomed())
            return;
        // Dooming the dialog before the callback makes the check above drop any press that the
        // callback itself sets off.
        dialog.Destroy();
        callBack(answer);
    });
}

} // namespace QuorvexFramework
