#pragma once

#include "ui/core/Dialog.h"

namespace Gloamrun {

struct LevelDataConfig;

// The briefing of a level, from which the player attacks it.
class LevelDialog : public Dialog {
public:
    // They outlive the dialog, and are raised when the level has loaded, is won and is lost.
    Signal<> LevelLoadAction;
    Signal<> LevelCompleteAction;
    Signal<> LevelFailedAction;

    Handle<Image> Thumbnail;
    Handle<Label> Name;
    Handle<Label> Type;
    Handle<Label> Desc;
    Handle<Label> Tip;
    Handle<SceneObject> Emery;
    Handle<SceneObject> Goal;
    Handle<SceneObject> Reward;
    Handle<Button> Attack;
    Handle<Button> Close;
    FIELDS(Thumbnail, Name, Type, Desc, Tip, Emery, Goal, Reward, Attack, Close)

    void Init(const LevelDataConfig* level);
    void Hide() override;

private:
    void OnOpen() override;
    void ShowEnemies() const;
    void ShowGoals() const;
    void ShowRewards();
    void TryAttack();

    const LevelDataConfig* m_Level = nullptr;
    // It has begun to close.
    bool m_HasDestroy = false;
};

} // namespace Gloamrun
