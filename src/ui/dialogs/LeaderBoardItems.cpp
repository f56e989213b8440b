/*
 * Fills two kinds of leaderboard row: a board in the list of boards, and a player in one board's
 * ranking. The board row takes its look from its expiry and place, and hands its board to a
 * callback on a tap. The player row keeps the rank and board it was given, because a tap posts
 * "getDetailInfo" and the answer is completed with them before the detail dialog opens.
 */
#include "ui/dialogs/LeaderBoardItems.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Atlas.h"
#include "framework/core/Log.h"
#include "framework/utility/Json.h"
#include "game/CenterControlComponent.h"
#include "game/ResourceComponent.h"
#include "meta/phone/SmartPhoneWindow.h"
#include "online/LeaderBoards.h"
#include "online/ServerComponent.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/LeaderBoardPlayerDetailDialog.h"

namespace Gloamrun {

REGISTER_TYPES(LeaderBoardItem, LeaderBoardSubItem);

namespace {

constexpr Color ExpiredShadow = Color::FromBytes(176, 177, 172, 255);
constexpr Color EvenShadow = Color::FromBytes(156, 106, 117, 255);
constexpr Color OddShadow = Color::FromBytes(140, 157, 187, 255);
constexpr int MedalRanks = 3;

Asset<Sprite> PhoneSprite(const std::string& name)
{
    return Game::Resource->SmartPhoneSpriteAtlas->Find(name);
}

} // namespace

std::optional<UserTitle> ReadTitle(const std::string& json)
{
    try {
        // JSON null parses without an exception, so it is caught here, before the conversion to a
        // title.
        if (Json::Parse(json).IsNull())
            return std::nullopt;
        return Utility::Json::ToObject<UserTitle>(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string TitleText(const std::optional<UserTitle>& title)
{
    return title ? title->GetValue() : std::string();
}

void LeaderBoardItem::Refresh()
{
    Name->SetText(LeaderBoards::GetLeaderBoardTypeName(Value));
    // Both ends must be set for the dates to be shown. With NoLimit at either end the row shows a
    // localized text instead.
    const bool isLimited = Value.StartTime != LeaderBoardType::NoLimit && Value.EndTime != LeaderBoardType::NoLimit;
    DateTime->SetRichText(false);
    DateTime->SetText(isLimited ? Format("<{0}-{1}>", Value.StartTime, Value.EndTime)
                                : Localize("[LeaderBoardItem.249cc6e8e78fd9ad270e471f4d128098]"));
    const bool isExpired = Value.IsExpired();
    Status->SetText(Localize(isExpired ? "[LeaderBoardItem.047fab657c6f6f440a9074cd030e882c]"
                                       : "[LeaderBoardItem.fb852fc6cce168301447d1baff276dc5]"));
    Tag->SetSprite(PhoneSprite(isExpired ? "icon_ranking_end" : "icon_ranking_progress"));
}

void LeaderBoardItem::Init(LeaderBoardType board, int index, Callback<const LeaderBoardType&> onTap)
{
    // The board is moved away here, so everything below reads it from Value.
    Init(std::move(board));
    const bool isExpired = Value.IsExpired();
    // An expired board has look 3 wherever it stands. Running boards alternate: index 0 gets look
    // 1, index 1 look 2, index 2 look 1 again. The shadow colour below follows the same rule and
    // must change with it.
    const int look = isExpired ? 3 : index % 2 == 0 ? 1 : 2;
    Object().Require<Image>().LoadSprite("Phone/smartphone_ranking_rankMessage" + std::to_string(look));
    Name->SetShadowColor(isExpired ? ExpiredShadow : index % 2 == 0 ? EvenShadow : OddShadow);
    Object().Require<Button>().OnClick.Set(this, [this, onTap] {
        onTap(Value);
        PlayUISound(AudioEnum::UISound_TapPhone);
    });
}

std::string LeaderBoardSubItem::Shorten(const std::string& name, size_t characters)
{
    return Utf8::Left(name, characters);
}

std::string LeaderBoardSubItem::DisplayName(const std::string& name)
{
    return name.empty() ? Localize("[LeaderBoardSubItem.Nameless]") : name;
}

void LeaderBoardSubItem::UpdateData(LeaderBoardItemData player, int rank, LeaderBoardType board)
{
    UpdateData(std::move(player));
    m_Rank = rank;
    m_Board = std::move(board);

    RankImg->SetSprite(PhoneSprite(LeaderBoards::GetLeaderBoardRankSpriteName(rank)));
    RankImg->SetNativeSize();
    // Ranks count from 0 but are shown from 1: rank 3 reads "4". Ranks 0 to 2 get a text too,
    // which stays hidden behind their medals.
    RankText->SetText(rank == -1 ? Localize("[LeaderBoardSubItem.9fd1a9eb832faac2bc88b9a7829bf8f8]")
                                 : std::to_string(rank + 1));
    // The three medals carry their number; a second one under them would only repeat it.
    SetShown(RankText, rank < 0 || rank >= MedalRanks);
    // Names come from other players: plain text, never markup.
    NameText->SetRichText(false);
    NameText->SetText(Shorten(DisplayName(Value.Name), LongestName));
    // The namespace is needed because the label member of the same name hides the free function.
    TitleText->SetText(Gloamrun::TitleText(ReadTitle(Value.Title)));
    ScoreText->SetText(LeaderBoards::GetLeaderBoardRankScore(m_Board.Type, Value.Score));

    Button& button = Object().Require<Button>();
    // A row can be filled more than once. Without the clearing, each ranked update would add
    // another request to a tap, and a row that became unranked would still ask for details.
    button.OnClick.Clear();
    if (rank != -1)
        button.OnClick.Add(this, &LeaderBoardSubItem::AskDetails);
}

void LeaderBoardSubItem::AskDetails()
{
    const HttpForm form{{"leaderBoardName", m_Board.Name}, {"playerId", Value.PlayerId}};
    Game::Server->Post("getDetailInfo", form)
        .OnComplete({this, [this](const HttpResponse& response) {
                         Log::Info("getDetailInfo {}", response.Failed() ? response.Error : response.Body);
                         std::optional<LeaderBoardPlayerDetailData> detail =
                             response.Failed() ? std::nullopt : LeaderBoardPlayerDetailData::Read(response.Body);
                         // A failed request and an unreadable body both end here, with no dialog.
                         if (!detail)
                             return;
                         // Read fills in just the avatar and the battle setup. The rest comes from
                         // this row.
                         detail->Rank = m_Rank;
                         detail->PlayerName = Value.Name;
                         detail->Title = ReadTitle(Value.Title);
                         detail->Type = m_Board.Type;
                         detail->LeaderBoardName = LeaderBoards::GetLeaderBoardTypeName(m_Board);
                         detail->Score = Value.Score;
                         if (const Handle<SmartPhoneWindow>& phone = Game::CenterControl->SmartPhoneWindow)
                             Dialog::OpenDialogUnder<LeaderBoardPlayerDetailDialog>(*phone->LauncherRoot, *detail);
                         else
                             Dialog::OpenDialog<LeaderBoardPlayerDetailDialog>(*detail);
                     }});
}

} // namespace Gloamrun
