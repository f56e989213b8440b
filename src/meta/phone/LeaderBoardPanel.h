#pragma once

#include "online/ServerRecords.h"
#include "player/world/UserWorld.h"
#include "ui/core/ApplicationPanel.h"

namespace Gloamrun {

class AvatarUIObject;

// What the server's answers give the pages, read so that nothing in them can harm: an unreadable answer is logged
// and gives no entries.
namespace LeaderBoardAnswers {
std::vector<LeaderBoardType> ReadBoards(const std::string& answer);
std::vector<LeaderBoardItemData> ReadRanks(const std::string& answer);
// The index of the player's own entry, the last one with the id; -1 without one.
int FindOwnRank(const std::vector<LeaderBoardItemData>& ranks, const std::string& playerId);
// The player's own entry when the board does not rank the player.
LeaderBoardItemData LocalEntry(const LeaderBoardType& board);
} // namespace LeaderBoardAnswers

// The page of one board: its ranks and the player's own entry.
class LeaderBoardContentPanel : public Component {
public:
    Handle<SceneObject> LeaderBoardItem;
    Handle<SceneObject> Self;
    AssetRef<Template> LeaderBoardSubItem;
    Handle<ScrollView> ScrollRect;
    Handle<Button> Return;
    FIELDS(LeaderBoardItem, Self, LeaderBoardSubItem, ScrollRect, Return)

    void Init(const LeaderBoardType& board);
    void Clear();

private:
    void ShowRanks(const LeaderBoardType& board, const std::string& answer);

    // Answers and rows of an earlier board are dropped.
    int m_Build = 0;
};

// The leaderboard app: the player's profile and the boards that the server announces.
class LeaderBoardPanel : public ApplicationPanel<LeaderBoard> {
public:
    AssetRef<Template> LeaderBoardItem;
    Handle<ScrollView> ScrollRect;
    Handle<Gloamrun::LeaderBoardContentPanel> LeaderBoardContentPanel;
    Handle<SceneObject> AvatarUIObject;
    Handle<Label> NameText;
    Handle<Label> TitleText;
    Handle<Label> HonorLevelText;
    FIELDS(LeaderBoardItem, ScrollRect, LeaderBoardContentPanel, AvatarUIObject, NameText, TitleText, HonorLevelText)

    void Show() override;

protected:
    void OnDispose() override;

private:
    void ShowBoards(const std::string& answer);

    int m_Build = 0;
};

} // namespace Gloamrun
