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

template <class Set>
std::shared_ptr<Set> MakeSet(const PictorialBookCollectionConfigBase& config)
{
    const auto set = std::make_shared<Set>();
    set->Id = config.Id;
    set->SubItem = config.SubItem;
    return set;
}

} // namespace

std::string PictorialBookCollectionConfigBase::GetLabel() const
{
    return Name + " " + Desc;
}

std::vector<std::pair<std::string, std::string>> WeaponPictorialBookCollectionConfig::GetItemList()
{
    std::vector<std::pair<std::string, std::string>> members;
    if (const WeaponDatabase* weapons = ConfigDatabase::Load<WeaponDatabase>()) {
        for (const WeaponDataConfig& weapon : weapons->Configs) {
            if (weapon.AddToPictorialBook)
                members.emplace_back(weapon.Name, std::to_string(weapon.Id));
        }
    }
    return members;
}

std::vector<std::pair<std::string, std::string>> UnitPictorialBookCollectionConfig::GetItemList()
{
    std::vector<std::pair<std::string, std::string>> members;
    if (const UnitDatabase* units = ConfigDatabase::Load<UnitDatabase>()) {
        for (const UnitDataConfig& unit : units->HumanUnitDataConfigs) {
            if (unit.AddToPictorialBook)
                members.emplace_back(unit.Name, std::to_string(unit.UnitId));
        }
    }
    return members;
}

std::vector<std::pair<std::string, std::string>> LevelPictorialBookCollectionConfig::GetItemList()
{
    std::vector<std::pair<std::string, std::string>> members;
    if (const ChapterDatabase* chapters = ConfigDatabase::Load<ChapterDatabase>()) {
        for (const ChapterConfig& chapter : chapters->ChapterConfigs) {
            for (const LevelDataConfig& level : chapter.Levels) {
                if (level.AddToPictorialBook)
                    members.emplace_back(level.Name, std::to_string(level.Id));
            }
        }
    }
    return members;
}

void PictorialBookDatabase::OnWeaponValuesChanged()
{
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
