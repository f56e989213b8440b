// The flowchart commands that start the guided first visit of a window, and the one that sets up the prison's skills.

#include "engine/core/Time.h"
#include "engine/data/RecordType.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/widgets/Button.h"
#include "framework/core/Log.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "story/guides/NoviceGuides.h"
#include "ui/hud/Main.h"

namespace Gloamrun {
namespace {

// A window may still be loading when its guide is asked for.
constexpr float WindowWaitSeconds = 5;

// Starts the guide of an open window and goes on when it ends. Without the window or its guide it logs and goes on.
class FirstUseCommand : public FlowCommand {
protected:
    FirstUseCommand(std::string_view window, std::string_view guide) : m_Window(window), m_Guide(guide) {}

    virtual void OpenWindow() const {}

private:
    void OnEnter() override
    {
        OpenWindow();
        StartRoutine(this, FindAndStart());
    }

    void OnExit() override { StopRoutines(this); }

    NoviceGuide* FindGuide() const
    {
        for (SceneObject* window : Game::MainHUD()->WindowsRoot->Children()) {
            const bool isThatWindow = std::ranges::any_of(window->Components(), [this](const auto& component) {
                return RecordType::Of(typeid(*component)).Name == m_Window;
            });
            if (!isThatWindow)
                continue;
            if (SceneObject* guide = window->FindDescendant(m_Guide))
                return guide->Get<NoviceGuide>();
        }
        return nullptr;
    }

    Routine FindAndStart()
    {
        NoviceGuide* guide = nullptr;
        for (float waited = 0; !(guide = FindGuide()) && waited < WindowWaitSeconds; waited += Time::Delta())
            co_await Frames(1);
        if (!guide) {
            Log::Error("{}: there is no {} in an open {}.", Chart().Object().Path(), m_Guide, m_Window);
            Continue();
            co_return;
        }
        guide->Action = Continuation();
        guide->StartGuide();
    }

    std::string_view m_Window;
    std::string_view m_Guide;
};

class FirstUseTeamCommand : public FirstUseCommand {
public:
    FirstUseTeamCommand() : FirstUseCommand("EditTeamWindow", "TeamNoviceGuide") {}

private:
    void OpenWindow() const override
    {
        Main& hud = *Game::MainHUD();
        if (hud.WindowsRoot->ChildCount() == 0)
            hud.EditTeamButton->OnClick();
    }
};

class FirstUseBloodCommand : public FirstUseCommand {
public:
    FirstUseBloodCommand() : FirstUseCommand("BloodBuildingWindow", "BloodBuildNoviceGuide") {}
};

class FirstUseResearchCenterCommand : public FirstUseCommand {
public:
    FirstUseResearchCenterCommand() : FirstUseCommand("UpgradeZombieBuildingWindow", "ResearchCenterNoviceGuide") {}
};

class FirstUnLockDrawIdeaCommand : public FirstUseCommand {
public:
    FirstUnLockDrawIdeaCommand() : FirstUseCommand("DrawIdeaBuildingWindow", "DrawIdeaNoviceGuide") {}
};

// Lends the prisoner two skills to learn on; whatever skills were owned before are gone.
class FirstUseSkillCommand : public FlowCommand {
public:
    static constexpr int FirstSkill = 1;
    static constexpr int SecondSkill = 3;

private:
    void OnEnter() override
    {
        UserData& player = UserData::Instance();
        player.CharacterSkills.clear();
        for (const int id : {FirstSkill, SecondSkill})
            player.CharacterSkills.Add(id, CharacterSkill{.Id = id, .Level = 1});
        player.EquipCharacterSkill.SkillA = FirstSkill;
        player.EquipCharacterSkill.SkillB = SecondSkill;
        Game::MainHUD()->RefreshSkill();
        Continue();
    }
};

} // namespace

REGISTER_TYPES(FirstUseTeamCommand, FirstUseBloodCommand, FirstUseResearchCenterCommand, FirstUnLockDrawIdeaCommand,
               FirstUseSkillCommand);

} // namespace Gloamrun
