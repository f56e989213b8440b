/*
 * Draws a requirement as a line or as a tile, with the demand's colour telling whether it is met.
 */
#include "ui/items/DemandItem.h"

#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(DemandItem, SquareDemandItem);

namespace {

constexpr Color MetInLine = Color::FromBytes(170, 239, 241);
constexpr Color MetOnTile = Color::FromBytes(247, 241, 222);
constexpr Color Unmet = Color::FromBytes(169, 74, 69);
constexpr float ItemIconScale = 0.35f;

} // namespace

void DemandItem::Refresh()
{
    Icon->SetSprite(Value.Icon);
    // Runs after the sprite is set, since the size comes from it: a native 100 by 100 becomes 35
    // by 35. Other icons keep the size they have.
    if (Value.IsItem)
        Icon->GetRect().SetSize(Icon->NativeSize() * ItemIconScale);
    Label->SetText(Value.Label);
    Demand->SetText(Value.Demand);
    Demand->SetColor(Value.IsEnough ? MetInLine : Unmet);
}

void SquareDemandItem::Refresh()
{
    Icon->SetSprite(Value.Icon);
    Demand->SetText(Value.Demand);
    Demand->SetColor(Value.IsEnough ? MetOnTile : Unmet);
}

} // namespace Gloamrun
