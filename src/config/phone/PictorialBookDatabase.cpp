#include "config/phone/PictorialBookDatabase.h"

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
