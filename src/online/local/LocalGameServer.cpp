/*
 * Answers the game server's functions by name, with the results as text. Names, profiles and
 * scores live in one LocalState file, which each function opens anew and which only ModifyName and
 * Record save. The challenge schedule and the list of boards are not stored but built from the
 * level configuration at each call. Record keeps every board sorted and with one entry for each
 * player, and Ranking and Detail rely on that.
 */
#include "online/local/LocalGameServer.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChallengeLevelDatabase.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/ParseInteger.h"
#include "engine/host/Calendar.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/utility/Json.h"
#include "game/Game.h"
#include "online/LeaderBoards.h"
#include "online/local/LocalState.h"
#include "player/Profile.h"

namespace Gloamrun::LocalGameServer {
namespace {

constexpr int ChallengeDaysAhead = 7;

// The avatar and the title are JSON texts.
struct Profile {
    std::string Name;
    std::string Avatar = Utility::Json::ToJson(AvatarData{});
    std::string Title = "null";
    FIELDS(Name, Avatar, Title)
};

struct Entry {
    std::string PlayerId;
    int64_t Score = 0;
    BattleConfig Loadout;
    FIELDS(PlayerId, Score, Loadout)
};

struct Records {
    static constexpr const char* FileName = "GameServer.json";
    OrderedMap<std::string, Profile> Profiles;
    // Each in the order of rank.
    OrderedMap<std::string, std::vector<Entry>> Boards;
    FIELDS(Profiles, Boards)
};

// Each function that asks this fails in its own way: a name gets status 2, an upload is refused,
// and the version functions name a newer version.
bool IsRefusing()
{
    return StandIns::FaultOf(StandIn::GameServer) == Fault::Refuse;
}

// The window is counted from the present at each call, so every configured level is open whenever
// it is asked for. On day 10 it runs from day 9 to day 17. Level 12 gets the board "12
// LeaderBoard".
std::vector<TessikComicsSeverData> Schedule()
{
    const DateTime today = Calendar::Now();
    std::vector<TessikComicsSeverData> schedule;
    for (const ChallengeLevelGroupConfig& group : Game::Config->Get<ChallengeLevelDatabase>()->Values) {
        for (const ChallengeLevelData& level : group.LevelDatas) {
            schedule.push_back({.LevelID = std::to_string(level.LevelConfig.Id),
                                .ComicsType = EnumName(group.LevelStyle),
                                .LeaderBoardName = fmt::format("{} LeaderBoard", level.LevelConfig.Id),
                                .StartTime = today.AddDays(-1).ToString(ServerDatePattern),
                                .EndTime = today.AddDays(ChallengeDaysAhead).ToString(ServerDatePattern)});
        }
    }
    return schedule;
}

// Three boards are fixed and have no times. Each challenge level adds one whose type is the name
// of its group's style, and Record uses that type to choose which scores are better.
std::vector<LeaderBoardType> Boards()
{
    std::vector<LeaderBoardType> boards{{LeaderBoards::HonorBoard, "HonorLevel"},
                                        {LeaderBoards::ProgressBoard, "LevelProgress"},
                                        {LeaderBoards::UpgradeBoard, "Upgrade"}};
    for (const TessikComicsSeverData& challenge : Schedule())
        boards.push_back({challenge.LeaderBoardName, challenge.ComicsType, challenge.StartTime, challenge.EndTime});
    return boards;
}

// Status 0 is accepted, 1 means that another player has the name, and 2 covers missing fields, a
// set refusal and a failed save. A player may send the same name again, for instance to change the
// avatar, because the own entry is skipped in the search. The profile is replaced as a whole.
std::string ModifyName(const HttpRequest& request)
{
    constexpr const char* accepted = R"({"status":0})";
    constexpr const char* taken = R"({"status":1})";
    constexpr const char* refused = R"({"status":2})";

    const std::string playerId = request.Field("playerId");
    const Profile profile{request.Field("playerName"), request.Field("avatar"), request.Field("title")};
    if (playerId.empty() || profile.Name.empty() || IsRefusing())
        return refused;
    LocalState<Records> records;
    for (const auto& [otherId, other] : records.Profiles) {
        if (otherId != playerId && other.Name == profile.Name)
            return taken;
    }
    records.Profiles[playerId] = profile;
    return records.Save() ? accepted : refused;
}

// Keeps each player's best: the shortest time on a timed challenge's board, and the highest score on any other.
bool Record(const LeaderBoardUploadData& upload)
{
    // Kept in a variable because the iterator found below points into it.
    const std::vector<LeaderBoardType> boards = Boards();
    const auto board = std::ranges::find(boards, upload.LeaderBoardName, &LeaderBoardType::Name);
    const std::optional<int64_t> score = ParseInteger<int64_t>(upload.Score);
    if (board == boards.end() || !score || upload.PlayerId.empty() || IsRefusing())
        return false;
    // Strict in both directions, so an equal score is not an improvement.
    const auto isBetter = [&](int64_t one, int64_t other) {
        return board->Type == "Normal" ? one < other : one > other;
    };

    LocalState<Records> records;
    std::vector<Entry>& entries = records.Boards[board->Name];
    if (const auto own = std::ranges::find(entries, upload.PlayerId, &Entry::PlayerId); own != entries.end()) {
        // A score that does not beat the player's own changes nothing but still counts as a
        // success.
        if (!isBetter(*score, own->Score))
            return true;
        // The old entry goes before the place of the new one is sought, so the player stays on the
        // board once.
        entries.erase(own);
    }
    // Finds the first entry that the new score beats, which puts it behind its equals. With 90,
    // 70, 70 and 50 on a board where high scores win, a new 70 goes in before the 50 and ranks
    // fourth.
    entries.insert(std::ranges::upper_bound(entries, *score, isBetter, &Entry::Score),
                   {upload.PlayerId, *score, upload.BattleConfig});
    return records.Save();
}

// The stored order is already the ranking, so nothing is sorted here. A player who has a score but
// never sent a profile appears with the defaults: an empty name and the title "null".
std::vector<LeaderBoardItemData> Ranking(const std::string& boardName)
{
    LocalState<Records> records;
    std::vector<LeaderBoardItemData> ranking;
    for (const Entry& entry : records.Boards[boardName]) {
        const Profile& profile = records.Profiles[entry.PlayerId];
        ranking.push_back({entry.PlayerId, profile.Name, profile.Title, std::to_string(entry.Score)});
    }
    return ranking;
}

std::optional<std::string> Detail(const std::string& boardName, const std::string& playerId)
{
    LocalState<Records> records;
    const std::vector<Entry>& entries = records.Boards[boardName];
    const auto entry = std::ranges::find(entries, playerId, &Entry::PlayerId);
    if (entry == entries.end())
        return std::nullopt;
    // The loadout is turned into JSON first and then put into the message as a text, so a reader
    // has to parse twice.
    return Utility::Json::ToJson(
        LeaderBoardPlayerDetailDataMsg{records.Profiles[playerId].Avatar, Utility::Json::ToJson(entry->Loadout)});
}

} // namespace

// Gives nothing for an unknown function, and also when getDetailInfo finds no entry for the
// player.
std::optional<std::string> Call(const std::string& function, const HttpRequest& request)
{
    const BuildConfiguration& build = BuildConfiguration::Instance();
    // A set refusal raises the major version by one: a build with major version 3 is told "4.0.0",
    // and so looks out of date.
    if (function == "getMinimumVersionCode" || function == "getTheLatestVersionCode")
        return IsRefusing() ? fmt::format("{}.0.0", build.MajorVer + 1) : build.VersionCode();
    // There is no store page to send anyone to.
    if (function == "getUpdateUrl")
        return "";
    // Gives the text back unchanged, whatever it holds.
    if (function == "validate")
        return request.Field("string");
    if (function == "modifyName")
        return ModifyName(request);
    if (function == "getTessikComics")
        return Utility::Json::ToJson(Schedule());
    if (function == "getLeaderBoardType")
        return Utility::Json::ToJson(Boards());
    if (function == "getLeaderBoardInfo")
        return Utility::Json::ToJson(Ranking(request.Field("leaderBoardName")));
    if (function == "getDetailInfo")
        return Detail(request.Field("leaderBoardName"), request.Field("playerId"));
    if (function == "uploadData")
        return Record(Utility::Json::ToObject<LeaderBoardUploadData>(request.Field("uploadData"))) ? "ok" : "refused";
    return std::nullopt;
}

} // namespace Gloamrun::LocalGameServer
