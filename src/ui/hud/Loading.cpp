/*
 * Drives the loading cover. `Show` closes the mask and `Hide` opens it, both through `PlayMask`,
 * and the animator's end event finishes either one. Callbacks gather in `OnAnimationComplete`
 * until that event. Meanwhile the label cycles its dots and two sprites play a randomly chosen
 * pair of runners.
 */
#include "ui/hud/Loading.h"

#include "engine/core/Time.h"
#include "engine/flowchart/StoryText.h"
#include "engine/gfx/Atlas.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Canvas.h"
#include "framework/core/Log.h"
#include "framework/utility/Random.h"
#include "game/Game.h"
#include "game/ResourceComponent.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(Loading, LoadingSpriteSheetAnimation);

namespace {

constexpr int RunnerPairCount = 12;
constexpr int FramesPerDot = 3;
constexpr int MostDots = 5;

// From the bottom right corner of the screen.
constexpr Vec2 LabelOffset{-88, 84.62f};
constexpr Vec2 ZombieOffset{-154, 227};
constexpr Vec2 HumanOffset{-232, 227};

} // namespace

void LoadingSpriteSheetAnimation::UseFrames(const Atlas& atlas, const std::string& prefix)
{
    // The frame index carries over from the last set, and `OnUpdate` wraps it to the new count
    // before using it.
    m_Sprites.clear();
    for (int frame = 1; frame <= FrameCount; ++frame)
        m_Sprites.push_back(atlas.Find(prefix + std::to_string(frame)));
    // `FrameCount` must be at least 1, as `at` throws on an empty list.
    Object().Require<Image>().SetSprite(m_Sprites.at(0));
}

void LoadingSpriteSheetAnimation::OnUpdate()
{
    // Time beyond the interval is dropped, so a long frame still moves on by one picture.
    if (m_CurrentTime >= Interval && !m_Sprites.empty()) {
        m_CurrentIndex = (m_CurrentIndex + 1) % m_Sprites.size();
        m_CurrentTime = 0;
        Object().Require<Image>().SetSprite(m_Sprites[m_CurrentIndex]);
    }
    m_CurrentTime += Time::Delta();
}

void Loading::OnCreated()
{
    MaskAnimator->StateEnded.Add(this, [this] { InvokeAnimationComplete(); });
    // What a story says under the cover would be half said when it opens, and would show through its gaps.
    StoryText::HoldWordsWhile(this, [this] { return IsCovering(); });
}

bool Loading::IsCovering() const
{
    // The canvas covers the opening phase, when `IsInLoading` is already false.
    return IsInLoading || Canvas->IsEnabled();
}

void Loading::OnUpdate()
{
    if (!Canvas->IsEnabled())
        return;
    // Whole-number division keeps each dot count for three updates: 0 to 2 show none, 15 to 17
    // show five, and 18 wraps to 0.
    Label->SetText("Loading" + std::string(m_PointCount / FramesPerDot, '.'));
    m_PointCount = (m_PointCount + 1) % (FramesPerDot * (MostDots + 1));
}

void Loading::Show(LoadingStageType stage, Callback<> complete)
{
    IsInLoading = true;
    PlayMask("ReverseCircleMask", stage, std::move(complete));
    ChooseRunners();
    m_PointCount = 0;
    Log::Debug("Show");
}

void Loading::Hide(LoadingStageType stage, Callback<> complete)
{
    // Must be false by the end of the animation, which keeps the canvas on for as long as this is
    // set.
    IsInLoading = false;
    PlayMask("CircleMask", stage, std::move(complete));
    Log::Debug("Hide");
}

void Loading::DelayHide(LoadingStageType stage, float seconds, Callback<> complete)
{
    CallAfter(seconds, {this, [this, stage, complete] { Hide(stage, complete); }});
}

Asset<Sprite> Loading::GetMaskSprite(LoadingStageType stage) const
{
    const auto index = static_cast<size_t>(stage);
    // A stage without a sprite gives null, and `PlayMask` then keeps the previous shape.
    return index < MaskSprites.size() ? MaskSprites[index] : nullptr;
}

void Loading::PlayMask(const std::string& state, LoadingStageType stage, Callback<> complete)
{
    MaskAnimator->Play(state);
    m_IsMoving = true;
    Canvas->SetEnabled(true);
    PlaceInCorner();
    if (Asset<Sprite> sprite = GetMaskSprite(stage))
        MaskImage->SetSprite(std::move(sprite));
    // Callbacks add up, so a transition started before the last one has ended shares its end event
    // with it.
    OnAnimationComplete.Add(std::move(complete));
}

void Loading::InvokeAnimationComplete()
{
    Log::Debug("退出State");
    m_IsMoving = false;
    // The listeners come last, since they may start the next transition.
    Canvas->SetEnabled(IsInLoading);
    // The signal is emptied before it is called, so a callback added by a listener waits for the
    // next transition.
    std::exchange(OnAnimationComplete, {})();
}

// These lie below the mask, whose size changes, so anchors cannot hold them in the screen's corner.
void Loading::PlaceInCorner()
{
    // Measured from the centre: a canvas of 1920 by 1080 gives (960, -540), which puts the label
    // at (872, -455.38).
    const Vec2 corner = Canvas->GetRect().Size() * Vec2{0.5f, -0.5f};
    Label->GetRect().SetAnchoredPosition(corner + LabelOffset);
    ZombiePoint->SetAnchoredPosition(corner + ZombieOffset);
    HumanPoint->SetAnchoredPosition(corner + HumanOffset);
}

void Loading::ChooseRunners()
{
    // One number names both runners, so they match: pair 3 starts with `loading_zombie3_1` and
    // `loading_humen3_1`.
    const int pair = Utility::Random::GetRandom(RunnerPairCount) + 1;
    const Atlas& runners = *Game::Resource->LoadingAnimateSpriteAtlas;
    Zombie->UseFrames(runners, fmt::format("loading_zombie{}_", pair));
    Human->UseFrames(runners, fmt::format("loading_humen{}_", pair));
}

} // namespace Gloamrun
