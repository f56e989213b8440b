/*
 * Turns the values of each kind of skill into the texts that fill the placeholders of its
 * descriptions. A text's position in the list is the number of its placeholder, so changing the
 * order in a `GetPara` also changes what the localized texts say.
 */
#include "config/skills/CharacterSkillPara.h"

#include "engine/core/Format.h"
#include "engine/data/Fields.h"

namespace Gloamrun {

// The kinds are held through a pointer to `CharacterSkillPara`, and each concrete one in the
// header is named here.
REGISTER_TYPES(AddEnergyPara, FanaticPara, ThunderAreaPara, TemporaryArmorPara, DeliveryPara, EntangleResentSoulPara,
               MoveToTargetPara, ShareOfBloodPara);

namespace {

using Texts = CharacterSkillPara::Texts;

std::string OneDecimal(float value)
{
    return FormatValue(value, "F1");
}

std::string TwoDecimals(float value)
{
    return FormatValue(value, "F2");
}

} // namespace

Texts CharacterSkillPara::AppendColor(Texts texts)
{
    // The list is a copy, so the caller's texts stay as they were. Count and order are kept, and
    // the placeholders still match.
    for (std::string& text : texts)
        text = Format("<color=#A94A45>{0}</color>", text);
    return texts;
}

Texts AddEnergyPara::GetPara() const
{
    return {FormatValue(IncreaseEnergy)};
}

Texts AddEnergyPara::Compare(const CharacterSkillPara& next) const
{
    // Another kind has no energy to compare, and gives an empty list.
    const auto* other = dynamic_cast<const AddEnergyPara*>(&next);
    if (!other)
        return {};
    // An unchanged value is shown plainly. Otherwise 10 now and 15 next gives "10->15".
    if (other->IncreaseEnergy == IncreaseEnergy)
        return GetPara();
    return {Format("{0}->{1}", IncreaseEnergy, other->IncreaseEnergy)};
}

Texts FanaticPara::GetPara() const
{
    // The sprint value shows its constant part and the attack interval its ratio.
    return {FormatValue(Radius), OneDecimal(SprintFixValue.Constant),
            FormatValue(AdjustAttackIntervalFixValue.Ratio, "P1"), OneDecimal(Duration)};
}

Texts ThunderAreaPara::GetPara() const
{
    // The order is not that of the fields: the damage comes before the radius. `AreaAtkInterval`
    // is not shown.
    return {OneDecimal(ThunderDamage),        FormatValue(Radius),      OneDecimal(AreaLifeTime),   OneDecimal(AreaAtk),
            TwoDecimals(AtkBurstProbability), OneDecimal(AreaBurstAtk), FormatValue(MaxBurstNumber)};
}

Texts TemporaryArmorPara::GetPara() const
{
    // The proportions are written as fractions, 0.25 and not 25%.
    return {OneDecimal(Radius),
            OneDecimal(Damage),
            FormatValue(MaxBenefitZombieNumber),
            TwoDecimals(BaseAddDefenseHpProportion),
            TwoDecimals(MaxDefenseHpProportion),
            TwoDecimals(EnemyNumberEffectAddHpProportion),
            TwoDecimals(MaxEnemyEffectAddHpProportion)};
}

Texts DeliveryPara::GetPara() const
{
    return {OneDecimal(Radius),          OneDecimal(MaxRadius),
            FormatValue(DeliveryNumber), OneDecimal(WaitSelectTargetPosTime),
            OneDecimal(TargetPosRadius), OneDecimal(DeliveryTime)};
}

Texts EntangleResentSoulPara::GetPara() const
{
    return {TwoDecimals(DamageEnemyHpProportion), OneDecimal(DamageContinueTime)};
}

Texts MoveToTargetPara::GetPara() const
{
    return {FormatValue(Radius)};
}

Texts ShareOfBloodPara::GetPara() const
{
    return {OneDecimal(Radius)};
}

} // namespace Gloamrun
