#pragma once

#include "config/ChallengeLevelStyle.h"
#include "player/phone/TessikComics.h"

namespace Gloamrun {

struct LevelDataConfig;

// One run of a challenge, from its start to its record. The level's callbacks come
// after the phone has closed, so the challenge in focus is kept here rather than on the page.
namespace ChallengeRun {

inline constexpr int NormalEnergyBudget = 300;

// The challenge that the comic page last showed.
inline int s_NowFocusLevelId = 0;
inline ChallengeLevelStyle s_Style{};

// Leaves the base and the phone and starts the level with the style's set-up and records.
void Start(const LevelDataConfig& level);

void LevelLoadComplete();
void LevelComplete();
void LevelFailed();

// Each gives whether the best result improved. A timed best is in milliseconds, rounded half to even; an endless run's
// progress returns to 0 in any case.
bool CheckNeedUpdateNormalLeaderBoard(ChallengeLevelState& state, float levelSeconds);
bool CheckNeedUpdateEndlessLeaderBoard(ChallengeLevelState& state);

} // namespace ChallengeRun
} // namespace Gloamrun
