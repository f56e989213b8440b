#include "config/phone/PictorialBookDatabase.h"

namespace Gloamrun {

std::shared_ptr<PictorialBookBaseCollection> WeaponPictorialBookCollectionConfig::Convert() const
{
    // TODO(wire): a WeaponPictorialBookCollection with Id and a copy of SubItem.
    return nullptr;
}

std::shared_ptr<PictorialBookBaseCollection> UnitPictorialBookCollectionConfig::Convert() const
{
    // TODO(wire): a UnitPictorialBookCollection with Id and a copy of SubItem.
    return nullptr;
}

std::shared_ptr<PictorialBookBaseCollection> LevelPictorialBookCollectionConfig::Convert() const
{
    // TODO(wire): a LevelPictorialBookCollection with Id and a copy of SubItem.
    return nullptr;
}

} // namespace Gloamrun
