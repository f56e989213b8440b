#pragma once

#include "ui/core/WidgetTypes.h"

namespace Engine {
class Atlas;
} // namespace Engine

namespace Gloamrun {

// Runs on the spot, in a corner of the loading cover.
class LoadingSpriteSheetAnimation : public Component {
public:
    int FrameCount = 1;
    float Interval = 0.4f;
    FIELDS(FrameCount, Interval)

    // The frames are the atlas's sprites named by the prefix and a number from 1.
    void UseFrames(const Atlas& atlas, const std::string& prefix);

private:
    void OnCreated() override { m_CurrentTime = Interval; }
    void OnUpdate() override;

    std::vector<Asset<Sprite>> m_Sprites;
    size_t m_CurrentIndex = 0;
    float m_CurrentTime = 0;
};

// The cover that hides every change of scene: it closes around a shrinking hole and opens again.
class Loading : public Component {
public:
    // Chooses the shape of the hole.
    enum class LoadingStageType { Normal, MotherBase, Game, Map };

    Handle<Animator> MaskAnimator;
    Handle<Image> MaskImage;
    Handle<Engine::Canvas> Canvas;
    Handle<Engine::Label> Label;
    Handle<Rect> ZombiePoint;
    Handle<Rect> HumanPoint;
    Handle<LoadingSpriteSheetAnimation> Zombie;
    Handle<LoadingSpriteSheetAnimation> Human;
    std::vector<Asset<Sprite>> MaskSprites;
    FIELDS(MaskAnimator, MaskImage, Canvas, Label, ZombiePoint, HumanPoint, Zombie, Human, MaskSprites)

    // From `Show` to `Hide`.
    bool IsInLoading = false;
    // Anything but out of the way: closing, closed, waiting to open or opening.
    bool IsCovering() const;
    bool IsClosing() const { return IsInLoading && m_IsMoving; }
    // Each listener hears the end of the next closing or opening only.
    Signal<> OnAnimationComplete;

    // `complete` runs when the screen is covered, or clear again.
    void Show(LoadingStageType stage, Callback<> complete = {});
    void Hide(LoadingStageType stage, Callback<> complete = {});
    void DelayHide(LoadingStageType stage, float seconds, Callback<> complete = {});

    Asset<Sprite> GetMaskSprite(LoadingStageType stage) const;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void PlayMask(const std::string& state, LoadingStageType stage, Callback<> complete);
    void InvokeAnimationComplete();
    void PlaceInCorner();
    void ChooseRunners();

    int m_PointCount = 0;
    bool m_IsMoving = false; // Until the end of the mask's animation.
};

using LoadingStageType = Loading::LoadingStageType;

} // namespace Gloamrun
