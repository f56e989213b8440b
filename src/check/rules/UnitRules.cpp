/*
 * Registers the content rules for units, their skins and their weapons. A rule takes a typed
 * database together with the place of its root, so that it can test the parsed values and report
 * against the field they came from. References are followed across databases: units to skins,
 * skins back to units, and records of other kinds to the units and weapons they name. Ids that the
 * code itself relies on are checked here too, since no field in the data would show that they are
 * needed.
 */
#include "check/References.h"
#include "config/Constant.h"
#include "config/units/UnitDatabase.h"
#include "config/units/UnitSkinDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "framework/audio/AudioEnum.h"

#include <utility>

namespace Gloamrun {

namespace {

// The prison's hero, what a flesh lump spawns, and the phantom's copy.
constexpr int UnitsNamedInCode[] = {Constant::DefaultZombieUnitId, 10007, 0, 55};
constexpr int MetalTorrentGunId = 49;
// A faster bullet can cross a unit between two frames.
constexpr float FastestBullet = 27;

// The list must not be empty, and its first entry is the base level. Starting the former level at
// -1 lets level 0 pass the ascending test. The exchange stores a level even when it fails, so an
// entry is compared with its direct predecessor: in 0, 5, 3, 4 only the 3 is reported. A
// SwitchUnitId of -1 means that the entry names no other unit.
void CheckLevelEntries(ContentCheck& check, const UnitDataConfig& unit, const Place& list)
{
    list.Expect(!unit.UpgradeConfigs.empty() && unit.UpgradeConfigs[0].Level == 0, "must begin at level 0");
    int formerLevel = -1;
    for (const auto& [entry, at] : Each(unit.UpgradeConfigs, list)) {
        at["Level"].Expect(entry.Level > std::exchange(formerLevel, entry.Level), "the levels must ascend");
        at["SpawnCount"].Expect(entry.SpawnCount > 0, "must be above 0");
        if (entry.SwitchUnitId != -1)
            ExpectZombie(check, entry.SwitchUnitId, at["SwitchUnitId"]);
    }
}

// An empty AudioAsset is allowed, but one that is given must parse as an AudioEnum name. The
// search for a skin record is the counterpart of the skins rule, which checks that a skin record's
// unit exists.
void CheckUnit(ContentCheck& check, const UnitDataConfig& unit, const Place& at)
{
    ExpectFields(at, {"Name", "Sprite"});
    at["Hp"].Expect(unit.Hp > 0, "must be above 0");
    at["AttackInterval"].Expect(unit.AttackInterval > 0, "must be above 0");
    at["AudioAsset"].Expect(unit.AudioAsset.empty() || ParseEnum<AudioEnum>(unit.AudioAsset).has_value(),
                            "there is no such sound");
    at["UnitId"].Expect(check.Get<UnitSkinDatabase>().FindUnitSkin(unit.UnitId), "the kind has no skin record");
    CheckLevelEntries(check, unit, at["UpgradeConfigs"]);
}

const ContentRule units([](ContentCheck& check) {
    const auto [units, root] = check.Database<UnitDatabase>();
    // One set of ids serves both lists, so a human and a zombie cannot share an id either.
    UniqueValues ids;
    const auto checkList = [&](const std::vector<UnitDataConfig>& list, const Place& place, bool areZombies) {
        for (const auto& [unit, at] : Each(list, place)) {
            ids.Add(unit.UnitId, at["UnitId"]);
            // Comparing the two truth values catches a mistake in both directions: 10007 among the
            // humans fails, and so does 55 among the zombies.
            at["UnitId"].Expect(IsZombieUnitId(unit.UnitId) == areZombies, "zombies alone have the ids from 10000");
            at["UnitType"].Expect((unit.UnitType == UnitType::Zombie) == areZombies, "does not fit this list");
            CheckUnit(check, unit, at);
        }
    };
    checkList(units.HumanUnitDataConfigs, root["HumanUnitDataConfigs"], false);
    checkList(units.ZombieUnitDataConfigs, root["ZombieUnitDataConfigs"], true);
    // These ids stand in no field, so a missing one is reported at the root of the database.
    for (const int unitId : UnitsNamedInCode)
        ExpectUnit(check, unitId, root);
    if (const UnitDataConfig* first = units.FindUnit(Constant::DefaultZombieUnitId))
        root.Expect(first->UpgradeKPara <= 1, "a new player's experience must be enough to raise the first zombie");
});

const ContentRule offspring([](ContentCheck& check) {
    for (const char* type : {"MixDataLogicVariable", "ZombieMotherLogicVariable", "ZombieNestLogicVariable"}) {
        check.ForEachOfType(type, [&](const Place& at) {
            ExpectZombie(check, IdAt(at["Value"]["ZombieId"]), at["Value"]["ZombieId"]);
        });
    }
});

// The comics app's heroes are the kinds marked as bosses.
const ContentRule heroes([](ContentCheck& check) {
    // The lookup gives null for an unknown BossId, which is therefore reported with the same
    // message as a unit that is not a boss.
    for (const char* type : {"RefreshTessikComicsHeroDeadStateEvent", "RefreshTessikComicsHeroUnLockStateEvent"}) {
        check.ForEachOfType(type, [&](const Place& at) {
            const UnitDataConfig* boss = check.Get<UnitDatabase>().FindUnit(IdAt(at["BossId"]));
            at["BossId"].Expect(boss && boss->IsBoss, "must be a kind marked IsBoss");
        });
    }
});

void CheckSkins(ContentCheck& check, const UnitSkinDataConfig& kind, const Place& list)
{
    const auto& skins = kind.UnitSkinSpriteConfigs;
    list.Expect(!skins.empty() && skins[0].SkinGetStyle == SkinGetStyle::InitGet, "the first skin must be InitGet");
    // The set is new for each call, so skin ids need to be unique only within one kind; two kinds
    // may both have a skin 0.
    UniqueValues ids;
    for (const auto& [skin, at] : Each(skins, list)) {
        ids.Add(skin.SKinId, at["SKinId"]);
        ExpectFields(at, {"UnitSprites", "SpriteSheetAnimator"});
        for (const auto& [name, nameAt] : Each(skin.SpriteSheetAnimator, at["SpriteSheetAnimator"]))
            ExpectAnimator(check, name, nameAt);
    }
}

const ContentRule skins([](ContentCheck& check) {
    const auto [skins, root] = check.Database<UnitSkinDatabase>();
    // Shared by the human and zombie lists, so that a unit has at most one skin record across
    // both.
    UniqueValues kinds;
    for (const auto& list : {Each(skins.HumanUnitSkinDataConfigs, root["HumanUnitSkinDataConfigs"]),
                             Each(skins.ZombieUnitSkinDataConfigs, root["ZombieUnitSkinDataConfigs"])}) {
        for (const auto& [kind, at] : list) {
            kinds.Add(kind.UnitId, at["UnitId"]);
            ExpectUnit(check, kind.UnitId, at["UnitId"]);
            CheckSkins(check, kind, at["UnitSkinSpriteConfigs"]);
        }
    }
});

void CheckGun(const WeaponDataConfig& gun, const Place& at)
{
    ExpectFields(at, {"BulletSprite", "MuzzleOffset", "OpenFireParticle"});
    ExpectAtLeast(1, at["BulletDataConfig"]["Detail"]);
    at["MaxMagazineBulletCount"].Expect(gun.MaxMagazineBulletCount > 0, "must be above 0");
    // Both limits are exclusive: 26.9 passes, while 0 and 27 fail.
    at["BulletSpeed"].Expect(gun.BulletSpeed > 0 && gun.BulletSpeed < FastestBullet,
                             fmt::format("must lie between 0 and {}", FastestBullet));
}

const ContentRule weapons([](ContentCheck& check) {
    const auto [weapons, root] = check.Database<WeaponDatabase>();
    for (const auto& [weapon, at] : Each(weapons.Configs, root["Configs"])) {
        // Compares addresses, not contents: looking up the record's own Id must lead back to this
        // very record. An Id that finds another record, or none, fails even if the two records are
        // otherwise equal.
        at["Id"].Expect(weapons.FindWeapon(weapon.Id) == &weapon, "must be the position in the list");
        ExpectFields(at, {"Name", "Sprite", "HandleOffset"});
        at["AttackInterval"].Expect(weapon.AttackInterval > 0, "must be above 0");
        if (weapon.Type == WeaponType::Gun)
            CheckGun(weapon, at);
    }
    const WeaponDataConfig* secondGun = weapons.FindWeapon(MetalTorrentGunId);
    root["Configs"].Expect(secondGun && secondGun->Type == WeaponType::Gun, "weapon 49 must be a gun");

    for (const auto& [name, choices] : weapons.WeaponLibrary) {
        for (const auto& [choice, at] : Each(choices, root["WeaponLibrary"][name])) {
            // An Id of -1 names no weapon and is skipped.
            if (choice.Id != -1)
                ExpectWeapon(check, choice.Id, at["Id"]);
        }
    }
    // Covers any object that has this member, whatever database or type it belongs to.
    check.ForEachObject([&](const Place& at) {
        if (at.Data().Find("DefaultWeaponId"))
            ExpectWeapon(check, IdAt(at["DefaultWeaponId"]), at["DefaultWeaponId"]);
    });
});

} // namespace

} // namespace Gloamrun
