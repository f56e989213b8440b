#pragma once

#include "framework/core/QuorvexMonoBehavior.h"
#include "ui/core/WidgetTypes.h"

namespace Gloamrun {

// The page of one app of the phone. The phone makes it, calls `Init` and `Show`, and destroys it after `Dispose`.
class ApplicationBasePanel : public QuorvexMonoBehavior {
public:
    // Shows the player's avatar at "TopNavigationBar/ApplicationAvatar", if the page has that.
    virtual void Init();
    virtual void Show() {}
    virtual void Dispose();

protected:
    virtual void OnDispose() {}
};

template <class T>
class ApplicationPanel : public ApplicationBasePanel {
public:
    // The saved data of the app, for the pages that have some.
    virtual T* Data() const { return nullptr; }
};

} // namespace Gloamrun
