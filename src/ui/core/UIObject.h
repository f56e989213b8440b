#pragma once

#include "engine/core/Routine.h"
#include "framework/core/QuorvexMonoBehavior.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// A list item, a widget of the HUD or a pop-up tip.
class UIObjectBase : public QuorvexMonoBehavior {
public:
    virtual void Dispose();
    virtual void Show() {}
    virtual void Hide() {}
    // The whole life of a top tip: it shows itself, waits, hides and calls `Dispose`.
    virtual Routine RunFlowchart() { return {}; }
};

// One that shows a value. A class that needs more than the value hides `Init` with one that takes the rest too.
template <class T>
class UIObject : public UIObjectBase {
public:
    T Value{};

    void Init(T value)
    {
        Value = std::move(value);
        OnInit();
        Refresh();
    }

    void UpdateData(T value)
    {
        Value = std::move(value);
        Refresh();
    }

    // Draws `Value`.
    virtual void Refresh() {}

protected:
    // What the first fill does beyond drawing.
    virtual void OnInit() {}
};

} // namespace Gloamrun
