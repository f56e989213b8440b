/*
 * Shows the player's profile with a list of boards, and a second page with the ranks of the board
 * that was tapped. Each page sends its request to the server and draws the answer in a callback,
 * after the functions of LeaderBoardAnswers have turned the text into records. Each page also
 * numbers its requests in m_Build, so an answer that has been overtaken is dropped. A failed
 * request is logged and then drawn like an empty answer.
 */
#include "meta/phone/LeaderBoardPanel.h"

#include "config/NumericalSetup.h"
#include "engine/net/Http.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/Log.h"
#include "framework/utility/Json.h"
#include "online/LeaderBoards.h"
#include "online/ServerComponent.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/LeaderBoardItems.h"
#include "ui/items/Avatar.h"

namespace Gloamrun {

REGISTER_TYPES(LeaderBoardContentPanel, LeaderBoardPanel);

namespace LeaderBoardAnswers {

namespace {

// An empty text gives an empty list without a warning, which is how a request that failed, and was
// logged already, passes through. `what` just names the request in the log.
template <class Record>
std::vector<Record> ReadList(const std::string& answer, const char* what)
{
    if (answer.empty())
        return {};
    try {
        return Utility::Json::ToObject<std::vector<Record>>(answer);
    } catch (const std::exception& error) {
        Log::Warning("The answer of {} cannot be read: {}", what, error.what());
        return {};
    }
}

} // namespace

std::vector<LeaderBoardType> ReadBoards(const std::string& answer)
{
    std::vector<LeaderBoardType> boards = ReadList<LeaderBoardType>(answer, "getLeaderBoardType");
    // Done before the rows are made, so the index that a row receives follows this order and not
    // the server's.
    LeaderBoards::MoveExpiredToEnd(boards);
    return boards;
}

std::vector<LeaderBoardItemData> ReadRanks(const std::string& answer)
{
    return ReadList<LeaderBoardItemData>(answer, "getLeaderBoardInfo");
}

int FindOwnRank(const std::vector<LeaderBoardItemData>& ranks, const std::string& playerId)
{
    // Goes backwards, so for the ids a, b, a the player a is found at 2. The index is signed
    // because it has to reach -1 to end the loop.
    for (int rank = static_cast<int>(ranks.size()) - 1; rank >= 0; --rank) {
        if (ranks[static_cast<size_t>(rank)].PlayerId == playerId)
            return rank;
    }
    return -1;
}

LeaderBoardItemData LocalEntry(const LeaderBoardType& board)
{
    const UserData& player = UserData::Instance();
    // Scores are stored under the board's name. The localized text stands in only when nothing is
    // stored: a stored but empty value stays empty.
    const AnalyzeStringValue* stored = player.AnalyzeData.StringValue.Find(board.Name);
    std::string score = stored ? stored->Value : std::string();
    if (!stored)
        score = Localize("[LeaderBoardContentPanel.21efd88b67a39834582ad99aabb9dc60]");
    return {player.PlayerId, player.PlayerName, Utility::Json::ToJson(player.UserTitle), score};
}

} // namespace LeaderBoardAnswers

void LeaderBoardContentPanel::Init(const LeaderBoardType& board)
{
    // Leaving clears the page too, so an answer that is still under way cannot fill it while it is
    // hidden.
    BindButton(Return, AudioEnum::UISound_OpenTrend, {this, [this] {
                                                          Object().SetActive(false);
                                                          Clear();
                                                      }});
    // Has to come before m_Build is read below. The other way round, the request would carry an
    // old number and its own answer would be dropped.
    Clear();
    LeaderBoardItem->Require<Gloamrun::LeaderBoardItem>().Init(board, 0, {});
    // The board's own row serves as a heading here: it gets an empty callback and cannot be
    // tapped.
    LeaderBoardItem->Require<Button>().SetInteractable(false);
    // Hidden until the ranks arrive, so the entry from the board before does not show under the
    // new heading.
    Self->SetActive(false);
    const int build = m_Build;
    // The handler keeps copies of the number and the board, since the reference given to Init may
    // no longer hold when the answer comes.
    Game::Server->Post("getLeaderBoardInfo", {{.Name = "leaderBoardName", .Value = board.Name}})
        .OnComplete({this, [this, build, board](const HttpResponse& answer) {
                         // The first Init takes number 1 and a second one takes 2, so a late
                         // answer to the first compares 1 with 2 and stops here.
                         if (build != m_Build)
                             return;
                         if (answer.Failed())
                             Log::Warning("getLeaderBoardInfo: {}", answer.Error);
                         // ShowRanks runs after a failure too, so the player's own entry still
                         // appears, above no ranks at all.
                         ShowRanks(board, answer.Failed() ? std::string() : answer.Body);
                     }});
}

void LeaderBoardContentPanel::ShowRanks(const LeaderBoardType& board, const std::string& answer)
{
    Log::Info(answer);
    const std::vector<LeaderBoardItemData> ranks = LeaderBoardAnswers::ReadRanks(answer);
    SceneObject& list = ScrollRect->Content->Object();
    // The place in the answer is the rank, counted from 0.
    for (size_t rank = 0; rank < ranks.size(); ++rank)
        Instantiate(LeaderBoardSubItem.Address, &list)
            ->Require<Gloamrun::LeaderBoardSubItem>()
            .UpdateData(ranks[rank], static_cast<int>(rank), board);
    // A player without a rank gets an entry from local data, drawn with rank -1 and with its
    // button switched off.
    const int own = LeaderBoardAnswers::FindOwnRank(ranks, UserData::Instance().PlayerId);
    const LeaderBoardItemData self = own >= 0 ? ranks[static_cast<size_t>(own)] : LeaderBoardAnswers::LocalEntry(board);
    Self->Require<Gloamrun::LeaderBoardSubItem>().UpdateData(self, own, board);
    Self->Require<Button>().SetInteractable(own >= 0);
    Self->SetActive(true);
}

void LeaderBoardContentPanel::Clear()
{
    // Makes every answer that is still under way out of date, besides removing the rows.
    ++m_Build;
    ScrollRect->Content->Object().DestroyChildren();
}

void LeaderBoardPanel::Show()
{
    ApplicationBasePanel::Show();
    const UserData& player = UserData::Instance();
    AvatarUIObject->Require<Avatar>().Init(player.AvatarData);
    NameText->SetText(LeaderBoardSubItem::DisplayName(player.PlayerName));
    TitleText->SetText(player.UserTitle.GetValue());
    const NumericalSetup::HonorLevel honor =
        NumericalSetup::GetHonorLevel(player.AnalyzeData.GetInt(AnalyzeData::HonorKey));
    HonorLevelText->SetText(
        Localize("[LeaderBoardPanel.6aac234d9dee94ebe857816331d21ed1]", honor.Level, honor.Exp, honor.NeededExp));
    // When the panel is shown again before the answer is in, only the latest request is drawn.
    const int build = ++m_Build;
    Game::Server->Get("getLeaderBoardType").OnComplete({this, [this, build](const HttpResponse& answer) {
                                                            if (build != m_Build)
                                                                return;
                                                            if (answer.Failed())
                                                                Log::Warning("getLeaderBoardType: {}", answer.Error);
                                                            ShowBoards(answer.Failed() ? std::string() : answer.Body);
                                                        }});
}

void LeaderBoardPanel::ShowBoards(const std::string& answer)
{
    Log::Info(answer);
    // Rows from an earlier Show go only now, so they stay visible while the new answer is awaited.
    ScrollRect->Content->Object().DestroyChildren();
    const std::vector<LeaderBoardType> boards = LeaderBoardAnswers::ReadBoards(answer);
    SceneObject& list = ScrollRect->Content->Object();
    for (size_t index = 0; index < boards.size(); ++index) {
        const LeaderBoardType& board = boards[index];
        Log::Info("{} {} {} {}", board.Name, board.Type, board.StartTime, board.EndTime);
        Instantiate(LeaderBoardItem.Address, &list)
            ->Require<Gloamrun::LeaderBoardItem>()
            .Init(board, static_cast<int>(index), {this, [this](const LeaderBoardType& tapped) {
                                                       LeaderBoardContentPanel->Object().SetActive(true);
                                                       LeaderBoardContentPanel->Init(tapped);
                                                   }});
    }
}

void LeaderBoardPanel::OnDispose()
{
    // The two pages count separately: this drops a late list of boards, and Clear does the same
    // for the ranks.
    ++m_Build;
    LeaderBoardContentPanel->Clear();
}

} // namespace Gloamrun
