#pragma once

#include "engine/core/Routine.h"
#include "meta/base/drawing/ConceptGame.h"
#include "ui/core/Dialog.h"

namespace Engine {
class Slider;
}

namespace Gloamrun {

class DrawIdeaGameButton;

// A picture with a sprite for each of three states, which dims for a moment when it changes.
class StatePicture : public Component {
public:
    std::vector<Asset<Sprite>> Sprites;
    // The shares above which the first and the second state hold.
    Vec2 Thresholds{0.7f, 0.4f};
    float DimAlpha = 0.7f;
    FIELDS(Sprites, Thresholds, DimAlpha)

    void ShowShare(float share);

private:
    size_t m_State = 0;
};

// Shows one round of the drawing game, and then its prize.
class DrawIdeaConceptGameLogic : public Component {
public:
    Handle<DrawIdeaGameButton> AbsorbBtn;
    Handle<Engine::Slider> Slider;
    // They follow the durability, the endurance, the bar and the time.
    Handle<StatePicture> Building;
    Handle<StatePicture> Character;
    Handle<StatePicture> Status;
    Handle<StatePicture> CollectEffect;
    Handle<Label> DurableText;
    Handle<Label> EndureText;
    Handle<Label> TimerText;
    Handle<Label> DownTimeText;
    Asset<Template> SoulPrefab;
    Handle<SceneObject> EffectContainer;

    Handle<SceneObject> GamePanel;
    Handle<SceneObject> ReWardPanel;
    Handle<Label> Verdict;
    Handle<SceneObject> OrdinaryRewardPanel;
    Handle<SceneObject> GoldRewardPanel;
    FIELDS(AbsorbBtn, Slider, Building, Character, Status, CollectEffect, DurableText, EndureText, TimerText,
           DownTimeText, SoulPrefab, EffectContainer, GamePanel, ReWardPanel, Verdict, OrdinaryRewardPanel,
           GoldRewardPanel)

    void Init(DrawIdeaPerson person, Callback<> onGameOver);

private:
    void OnUpdate() override;
    void AbsorbBtnClick();
    Routine RestButton();
    void ShowGame();
    void Finish();
    void ShowPrize(int fragments);

    DrawIdeaPerson m_DrawPerson{};
    Callback<> m_OnGameOver;
    // Empty once the round is over.
    std::optional<ConceptGame> m_Game;
};

class ConceptGameDialog : public Dialog {
public:
    struct Data {
        DrawIdeaPerson Person{};
        Callback<> OnGameOver = {};
    };

    Handle<Button> EnterBtn;
    FIELDS(EnterBtn)

    void Init(const Data& data);

private:
    void OnOpen() override { FadeIn(); }
};

} // namespace Gloamrun
