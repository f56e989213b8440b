/*
 * Sends scores to the game server and turns board types, ranks and scores into the texts and
 * sprite names to show. The type's text selects the wording, both for a board's name and for its
 * scores. Boards of the types "Normal" and "EndLess" stand for challenge levels and take their
 * title from the level whose id begins the board's name.
 */
#include "online/LeaderBoards.h"

#include "battle/core/LevelSystem.h"
#include "config/ConfigComponent.h"
#include "config/NumericalSetup.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/core/ParseInteger.h"
#include "framework/core/Log.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Json.h"
#include "game/Game.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"

namespace Gloamrun::LeaderBoards {
namespace {

// Reads the player's team, skills and upgrade levels as they are at the moment of the upload. The
// time is 0 when there is no level analysis data.
BattleConfig LoadoutOf(UserData& player)
{
    return {.Time = LevelSystem::LevelAnalyzeData ? LevelSystem::LevelAnalyzeData->TotalTime : 0,
            .TeamConfig = player.GetSelectTeam().UnitIds,
            .SkillConfig = {player.EquipCharacterSkill.SkillA, player.EquipCharacterSkill.SkillB},
            .AbilitySkillLevel = player.UpgradeTypeTotalLevel.GetOr(UpgradeType::Ability),
            .PhysiqueSkillLevel = player.UpgradeTypeTotalLevel.GetOr(UpgradeType::Physique),
            .BuildingSkillLevel = player.UpgradeTypeTotalLevel.GetOr(UpgradeType::Building)};
}

std::string ChallengeTitle(const std::string& boardName, const char* fallbackKey)
{
    // The id is the text before the first space: "12 LeaderBoard" gives 12. In a name without a
    // space, the whole name is tried as the id.
    if (const std::optional<int> id = ParseInteger(boardName.substr(0, boardName.find(' ')))) {
        if (const ChallengeLevelData* level = Game::Config->Get<ChallengeLevelDatabase>()->FindLevelDataConfig(*id))
            return Localize(level->Title);
    }
    // Reached both when the name starts with no number and when no level has that id; the board
    // still gets a general title.
    Log::Error("The board '{}' names no challenge level.", boardName);
    return Localize(fallbackKey);
}

} // namespace

void UploadLeaderBoardData(const std::string& leaderBoardName, const std::string& score)
{
    UserData& player = UserData::Instance();
    const LeaderBoardUploadData upload{player.PlayerId, leaderBoardName, score, LoadoutOf(player)};
    Game::Server->UploadData(Utility::Json::ToJson(upload));
    player.AnalyzeData.EventKey(leaderBoardName, score);
}

std::string GetLeaderBoardTypeName(const LeaderBoardType& board)
{
    if (board.Type == "HonorLevel")
        return Localize("[LeaderBoard.0fea2d31c64418c20889c65148545c32]");
    if (board.Type == "LevelProgress")
        return Localize("[LeaderBoard.ceac34ef3a597ee6ef54deb22065bb47]");
    if (board.Type == "Upgrade")
        return Localize("[LeaderBoard.49ad29b008ae5aa04cfbb0a27f744199]");
    if (board.Type == "Normal")
        return ChallengeTitle(board.Name, "[LeaderBoard.bab1f7fa25368be53bd32444f47120f4]");
    if (board.Type == "EndLess")
        return ChallengeTitle(board.Name, "[LeaderBoard.c74451d0f0de074aec72d6ee5c54e483]");
    // A type that is not listed above gives an empty name, without a log entry.
    return {};
}

std::string GetLeaderBoardRankSpriteName(int rank)
{
    switch (rank) {
    case -1:
        return "icon_ranking_failed";
    case 0:
        return "icon_ranking_first";
    case 1:
        return "icon_ranking_second";
    case 2:
        return "icon_ranking_third";
    // Rank 3 and beyond end here, and so do negative ranks other than -1.
    default:
        return "icon_ranking_else";
    }
}

std::string GetLeaderBoardRankScore(const std::string& type, const std::string& score)
{
    if (type == "HonorLevel") {
        // Another player's score is outside input: beyond 32 bits it is no honour but a way to freeze the count.
        const std::optional<int32_t> points = ParseInteger<int32_t>(score);
        // An unreadable honour score gives an empty text, whereas the other types show the text
        // they were given.
        if (!points)
            return {};
        return Localize("[LeaderBoard.e40214dbb9f61c4663e011a5f3ca70ec]", NumericalSetup::GetHonorLevel(*points).Level);
    }
    if (type == "LevelProgress")
        return Localize("[LeaderBoard.b630c2831c820191b09a7a0a0e1c9517]", score);
    if (type == "Upgrade")
        return Localize("[LeaderBoard.aa929b37aa0dd82dfa654113c3365ec6]", score);
    if (type == "EndLess")
        return Localize("[LeaderBoard.2416c113b7ab2c017249c6c21dd19437]", score);
    // Scores of "Normal" boards are in milliseconds: "12500" becomes "12.5s". A score that is no
    // number, or a type that is not listed, falls through to the unchanged text.
    if (const std::optional<int> milliseconds = ParseInteger(score); milliseconds && type == "Normal")
        return fmt::format("{}s", static_cast<float>(*milliseconds) / 1000);
    return score;
}

void MoveExpiredToEnd(std::vector<LeaderBoardType>& boards)
{
    // The partition moves open boards to the front in their order and returns the range of expired
    // ones behind them, which is then reversed. With B and D expired, A B C D becomes A C D B.
    std::ranges::reverse(std::ranges::stable_partition(boards, std::not_fn(&LeaderBoardType::IsExpired)));
}

} // namespace Gloamrun::LeaderBoards
