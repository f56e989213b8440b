/*
 * Keeps one record per window class in `s_WindowsDic`, keyed by class name, so that a loaded
 * window is reused. `Open` shows the cached window, joins a load already running, or starts one
 * under the HUD's `StandbyRoot`. `Show` hands the object to the HUD and slides it up from
 * `ParkedY`; `Hide` slides it back down, after which `Park` deactivates it and returns it to
 * `StandbyRoot`.
 */
#include "ui/core/Windows.h"

#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

constexpr float ParkedY = -1500;
constexpr float SlideSeconds = 0.2f;

struct WindowsData {
    Handle<Windows> Window;
    // The object that it is being loaded under; null when no load runs.
    Handle<SceneObject> LoadingUnder;
    Signal<Windows&> OpenCallback;
};

OrderedMap<std::string, std::shared_ptr<WindowsData>> s_WindowsDic;

std::string NameOf(std::type_index type)
{
    return std::string(RecordType::Of(type).Name);
}

} // namespace

void Windows::Open(std::type_index type, Callback<Windows&> opened, std::any userData)
{
    if (Windows* window = Cached(type)) {
        window->Show(userData);
        opened(*window);
        return;
    }
    std::shared_ptr<WindowsData>& entry = s_WindowsDic[NameOf(type)];
    if (entry && entry->LoadingUnder) {
        entry->OpenCallback.Add(std::move(opened));
        return;
    }

    // Replaces the record of a window that was disposed of or failed to load, so callbacks left
    // from that attempt do not carry over.
    entry = std::make_shared<WindowsData>();
    entry->LoadingUnder = Game::MainHUD()->StandbyRoot;
    entry->OpenCallback.Add(std::move(opened));
    auto show = [data = entry, userData = std::move(userData)](SceneObject* object) {
        // Cleared before the failure check, so that after a failed load the next open starts a new
        // one instead of waiting on this one.
        data->LoadingUnder = nullptr;
        if (!object)
            return;
        Windows& window = object->Require<Windows>();
        data->Window = window;
        window.Show(userData);
        // Empties the signal before calling it, so each waiting callback runs once.
        std::exchange(data->OpenCallback, {})(window);
    };
    InstantiateAsync("Windows/" + NameOf(type), entry->LoadingUnder.Get(), {Forever, std::move(show)});
}

Windows* Windows::Cached(std::type_index type)
{
    const auto* entry = s_WindowsDic.Find(NameOf(type));
    return entry ? (*entry)->Window.Get() : nullptr;
}

void Windows::HideAll()
{
    // A window may open or dispose of others as it hides.
    std::vector<Handle<Windows>> windows;
    for (const auto& [name, data] : s_WindowsDic)
        windows.push_back(data->Window);
    for (const Handle<Windows>& window : windows) {
        if (window && window->IsOnScreen())
            window->Hide();
    }
}

void Windows::Init()
{
    OnInit();
    IsInit = true;
}

void Windows::Show(const std::any& userData)
{
    if (!IsInit)
        Init();
    Game::MainHUD()->HoldWindow(Object(), BackgroundColor, SlideSeconds);

    Rect& rect = Rect::Of(Object());
    // Stops a hide still in progress, whose end would otherwise park the window just shown.
    Tweens::KillAll(rect);
    rect.SetAnchoredPosition({0, ParkedY});
    Object().SetActive(true);
    Tweens::MoveAnchoredY(rect, 0, SlideSeconds);
    OnShow(userData);
}

void Windows::Hide(const std::any& userData)
{
    Rect& rect = Rect::Of(Object());
    Tweens::KillAll(rect);
    Tweens::MoveAnchoredY(rect, ParkedY, SlideSeconds).OnEnd(this, &Windows::Park);
    OnHide(userData);
}

void Windows::Dispose()
{
    // `typeid(*this)` is the derived class, the same key that `Open` used. An instance that is not
    // the cached one leaves the record alone.
    if (Cached(typeid(*this)) == this)
        s_WindowsDic[NameOf(typeid(*this))]->Window = nullptr;
    Release();
    Object().Destroy();
}

bool Windows::IsOnScreen() const
{
    return Object().IsActiveSelf();
}

void Windows::Park()
{
    Object().SetActive(false);
    Object().SetParent(Game::MainHUD()->StandbyRoot.Get());
}

} // namespace Gloamrun
