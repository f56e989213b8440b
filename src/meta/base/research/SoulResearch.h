#pragma once

#include "config/base/SoulFragmentDatabase.h"
#include "player/BaseRecords.h"

// How soul fragments are spent: a few open a character, and each further one is a point towards one of her awards.
namespace Gloamrun::SoulResearch {

inline constexpr int FragmentsToOpen = 5;
inline constexpr int PointsPerAward = 300;

const SoulFragmentConfig* FindConfig(DrawIdeaPerson person);
int GetFragments(DrawIdeaPerson person);

// Characters open in the order of their enumeration.
bool IsOpen(DrawIdeaPerson person);
bool CanOpenNext();
bool OpenNext();

// One entry for each of her awards as they are configured now. The player must have an entry for her.
std::vector<ResearchData>& GetProgress(DrawIdeaPerson person);

enum class Outcome { Refused, Advanced, Awarded };
// Spends one fragment, and grants the award with its last point.
Outcome AddPoint(DrawIdeaPerson person, int awardIndex);

} // namespace Gloamrun::SoulResearch
