/*
 * Builds the runtime sets of the three collection books from their configs, and lists the weapons,
 * units and levels that an author can put into them. The choices come from the weapon, unit and
 * chapter databases, and a list stays empty when its database does not load. Ids that are numbers
 * in those databases become decimal text here, the form that `SubItem` holds.
 */
#include "config/phone/PictorialBookDatabase.h"

#include "config/AuthoringAids.h"
#include "config/ConfigDatabase.h"
#include "config/Lookup.h"
#include "config/levels/ChapterDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "player/progress/PictorialBook.h"

namespace Gloamrun {

namespace {

// One template serves the three books, since each config derives from the same base. The caller's
// return type then turns the result into a pointer to the base collection.
template <class Set>
std::shared_ptr<Set> MakeSet(const PictorialBookCollectionConfigBase& config)
{
    const auto set = std::make_shared<Set>();
    // Only the id and the members are carried over. The icon, the texts and the rewards stay in
    // the config.
    set->Id = config.Id;
    set->SubItem = config.SubItem;
    return set;
}

using MemberList = std::vector<std::pair<std::string, std::string>>;

// The records that go into a book, as (name, id) choices.
template <class Record, class IdOf>
void AddBookMembers(MemberList& members, const std::vector<Record>& records, IdOf idOf)
{
    // The choices keep the order of the records. `idOf` is passed in because the id has another
    // name in units (`UnitId`) than in weapons and levels (`Id`).
    for (const Record& record : records) {
        if (record.AddToPictorialBook)
            members.emplace_back(record.Name, std::to_string(idOf(record)));
    }
}

} // namespace

std::string PictorialBookCollectionConfigBase::GetLabel() const
{
    return Name + " " + Desc;
}

std::vector<std::pair<std::string, std::string>> WeaponPictorialBookCollectionConfig::GetItemList()
{
    MemberList members;
    if (const WeaponDatabase* weapons = ConfigDatabase::Load<WeaponDatabase>())
        AddBookMembers(members, weapons->Configs, [](const WeaponDataConfig& weapon) { return weapon.Id; });
    return members;
}

std::vector<std::pair<std::string, std::string>> UnitPictorialBookCollectionConfig::GetItemList()
{
    MemberList members;
    // Only the human units are offered.
    if (const UnitDatabase* units = ConfigDatabase::Load<UnitDatabase>())
        AddBookMembers(members, units->HumanUnitDataConfigs, [](const UnitDataConfig& unit) { return unit.UnitId; });
    return members;
}

std::vector<std::pair<std::string, std::string>> LevelPictorialBookCollectionConfig::GetItemList()
{
    MemberList members;
    if (const ChapterDatabase* chapters = ConfigDatabase::Load<ChapterDatabase>()) {
        // Levels are listed chapter by chapter, but a choice holds the level's id alone, without
        // its chapter.
        for (const ChapterConfig& chapter : chapters->ChapterConfigs)
            AddBookMembers(members, chapter.Levels, [](const LevelDataConfig& level) { return level.Id; });
    }
    return members;
}

void PictorialBookDatabase::OnWeaponValuesChanged()
{
    // The call sees one list, so a weapon set may have the same id as a unit set or a level set.
    ResetRepeatId(WeaponValues, &PictorialBookCollectionConfigBase::Id);
}

void PictorialBookDatabase::OnUnitValuesChanged()
{
    ResetRepeatId(UnitValues, &PictorialBookCollectionConfigBase::Id);
}

void PictorialBookDatabase::OnLevelValuesChanged()
{
    ResetRepeatId(LevelValues, &PictorialBookCollectionConfigBase::Id);
}

std::shared_ptr<PictorialBookBaseCollection> WeaponPictorialBookCollectionConfig::Convert() const
{
    return MakeSet<WeaponPictorialBookCollection>(*this);
}

std::shared_ptr<PictorialBookBaseCollection> UnitPictorialBookCollectionConfig::Convert() const
{
    return MakeSet<UnitPictorialBookCollection>(*this);
}

std::shared_ptr<PictorialBookBaseCollection> LevelPictorialBookCollectionConfig::Convert() const
{
    return MakeSet<LevelPictorialBookCollection>(*this);
}

} // namespace Gloamrun
