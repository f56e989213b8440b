#pragma once

#include "engine/core/Math.h"
#include "framework/core/QuorvexMonoBehavior.h"
#include "ui/core/WidgetTypes.h"

#include <typeindex>

namespace Gloamrun {

// A full-screen panel. The class `X` is made once from the template "Windows/X", kept, and slid in and out.
class Windows : public QuorvexMonoBehavior {
public:
    // Of the backdrop behind it.
    Color BackgroundColor = Color::Clear();
    FIELDS(BackgroundColor)

    bool IsInit = false;

    // Shows the window, at once if it is loaded, and then calls back. Opens that come while it loads share the first
    // one's data.
    template <class T>
    static void OpenWindowsAsync(Callback<T&> opened = {}, std::any userData = {})
    {
        const auto typed = [opened](Windows& window) { opened(dynamic_cast<T&>(window)); };
        Open(typeid(T), {opened.GetOwner(), typed}, std::move(userData));
    }

    template <class T>
    static void CloseWindows()
    {
        if (Windows* window = Cached(typeid(T)))
            window->Hide();
    }

    // Also while it slides out.
    template <class T>
    static bool IsActive()
    {
        const Windows* window = Cached(typeid(T));
        return window && window->IsOnScreen();
    }

    // What a button of the HUD does.
    template <class T>
    static void ToggleWindows(Callback<T&> opened = {})
    {
        if (IsActive<T>())
            CloseWindows<T>();
        else
            OpenWindowsAsync<T>(std::move(opened));
    }

    // The loaded window of a class, shown or not, or null.
    template <class T>
    static T* Find()
    {
        return dynamic_cast<T*>(Cached(typeid(T)));
    }

    static void HideAll();

    void Init();
    void Show(const std::any& userData = {});
    void Hide(const std::any& userData = {});
    // The next open loads it anew.
    virtual void Dispose();

protected:
    // Before the first `OnShow`.
    virtual void OnInit() {}
    virtual void OnShow(const std::any& /*userData*/) {}
    // As the slide begins.
    virtual void OnHide(const std::any& /*userData*/) {}

private:
    static void Open(std::type_index type, Callback<Windows&> opened, std::any userData);
    static Windows* Cached(std::type_index type);
    bool IsOnScreen() const;
    void Park();
};

} // namespace Gloamrun
