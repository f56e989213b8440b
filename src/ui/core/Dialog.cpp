#include "ui/core/Dialog.h"

#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace Gloamrun {
namespace {

// One open, from its request to the end of its `OnOpen`.
struct DialogData {
    Handle<SceneObject> Parent;
    bool IsLoading = true;
    Signal<Dialog&> OpenCallback;
};

// The load owns its entry, so one that ends in any way, even by an exception, leaves the class free to open again.
std::map<std::type_index, std::weak_ptr<DialogData>> s_DialogDic;

} // namespace

SceneObject& Dialog::DefaultParent()
{
    return *Game::HUD->DialogRoot;
}

bool Dialog::IsOpening(std::type_index type)
{
    return !s_DialogDic[type].expired();
}

void Dialog::Open(std::type_index type, SceneObject& parent, std::function<void(Dialog&)> init,
                  Callback<Dialog&> opened)
{
    if (const auto pending = s_DialogDic[type].lock(); pending && pending->Parent) {
        if (pending->IsLoading)
            pending->OpenCallback.Add(std::move(opened));
        return;
    }

    auto data = std::make_shared<DialogData>();
    data->Parent = parent;
    data->OpenCallback.Add(std::move(opened));
    s_DialogDic[type] = data;

    auto show = [data, init = std::move(init)](SceneObject* object) mutable {
        const std::shared_ptr<DialogData> entry = std::move(data);
        entry->IsLoading = false;
        if (!object)
            return;
        Dialog& dialog = object->Require<Dialog>();
        init(dialog);
        entry->OpenCallback(dialog);
        dialog.OnOpen();
    };
    InstantiateAsync(fmt::format("Dialog/{}", RecordType::Of(type).Name), &parent, {Forever, std::move(show)});
}

void Dialog::Dispose()
{
    if (std::exchange(m_IsDisposed, true))
        return;
    OnDispose();
    s_DialogDic.erase(typeid(*this));
    Release();
    Object().Destroy();
}

void Dialog::FadeIn(AudioEnum sound, float seconds)
{
    Tweens::FadeIn(Object(), seconds);
    PlayUISound(sound);
}

void Dialog::BindClose(Handle<Button> button, AudioEnum sound)
{
    BindButton(button, sound, {this, &Dialog::Dispose});
}

} // namespace Gloamrun
