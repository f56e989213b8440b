#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Template.h"
#include "framework/core/QuorvexFrameworkComponent.h"

namespace QuorvexFramework {

NAMED_ENUM(DialogResult, None = 1, OK = 4, Cancel = 8, Yes = 16, No = 32);
// Each is the sum of the answers that it offers.
NAMED_ENUM(DialogButton, None = 1, OK = 4, OKCancel = 12, YesNo = 48, YesNoCancel = 56);

// The framework's plain modal dialog. It shares its object, and so its canvas, with the toasts.
class DialogComponent : public QuorvexFrameworkComponent {
public:
    // The answers take the labels in the order of `DialogResult`, and those left without one get no button. A press
    // calls back and then removes the dialog.
    void Show(const std::string& title, const std::string& content, DialogButton dialogButton,
              const Callback<DialogResult>& callBack, const std::vector<std::string>& btnLabels);

private:
    void AddButton(SceneObject& dialog, const std::string& label, DialogResult answer,
                   const Callback<DialogResult>& callBack) const;

    Asset<Template> m_DialogPrefab;
    Asset<Template> m_DialogBtnPrefab;
};

} // namespace QuorvexFramework
