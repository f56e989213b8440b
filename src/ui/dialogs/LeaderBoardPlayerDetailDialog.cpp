/*
 * Turns the answer to a detail request into a dialog about one ranked player. Read parses the
 * outer message and then the avatar and battle setup, which are JSON texts inside it; the caller
 * adds rank, name, title and score. Init draws everything in one pass. It copes with a missing
 * battle setup and with lists shorter than the slots, hiding the slots that have nothing to show.
 */
#include "ui/dialogs/LeaderBoardPlayerDetailDialog.h"

#include "config/ConfigComponent.h"
#include "config/NumericalSetup.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/core/ParseInteger.h"
#include "engine/gfx/Atlas.h"
#include "framework/utility/Json.h"
#include "game/ResourceComponent.h"
#include "online/LeaderBoards.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/LeaderBoardItems.h"
#include "ui/items/Avatar.h"

namespace Gloamrun {

REGISTER_TYPES(LeaderBoardPlayerDetailDialog);

namespace {

// Turns an exception from parsing into an empty optional, so the caller decides what unreadable
// text means: no detail at all for the outer message, a fallback for a part of it.
template <class T>
std::optional<T> ReadJson(const std::string& text)
{
    try {
        return Utility::Json::ToObject<T>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A position past the end of the list hides the image, as does a skill the database returns as
// null. With one skill in the list, position 0 is looked up and position 1 is hidden.
void ShowSkill(Handle<Image> image, const std::vector<int>& skills, size_t position)
{
    const CharacterSkillConfig* skill =
        position < skills.size()
            ? Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(skills[position])
            : nullptr;
    SetShown(image, skill != nullptr);
    if (skill)
        image->SetSprite(skill->Icon);
}

} // namespace

std::optional<LeaderBoardPlayerDetailData> LeaderBoardPlayerDetailData::Read(const std::string& answer)
{
    const std::optional<LeaderBoardPlayerDetailDataMsg> message = ReadJson<LeaderBoardPlayerDetailDataMsg>(answer);
    if (!message)
        return std::nullopt;
    LeaderBoardPlayerDetailData detail;
    // An unreadable avatar becomes a default one and an unreadable battle setup stays empty, so
    // neither costs the player the rest of the detail.
    detail.Avatar = ReadJson<AvatarData>(message->Avatar).value_or(AvatarData{});
    detail.BattleConfig = ReadJson<Gloamrun::BattleConfig>(message->BattleConfig);
    return detail;
}

std::string LeaderBoardPlayerDetailDialog::HonorLevelText(const LeaderBoardPlayerDetailData& data)
{
    // No answer carries a player's honour but the score of an honour board.
    if (data.Type != "HonorLevel")
        return {};
    // The score arrives as text. One that is no integer leaves the label empty.
    const std::optional<int> points = ParseInteger(data.Score);
    if (!points)
        return {};
    return Localize("[LeaderBoardPlayerDetailDialog.b7465e4e412b19a73009013bbf5558dd]",
                    NumericalSetup::GetHonorLevel(*points).Level);
}

void LeaderBoardPlayerDetailDialog::Init(const LeaderBoardPlayerDetailData& data)
{
    BindClose(CloseBackground, AudioEnum::None);
    RankBackground->SetSprite(
        Game::Resource->SmartPhoneSpriteAtlas->Find(LeaderBoards::GetLeaderBoardRankSpriteName(data.Rank)));
    RankBackground->SetNativeSize();
    LeaderBoardName->SetText(data.LeaderBoardName);
    Title->SetText(TitleText(data.Title));
    Name->SetRichText(false);
    Name->SetText(Localize("[LeaderBoardPlayerDetailDialog.602918f27f3b3169706656305bd2b2b9]",
                           LeaderBoardSubItem::DisplayName(data.PlayerName)));
    Rank->SetText(std::to_string(data.Rank + 1));
    Avatar->Init(data.Avatar);
    HonorLevel->SetText(HonorLevelText(data));
    Score->SetText(LeaderBoards::GetLeaderBoardRankScore(data.Type, data.Score));

    // Stands in for the lists of a missing battle setup. It is a named local because the
    // references below may be bound to it.
    const std::vector<int> none;
    const std::vector<int>& team = data.BattleConfig ? data.BattleConfig->TeamConfig : none;
    for (size_t slot = 0; slot < UnitSlots.size(); ++slot) {
        const UnitDataConfig* unit =
            slot < team.size() ? Game::Config->Get<UnitDatabase>()->FindUnit(team[slot]) : nullptr;
        // The parent is switched, not the image alone, so the whole slot goes. With a team of
        // three, the slots from index 3 on are hidden.
        UnitSlots[slot]->Object().Parent()->SetActive(unit != nullptr);
        if (unit)
            UnitSlots[slot]->SetSprite(unit->Sprite);
    }
    const std::vector<int>& skills = data.BattleConfig ? data.BattleConfig->SkillConfig : none;
    ShowSkill(SkillA, skills, 0);
    ShowSkill(SkillB, skills, 1);

    // Without a battle setup the labels read "Lv." and ignore the value, so the numbers of the
    // default config below are not shown. A real level of 0 still reads "Lv.0".
    const auto level = [&](int value) { return data.BattleConfig ? Format("Lv.{0}", value) : std::string("Lv."); };
    const Gloamrun::BattleConfig config = data.BattleConfig.value_or(Gloamrun::BattleConfig{});
    AbilitySkillLevel->SetText(level(config.AbilitySkillLevel));
    PhysiqueSkillLevel->SetText(level(config.PhysiqueSkillLevel));
    BuildingSkillLevel->SetText(level(config.BuildingSkillLevel));
}

void LeaderBoardPlayerDetailDialog::OnDispose()
{
    PlayUISound(AudioEnum::UISound_UpgradeBtn);
    Dialog::OnDispose();
}

} // namespace Gloamrun
