/*
 * Turns three of the lady's skills into timed locks on the player's HUD. Action starts a routine
 * that locks its part, waits and then undoes the lock. Team slots are closed by their seal state,
 * while skill buttons are switched off and come back through Unlock. Her other skills have no
 * effect here.
 */
#include "units/bosses/SilentLadyHudEffects.h"

#include "config/levels/LevelDataConfig.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"
#include "levels/goals/GoalComponent.h"
#include "meta/team/UnitSlot.h"
#include "player/UserData.h"
#include "ui/hud/CharacterSkillButton.h"
#include "ui/hud/Main.h"

// The locks end with the HUD's time, not with the level, so that none is left over when a level ends early.
namespace Gloamrun {
namespace {

constexpr float SilenceSeconds = 5;
constexpr int SlotsSilenced = 2;
constexpr float CaptureSeconds = 7;
constexpr float StagnationSeconds = 3;

// Such a challenge has a fixed budget of Energy, with no income and no skill that gives more.
bool IsTimedChallengeRunning()
{
    const GoalComponent& goals = *Game::Goal;
    // LevelDataConfig is tested for null before its LevelType is read, so the order matters.
    return goals.SceneType == "challenge" && goals.LevelDataConfig && !goals.IsDecided() &&
           goals.LevelDataConfig->LevelType != LevelType::EndLess;
}

// Judged when the lock ends, not when it began: a skill that changes Energy stays locked if a
// timed challenge is running at that moment.
void Unlock(CharacterSkillButton& button, int skillId)
{
    button.SetInteractable(!UserData::CheckChangeEnergySkill(skillId) || !IsTimedChallengeRunning());
}

std::vector<UnitSlot*> UsableSlots(const Main& hud)
{
    std::vector<UnitSlot*> slots;
    for (int index = 0; index < Main::TeamSlotCount; ++index) {
        // Slots that are already sealed are left out, so AreaSilentSkill does not waste a draw on
        // them.
        if (UnitSlot* slot = hud.GetTeamSlot(index); slot && slot->UnitId != UnitSlot::Empty && !slot->GetSealState())
            slots.push_back(slot);
    }
    return slots;
}

Routine AreaSilentSkill(Handle<Main> hud)
{
    std::vector<UnitSlot*> slots = UsableSlots(*hud);
    for (int count = 0; count < SlotsSilenced && !slots.empty(); ++count) {
        UnitSlot* slot = Extension::GetRandom(slots);
        slot->SetSealState(true);
        // Removed so that the second draw finds a different slot. With one usable slot only that
        // one is sealed.
        std::erase(slots, slot);
    }
    co_await Seconds(SilenceSeconds);
    hud->ResetTeamSlotSealState();
}

Routine AbilityCaptureSkill(Handle<Main> hud)
{
    const EquipCharacterSkill equipped = UserData::Instance().EquipCharacterSkill;
    std::vector<std::pair<Handle<CharacterSkillButton>, int>> skills{{hud->SkillA, equipped.SkillA},
                                                                     {hud->SkillB, equipped.SkillB}};
    // A skill of -1 stands for an empty button, and capturing it would cost the player nothing.
    std::erase_if(skills, [](const auto& skill) { return skill.second == -1; });
    if (skills.empty())
        co_return;

    const auto [button, skillId] = Extension::GetRandom(skills);
    button->SetInteractable(false);
    co_await Seconds(CaptureSeconds);
    Unlock(*button, skillId);
}

Routine EnergyStagnationSkill(Handle<Main> hud)
{
    hud->SetSkillInteractable(false);
    for (UnitSlot* slot : UsableSlots(*hud))
        slot->SetSealState(true);
    UserData::Instance().EnergyIncreasePerSecond = 0;

    co_await Seconds(StagnationSeconds);
    UserData& player = UserData::Instance();
    hud->ResetTeamSlotSealState();
    Unlock(*hud->SkillA, player.EquipCharacterSkill.SkillA);
    Unlock(*hud->SkillB, player.EquipCharacterSkill.SkillB);
    // A timed challenge has no income to bring back, so there it is left at the 0 set above.
    if (!IsTimedChallengeRunning())
        player.Update();
}

} // namespace

void DoMainTheadThing::Action() const
{
    Main* hud = Game::MainHUD();
    // With no HUD there is nothing to lock, and the cast is dropped.
    if (!hud)
        return;
    // The value compared shares its name with the enum; before the two colons C++ looks only for
    // types and namespaces, so both are found.
    if (SilentLadySkill == SilentLadySkill::AreaSilent)
        StartRoutine(hud, AreaSilentSkill(hud));
    else if (SilentLadySkill == SilentLadySkill::AbilityCapture)
        StartRoutine(hud, AbilityCaptureSkill(hud));
    else if (SilentLadySkill == SilentLadySkill::EnergyStagnation)
        StartRoutine(hud, EnergyStagnationSkill(hud));
}

} // namespace Gloamrun
