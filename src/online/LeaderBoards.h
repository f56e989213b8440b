#pragma once

#include "online/ServerRecords.h"

// Sends scores to the boards, and words what the boards show.
namespace Gloamrun::LeaderBoards {

inline constexpr const char* HonorBoard = "HonorLevel LeaderBoard";
inline constexpr const char* ProgressBoard = "LevelProgress LeaderBoard";
inline constexpr const char* UpgradeBoard = "Upgrade LeaderBoard";

// Sends the score with the player's loadout and remembers it under the board's name, whether or not it arrives.
// `PlayerEvents::ScoreReached` leads here.
void UploadLeaderBoardData(const std::string& leaderBoardName, const std::string& score);

std::string GetLeaderBoardTypeName(const LeaderBoardType& board);
// The rank counts from 0; -1 is no rank.
std::string GetLeaderBoardRankSpriteName(int rank);
std::string GetLeaderBoardRankScore(const std::string& type, const std::string& score);

// Open boards keep their order, and the expired ones follow in reverse.
void MoveExpiredToEnd(std::vector<LeaderBoardType>& boards);

} // namespace Gloamrun::LeaderBoards
