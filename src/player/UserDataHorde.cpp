// The player's zombie kinds, their teams and the skins of all units.

#include "config/ConfigComponent.h"
#include "config/units/UnitSkinDatabase.h"
#include "engine/core/Lists.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

constexpr int HonorForZombieKind = 3;
// Stands for both a missing skin id and a missing position in the list of owned skins.
constexpr int NoSkin = -1;

const UnitSkinDatabase& Skins()
{
    return *Game::Config->Get<UnitSkinDatabase>();
}

// Can be run again on a player's existing skins: it only adds what is absent, so skins and units
// that are new in the configuration come in and nothing owned is lost.
void AddFreeSkins(OrderedMap<int, UnitSkinData>& owned, const std::vector<UnitSkinDataConfig>& kinds)
{
    for (const UnitSkinDataConfig& kind : kinds) {
        // Must be asked before the next line, because operator[] creates the entry and the unit
        // would then never look new.
        const bool isNewKind = !owned.Contains(kind.UnitId);
        UnitSkinData& skins = owned[kind.UnitId];
        for (const UnitSkinSpriteConfig& skin : kind.UnitSkinSpriteConfigs) {
            if (skin.SkinGetStyle == SkinGetStyle::InitGet)
                AddIfAbsent(skins.UnLockSkinList, skin.SKinId);
        }
        // Only a new unit is dressed here, so a later run keeps the player's choice. With free
        // skins 4 and 7 it wears 4 at index 0; with none, both fields are NoSkin.
        if (isNewKind) {
            skins.UsingSkinId = skins.UnLockSkinList.empty() ? NoSkin : skins.UnLockSkinList.front();
            skins.UsingSkinIndex = skins.UnLockSkinList.empty() ? NoSkin : 0;
        }
    }
}

const UnitSkinSpriteConfig* FindSkin(int unitId, int skinId)
{
    const UnitSkinDataConfig* kind = Skins().FindUnitSkin(unitId);
    return kind ? kind->FindSkinSpriteConfig(skinId) : nullptr;
}

// Null when the player has no skin data for the unit, and also when the worn id, such as NoSkin,
// is not found in the configuration.
const UnitSkinSpriteConfig* FindWornSkin(const OrderedMap<int, UnitSkinData>& owned, int unitId)
{
    const UnitSkinData* skins = owned.Find(unitId);
    return skins ? FindSkin(unitId, skins->UsingSkinId) : nullptr;
}

Asset<Sprite> PortraitOf(const UnitSkinSpriteConfig* skin)
{
    return skin && !skin->UnitSprites.empty() ? skin->UnitSprites.front() : nullptr;
}

} // namespace

// True only for a kind that was not there yet, so the event and the honor come once for each kind.
bool UserData::UnlockZombie(int unitId)
{
    if (!ZombieDetailDic.Add(unitId, {.Id = unitId}))
        return false;
    AnalyzeData.EventKey("UnlockZombie", 1);
    AnalyzeData.AddHonor(HonorForZombieKind);
    return true;
}

bool UserData::HasUnlockZombie(int unitId) const
{
    return ZombieDetailDic.Contains(unitId);
}

ZombieDetailData* UserData::GetZombieDetailData(int unitId)
{
    return ZombieDetailDic.Find(unitId);
}

// Works on a kind that was never unlocked too: operator[] creates it, without the honor of
// UnlockZombie, and the id is filled in for that case. Experience beyond the level is not carried
// over.
void UserData::UpgradeZombie(int unitId)
{
    ZombieDetailData& kind = ZombieDetailDic[unitId];
    kind.Id = unitId;
    ++kind.Level;
    kind.CurrentExp = 0;
}

// Corrects an index outside the list to 0 and stores the correction. There must be at least one
// team, since index 0 is then read as well.
Team& UserData::GetSelectTeam()
{
    if (SelectTeamIndex < 0 || SelectTeamIndex >= std::ssize(Teams))
        SelectTeamIndex = 0;
    return Teams.at(SelectTeamIndex);
}

void UserData::IncrementalUpdateSkinData()
{
    AddFreeSkins(ZombiesSkinDataDic, Skins().ZombieUnitSkinDataConfigs);
    AddFreeSkins(HumansSkinDataDic, Skins().HumanUnitSkinDataConfigs);
}

UnitSkinData* UserData::GetZombieSkinData(int unitId)
{
    return ZombiesSkinDataDic.Find(unitId);
}

UnitSkinData* UserData::GetHumanSkinData(int unitId)
{
    return HumansSkinDataDic.Find(unitId);
}

bool UserData::IsZombieSkinUnLock(int unitId, int skinId) const
{
    const UnitSkinData* skins = ZombiesSkinDataDic.Find(unitId);
    return skins && Contains(skins->UnLockSkinList, skinId);
}

// Does nothing for a unit without skin data. A new skin is sorted into place: adding 3 to 1 and 5
// gives 1, 3, 5.
void UserData::UnLockZombieSkin(int unitId, int skinId)
{
    UnitSkinData* skins = GetZombieSkinData(unitId);
    if (skins && AddIfAbsent(skins->UnLockSkinList, skinId))
        std::ranges::sort(skins->UnLockSkinList);
}

// Unlocks the skins that the kind's level has reached. At level 3, absent UnLockGet skins with an
// UnLockLevel of 1 to 3 qualify, and one of 4 waits.
std::vector<int> UserData::CheckZombieHasSkinCanUnLock(int unitId)
{
    const UnitSkinDataConfig* kind = Skins().FindUnitSkin(unitId);
    if (!kind)
        return {};
    std::vector<int> unlocked;
    for (const UnitSkinSpriteConfig& skin : kind->UnitSkinSpriteConfigs) {
        // The level is read last, so the kind has to be in ZombieDetailDic only when it still
        // lacks a skin of this style.
        if (skin.SkinGetStyle == SkinGetStyle::UnLockGet && !IsZombieSkinUnLock(unitId, skin.SKinId) &&
            skin.UnLockLevel <= ZombieDetailDic.At(unitId).Level) {
            UnLockZombieSkin(unitId, skin.SKinId);
            unlocked.push_back(skin.SKinId);
        }
    }
    return unlocked;
}

const UnitSkinSpriteConfig* UserData::GetZombieSkinSpriteConfig(int unitId) const
{
    return FindWornSkin(ZombiesSkinDataDic, unitId);
}

const UnitSkinSpriteConfig* UserData::GetHumanSkinSpriteConfig(int unitId) const
{
    return FindWornSkin(HumansSkinDataDic, unitId);
}

Asset<Sprite> UserData::GetZombieUsingSkinSprite(int unitId) const
{
    return PortraitOf(GetZombieSkinSpriteConfig(unitId));
}

// Looks in the configuration alone, so it also gives the picture of a skin that the player does
// not own.
Asset<Sprite> UserData::GetSkinSpriteForDatabase(int unitId, int skinId)
{
    return PortraitOf(FindSkin(unitId, skinId));
}

} // namespace Gloamrun
