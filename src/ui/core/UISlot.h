#pragma once

#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// A place in the HUD's right-hand column. Showing or hiding it twice in a row acts once.
class UISlotBase : public Component {
public:
    bool IsShow = false;
    bool IsHide = false;
    // Raised before `OnHide`. The column then takes this component off its object at the end of the frame, so what
    // `OnHide` starts must be owned by the widget.
    Signal<> OnHideCallBack;

    void Show()
    {
        if (std::exchange(IsShow, true))
            return;
        IsHide = false;
        OnShow();
    }

    void Hide()
    {
        if (std::exchange(IsHide, true))
            return;
        IsShow = false;
        OnHideCallBack();
        OnHide();
    }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

template <class T>
class UISlot : public UISlotBase {
public:
    // The widget that sits in it.
    Handle<T> Value;
};

} // namespace Gloamrun
