/*
 * Spends the player's soul fragments, first to open characters one after another, then on their
 * awards. Each character has her own count, which pays for both. OpenNext leaves its checks to
 * CanOpenNext, and AddPoint reaches the stored record through GetProgress.
 */
#include "meta/base/research/SoulResearch.h"

#include "config/ConfigComponent.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun::SoulResearch {

const SoulFragmentConfig* FindConfig(DrawIdeaPerson person)
{
    return Game::Config->Get<SoulFragmentDatabase>()->SoulFragmentLibrary.Find(person);
}

int GetFragments(DrawIdeaPerson person)
{
    return UserData::Instance().DrawIdeaFragments.GetOr(person);
}

bool IsOpen(DrawIdeaPerson person)
{
    const SoulResearchData* research = UserData::Instance().SoulResearchs.Find(person);
    return research && research->IsUnLock;
}

bool CanOpenNext()
{
    const DrawIdeaPerson person = UserData::Instance().CurrentUnLockDrawPerson;
    // Contains looks for the research record without creating one; a character who has none cannot
    // be opened.
    return UserData::Instance().SoulResearchs.Contains(person) && !IsOpen(person) &&
           GetFragments(person) >= FragmentsToOpen;
}

bool OpenNext()
{
    if (!CanOpenNext())
        return false;
    UserData& player = UserData::Instance();
    const DrawIdeaPerson person = player.CurrentUnLockDrawPerson;
    // With 7 fragments, 2 remain and can go towards her awards.
    player.DrawIdeaFragments[person] -= FragmentsToOpen;
    player.SoulResearchs[person].IsUnLock = true;
    player.CurrentUnLockDrawPerson = static_cast<DrawIdeaPerson>(static_cast<int>(person) + 1);
    return true;
}

std::vector<ResearchData>& GetProgress(DrawIdeaPerson person)
{
    std::vector<ResearchData>& progress = UserData::Instance().SoulResearchs[person].researchDatas;
    // Resizing keeps the stored entries at the front and adds blank ones for further awards. It
    // can move the entries, so references to them from an earlier call must not be kept.
    if (const SoulFragmentConfig* config = FindConfig(person))
        progress.resize(config->SoulAwards.size());
    return progress;
}

Outcome AddPoint(DrawIdeaPerson person, int awardIndex)
{
    ResearchData& research = GetProgress(person).at(awardIndex);
    if (research.IsUnLock || GetFragments(person) < 1)
        return Outcome::Refused;
    --UserData::Instance().DrawIdeaFragments[person];
    // The 299th point still advances; the 300th fails this test and goes on to the award. The flag
    // set there makes later calls return Refused.
    if (++research.ResearchValue < PointsPerAward)
        return Outcome::Advanced;
    research.IsUnLock = true;
    FindConfig(person)->SoulAwards[awardIndex].Award.Grant();
    return Outcome::Awarded;
}

} // namespace Gloamrun::SoulResearch
