/*
 * Turns enumeration values into text in the player's language. Each public function hands Label a
 * list of localization keys, and Label uses the number of the value as the index into that list.
 * Keys and values are tied by position alone, so a value that is inserted, moved or removed in an
 * enumeration needs the same change in its list here. The compiler does not notice a mismatch.
 */
#include "config/EnumLabel.h"

#include "framework/localization/Localize.h"
#include "game/Gloamrun.h"

#include <stdexcept>

namespace Gloamrun::EnumLabel {
namespace {

// The keys are in the order of the enumeration.
template <class Enum>
std::string Label(Enum value, const char* argumentName, std::initializer_list<const char*> keys)
{
    // A negative value wraps to a huge size_t, so the one comparison below catches values under
    // the range as well as over it.
    const auto index = static_cast<size_t>(value);
    if (index >= keys.size())
        throw std::out_of_range(argumentName);
    // An initializer_list has no operator[], so the key is reached through its begin pointer.
    return Localize(keys.begin()[index]);
}

} // namespace

// UpgradeType has a fourth value, Building, that has no key here: its index 3 is not below the 3
// keys, so asking for its label throws.
std::string GetUpgradeTypeLabel(UpgradeType value)
{
    return Label(value, "upgradeType",
                 {
                     "[EnumLabel.b29d43baaa6cd20a5076627588c378b7]", // Ability
                     "[EnumLabel.ac1e8ddf2358beb7e95b4842d5e2b0c6]", // Physique
                     "[EnumLabel.ab0bbe0e59d6a9510ce913a6beb490b9]", // Skill
                 });
}

// Two keys, so an AreaType numbered 2 or higher throws.
std::string GetAreaTypeLabel(AreaType value)
{
    return Label(value, "areaType",
                 {
                     "[EnumLabel.1eb4ce211fd9efa2fc6f998615f16ad6]", // Village
                     "[EnumLabel.f7d29dfae05b5d049b64b040b14d9a00]", // City
                 });
}

// The value numbered 2 gets the third key, Middle, so this list has to follow the order of
// AreaSize from the smallest up.
std::string GetAreaSizeLabel(AreaSize value)
{
    return Label(value, "areaSize",
                 {
                     "[EnumLabel.6d7f8b31caaf80deb65eb2c8bdd41cd7]", // Tiny
                     "[EnumLabel.391b8fa9c747a1799353ab856e666ad5]", // Small
                     "[EnumLabel.aed1dfbc31703955e64806b799b67645]", // Middle
                     "[EnumLabel.ab18e30c0dc4093ceeda8961fac3d1f4]", // Big
                     "[EnumLabel.949934d97c42801151673a51d3adc421]", // Oversized
                 });
}

// Covers all nine currencies, from Energy at 0 to Diamond at 8. CurrencyReward::GetDesc shows this
// text after the amount, so a currency added without a key makes its reward descriptions throw.
std::string GetCurrencyTypeLabel(CurrencyType value)
{
    return Label(value, "currencyType",
                 {
                     "[EnumLabel.ba7bd2a730eb6c335daa11493c278acc]", // Energy
                     "[EnumLabel.575e277c80bcf44a1d36ee1c65d891e9]", // Blood
                     "[EnumLabel.5ef3cdc4e4e751cbe895ada246f5a9c3]", // Brain
                     "[EnumLabel.7402599bc6350c095fb3ca545d950480]", // Money
                     "[EnumLabel.1b467083c31ee80696dd477f7bd7530c]", // Inspiration
                     "[EnumLabel.6851a7fe06b2eea1bc1005347e0de93e]", // BiologicalMaterial
                     "[EnumLabel.ac88864481422048c3e474e527e8bb1c]", // BuildingMaterial
                     "[EnumLabel.0586c017cb2e0be4044078f34a67a891]", // Stardust
                     "[EnumLabel.53f2bdfad01896952ef47d5edc2aebda]", // Diamond
                 });
}

// Five keys, for the values 0 to 4; a new ItemType has to get its key at the same position.
std::string GetItemTypeLabel(ItemType value)
{
    return Label(value, "itemType",
                 {
                     "[EnumLabel.d595463bd199c92a5f2341af704e12f2]", // Food
                     "[EnumLabel.66147e1a2b80ccd1b334896e17891d0e]", // Blueprint
                     "[EnumLabel.3f68ab6f8f34f23c9c68813710a1e716]", // Collection
                     "[EnumLabel.e9fc6828217305ba4a18a33b0b8dc4ed]", // Sundry
                     "[EnumLabel.ebc9d9e6f23866c769fd200f5aa434c4]", // Material
                 });
}

// Soul fragments are told apart by the person they belong to, so the label of a fragment is looked
// up by DrawIdeaPerson. GoalReward uses it to describe fragment rewards.
std::string GetSoulFragmentTypeLabel(DrawIdeaPerson value)
{
    return Label(value, "DrawIdeaPerson",
                 {
                     "[EnumLabel.97574f67f48160d12427085d2b495e35]", // Girl
                     "[EnumLabel.d278e2e5972528fcda447e08aed4efc2]", // Witch
                 });
}

// Weapon, Unit and Level take the indexes 0, 1 and 2.
std::string GetPictorialBookTypeLabel(PictorialBookType value)
{
    return Label(value, "pictorialBookType",
                 {
                     "[EnumLabel.44a3d9a4d97f8fd2a1560251279110d1]", // Weapon
                     "[EnumLabel.1480605b52431642e8742a3b5e7648ea]", // Unit
                     "[EnumLabel.24f58deaa2e50b06a09c4db9304417ee]", // Level
                 });
}

} // namespace Gloamrun::EnumLabel
