#pragma once

#include <string>

namespace Gloamrun {

enum class AreaSize : int;
enum class AreaType : int;
enum class CurrencyType : int;
enum class DrawIdeaPerson : int;
enum class ItemType : int;
enum class PictorialBookType : int;
enum class UpgradeType : int;

// The names of values in the player's language. A value without one throws std::out_of_range.
namespace EnumLabel {

std::string GetUpgradeTypeLabel(UpgradeType value);
std::string GetAreaTypeLabel(AreaType value);
std::string GetAreaSizeLabel(AreaSize value);
std::string GetCurrencyTypeLabel(CurrencyType value);
std::string GetItemTypeLabel(ItemType value);
std::string GetSoulFragmentTypeLabel(DrawIdeaPerson value);
std::string GetPictorialBookTypeLabel(PictorialBookType value);

} // namespace EnumLabel
} // namespace Gloamrun
