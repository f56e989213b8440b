#pragma once

#include "engine/core/Routine.h"
#include "framework/audio/AudioEnum.h"
#include "framework/core/QuorvexMonoBehavior.h"
#include "ui/core/WidgetTypes.h"

#include <typeindex>

namespace Gloamrun {

// A modal panel. The class `X` is made afresh from the template "Dialog/X" whenever it is opened, on a later frame.
// Opens of a class that is still loading share one instance and the first caller's data, which guards against double
// taps.
//
//     Dialog::OpenDialog<BuyDialog>(&product, {this, [this](BuyDialog& dialog) { ... }});
//
// calls, in this order, the public `BuyDialog::Init` with a copy of the data, the callback and `OnOpen`. Pass records
// that outlive the dialog, such as configuration, by pointer.
class Dialog : public QuorvexMonoBehavior {
public:
    Signal<> OnDisposeCallback;

    template <class T>
    static void OpenDialog(Callback<T&> opened = {})
    {
        OpenDialogUnder<T>(DefaultParent(), std::move(opened));
    }

    template <class T, class Data>
    static void OpenDialog(Data data, Callback<T&> opened = {})
    {
        OpenDialogUnder<T>(DefaultParent(), std::move(data), std::move(opened));
    }

    template <class T>
    static void OpenDialogUnder(SceneObject& parent, Callback<T&> opened = {})
    {
        Open(
            typeid(T), parent, [](Dialog& dialog) { dynamic_cast<T&>(dialog).Init(); }, ForAnyDialog(opened));
    }

    template <class T, class Data>
    static void OpenDialogUnder(SceneObject& parent, Data data, Callback<T&> opened = {})
    {
        auto init = [data = std::move(data)](Dialog& dialog) { dynamic_cast<T&>(dialog).Init(data); };
        Open(typeid(T), parent, std::move(init), ForAnyDialog(opened));
    }

    // Opens an instance of its own, after any other open of the class, and ends when that is gone or failed to load.
    template <class T, class... Data>
    static Routine ShowUntilClosed(Data... data)
    {
        const auto isSettled = [] { return !IsOpening(typeid(T)); };
        co_await Until(isSettled);
        const Tracked opener;
        Handle<T> dialog;
        OpenDialog<T>(data..., Callback<T&>(opener, [&dialog](T& opened) { dialog = opened; }));
        co_await Until([&] { return dialog || isSettled(); });
        co_await Until([&] { return !dialog; });
    }

    // A dialog hides this with an `Init` of its own, which takes the data that it is opened with.
    void Init() {}

    // Only calls `OnHide`. A dialog with a closing animation plays it here and then calls `Dispose`.
    virtual void Hide() { OnHide(); }

    // Closes it. Closing twice is harmless.
    void Dispose();

protected:
    virtual void OnOpen() {}
    virtual void OnHide() {}
    virtual void OnDispose() { OnDisposeCallback(); }

    // The usual `OnOpen`.
    void FadeIn(AudioEnum sound = AudioEnum::UISound_PaperDialogShow, float seconds = 0.2f);
    // Makes the button close the dialog.
    void BindClose(Handle<Button> button, AudioEnum sound = AudioEnum::UISound_IronBtn);

private:
    template <class T>
    static Callback<Dialog&> ForAnyDialog(const Callback<T&>& callback)
    {
        return {callback.GetOwner(), [callback](Dialog& dialog) { callback(static_cast<T&>(dialog)); }};
    }

    static SceneObject& DefaultParent();
    static bool IsOpening(std::type_index type);
    static void Open(std::type_index type, SceneObject& parent, std::function<void(Dialog&)> init,
                     Callback<Dialog&> opened);

    bool m_IsDisposed = false;
};

} // namespace Gloamrun
