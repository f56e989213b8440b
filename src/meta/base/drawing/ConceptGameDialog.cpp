/*
 * Puts a round on the screen: taps go to ConceptGame, OnUpdate moves the game on by a frame, and
 * ShowGame copies its state into the widgets. StatePicture turns a share into one of three states
 * and fades between their sprites. When the game has a verdict, Finish settles it, empties m_Game
 * and swaps the game panel for the prize. The dialog itself binds its close button and hands its
 * data to the logic on the same object, whose Init has to run before the first tap.
 */
#include "meta/base/drawing/ConceptGameDialog.h"

#include "engine/core/Time.h"
#include "engine/widgets/Slider.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/drawing/DrawIdeaGameButton.h"
#include "meta/base/research/SoulResearch.h"
#include "player/UserData.h"
#include "story/guides/NoviceGuides.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(StatePicture, DrawIdeaConceptGameLogic, ConceptGameDialog);

namespace {

constexpr float DimSeconds = 0.3f;
constexpr float RecoverSeconds = 1;
constexpr float CritEffectScale = 1.5f;
constexpr double EffectSeconds = 2;
constexpr float RewardGrowSeconds = 0.3f;
constexpr int SecondsPerMinute = 60;

} // namespace

void StatePicture::ShowShare(float share)
{
    // The limits are exclusive: with 0.7 and 0.4, a share of 0.7 is already the second state and
    // 0.4 the third.
    const size_t state = share > Thresholds[0] ? 0 : share > Thresholds[1] ? 1 : 2;
    if (std::exchange(m_State, state) == state || state >= Sprites.size())
        return;
    Image& image = Object().Require<Image>();
    // Stops a fade that is still under way, so that two changes in quick succession don't both
    // drive the alpha.
    Tweens::KillAll(image);
    Tweens::Fade(image, DimAlpha, DimSeconds).OnEnd(this, [this, &image] {
        image.SetSprite(Sprites[m_State]);
        Tweens::Fade(image, 1, RecoverSeconds);
    });
}

void ConceptGameDialog::Init(const Data& data)
{
    BindClose(EnterBtn);
    Object().Require<DrawIdeaConceptGameLogic>().Init(data.Person, data.OnGameOver);
}

void DrawIdeaConceptGameLogic::Init(DrawIdeaPerson person, Callback<> onGameOver)
{
    m_DrawPerson = person;
    m_OnGameOver = std::move(onGameOver);
    m_Game.emplace(ConceptGame::Setup::For(person));
    if (const SoulFragmentConfig* config = SoulResearch::FindConfig(person)) {
        Character->Sprites = config->CharacterSprites;
        // ShowShare sets a sprite only when the state changes, and m_State starts at 0, so the
        // first picture has to be put in here.
        Character->Object().Require<Image>().SetSprite(config->CharacterSprites.at(0));
    }
    AbsorbBtn->OnClick.Set(this, &DrawIdeaConceptGameLogic::AbsorbBtnClick);
    ShowGame();

    if (!std::exchange(UserData::Instance().HasPlayConceptGame, true))
        if (SceneObject* novice = Object().FindDescendant("ConceptNovice"))
            novice->Require<ConceptNoviceGuide>().UseGuide();
}

void DrawIdeaConceptGameLogic::AbsorbBtnClick()
{
    const bool isCritical = m_Game->Tap();
    SceneObject& soul = SoulPrefab->Instantiate(EffectContainer.Get());
    soul.SetLocalScale(isCritical ? CritEffectScale : 1);
    CallAfter(EffectSeconds, {soul, [&soul] { soul.Destroy(); }});
    StartRoutine(this, RestButton());
}

Routine DrawIdeaConceptGameLogic::RestButton()
{
    AbsorbBtn->Interactable = false;
    AbsorbBtn->SetDown(true);
    co_await Seconds(ConceptGame::PlayerAtkSpace);
    AbsorbBtn->SetDown(false);
    AbsorbBtn->Interactable = true;
}

void DrawIdeaConceptGameLogic::OnUpdate()
{
    if (!m_Game)
        return;
    // RestButton sets the button down too, so Interactable is what tells the player's press from
    // the rest after a tap.
    m_Game->Update(Time::Delta(), AbsorbBtn->IsDown() && AbsorbBtn->Interactable);
    ShowGame();
    if (m_Game->Award() != ConceptGameOverAward::Normal)
        Finish();
}

void DrawIdeaConceptGameLogic::ShowGame()
{
    const ConceptGame& game = *m_Game;
    Slider->SetValue(game.Progress() / ConceptGame::ProgressTarget);
    Building->ShowShare(game.DurableShare());
    Character->ShowShare(game.EndureShare());
    Status->ShowShare(Slider->Value());
    CollectEffect->ShowShare(game.TimeShare());
    AbsorbBtn->SetButtonShow(game.Style());

    // Cuts off the fraction, so 29.9 seconds read 00:29.
    const int seconds = static_cast<int>(game.Timer());
    TimerText->SetText(fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute));
    DurableText->SetText(std::to_string(game.Durable()));
    EndureText->SetText(fmt::format("{}", game.Endure()));
    SetShown(DownTimeText, game.Countdown().has_value());
    DownTimeText->SetText(std::to_string(game.Countdown().value_or(0)));
}

void DrawIdeaConceptGameLogic::Finish()
{
    // A rest still running would make the button interactable again after the next line, and a tap
    // would then reach an empty m_Game.
    StopRoutines(this);
    AbsorbBtn->Interactable = false;
    Verdict->SetKey(fmt::format("[ConceptGame.{}]", EnumName(m_Game->Award())));
    ShowPrize(m_Game->Settle(m_DrawPerson));
    // Done only after the verdict and the prize have been read from the game. From here on
    // OnUpdate returns early, so the round isn't settled twice.
    m_Game.reset();

    GamePanel->SetActive(false);
    ReWardPanel->SetLocalScale(0);
    ReWardPanel->SetActive(true);
    ScalePanel(ReWardPanel, 1, RewardGrowSeconds);
    m_OnGameOver();
}

void DrawIdeaConceptGameLogic::ShowPrize(int fragments)
{
    const SoulFragmentConfig* config = SoulResearch::FindConfig(m_DrawPerson);
    if (!config)
        return;
    // The gold prize is told by its amount alone, as the others are 50 at most. It is shown as 1,
    // although Settle counts it as 60 fragments. A lost round goes to the ordinary panel with 0.
    if (fragments == ConceptGame::GoldPrize) {
        GoldRewardPanel->SetActive(true);
        GoldRewardPanel->At("RewardIcon1").Require<Image>().SetSprite(config->SoulSpriteGold);
        GoldRewardPanel->At("RewardIcon2").Require<Image>().SetSprite(config->SoulSpriteOrdinary);
        GoldRewardPanel->At("Value").Require<Label>().SetText("1");
    } else {
        OrdinaryRewardPanel->SetActive(true);
        OrdinaryRewardPanel->At("RewardIcon").Require<Image>().SetSprite(config->SoulSpriteOrdinary);
        OrdinaryRewardPanel->At("Value").Require<Label>().SetText(std::to_string(fragments));
    }
}

} // namespace Gloamrun
