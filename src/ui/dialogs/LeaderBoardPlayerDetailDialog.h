#pragma once

#include "online/ServerRecords.h"
#include "player/Profile.h"
#include "ui/core/Dialog.h"

#include <optional>

namespace Gloamrun {

class Avatar;

// What the detail dialog shows of a ranked player.
struct LeaderBoardPlayerDetailData {
    int Rank = -1;
    std::string PlayerName;
    std::optional<UserTitle> Title;
    AvatarData Avatar;
    std::string LeaderBoardName;
    std::string Type;
    std::string Score;
    std::optional<Gloamrun::BattleConfig> BattleConfig;

    // Null for an answer of "getDetailInfo" that is no detail object.
    static std::optional<LeaderBoardPlayerDetailData> Read(const std::string& answer);
};

// A ranked player at full size: rank, name, title, face, score, and the team and skills that scored.
class LeaderBoardPlayerDetailDialog : public Dialog {
public:
    Handle<Label> LeaderBoardName;
    Handle<Label> Name;
    Handle<Label> Title;
    Handle<Label> Rank;
    Handle<Image> RankBackground;
    Handle<Gloamrun::Avatar> Avatar;
    Handle<Label> HonorLevel;
    Handle<Label> Score;
    std::vector<Handle<Image>> UnitSlots;
    Handle<Image> SkillA;
    Handle<Image> SkillB;
    Handle<Label> AbilitySkillLevel;
    Handle<Label> PhysiqueSkillLevel;
    Handle<Label> BuildingSkillLevel;
    Handle<Button> CloseBackground;
    FIELDS(LeaderBoardName, Name, Title, Rank, RankBackground, Avatar, HonorLevel, Score, UnitSlots, SkillA, SkillB,
           AbilitySkillLevel, PhysiqueSkillLevel, BuildingSkillLevel, CloseBackground)

    void Init(const LeaderBoardPlayerDetailData& data);

    // Only an honour board's score says the player's honour.
    static std::string HonorLevelText(const LeaderBoardPlayerDetailData& data);

private:
    void OnOpen() override { FadeIn(AudioEnum::UISound_PaperBtn); }
    void OnDispose() override;
};

} // namespace Gloamrun
