#pragma once

#include "online/ServerRecords.h"
#include "player/Profile.h"
#include "ui/core/UIObject.h"

#include <optional>

namespace Gloamrun {

// Reading what other players sent: a title that is no `UserTitle` in JSON reads as none, and so does JSON null.
std::optional<UserTitle> ReadTitle(const std::string& json);
// The words of a title, or nothing.
std::string TitleText(const std::optional<UserTitle>& title);

// One board in the list of boards: its name, its days and whether it still runs.
class LeaderBoardItem : public UIObject<LeaderBoardType> {
public:
    Handle<Image> Tag;
    Handle<Label> Status;
    Handle<Label> Name;
    Handle<Label> DateTime;
    FIELDS(Tag, Status, Name, DateTime)

    using UIObject::Init;
    // In the list: its background goes by its place, and a tap hands the board to `onTap`.
    void Init(LeaderBoardType board, int index, Callback<const LeaderBoardType&> onTap);

    void Refresh() override;
};

// One player's row in a board's ranking. A ranked row opens the player's details.
class LeaderBoardSubItem : public UIObject<LeaderBoardItemData> {
public:
    static constexpr size_t LongestName = 14;

    Handle<Image> RankImg;
    Handle<Label> RankText;
    Handle<Label> NameText;
    Handle<Label> TitleText;
    Handle<Label> ScoreText;
    FIELDS(RankImg, RankText, NameText, TitleText, ScoreText)

    using UIObject::UpdateData;
    // The rank counts from 0; -1 is the player's own row without a rank.
    void UpdateData(LeaderBoardItemData player, int rank, LeaderBoardType board);

    // The first characters of a name, never cutting one in two.
    static std::string Shorten(const std::string& name, size_t characters);
    // A player who never chose a name is still someone on the board.
    static std::string DisplayName(const std::string& name);

private:
    void AskDetails();

    int m_Rank = -1;
    LeaderBoardType m_Board;
};

} // namespace Gloamrun
