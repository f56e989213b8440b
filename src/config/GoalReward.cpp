/*
 * Builds, scales, describes and pays out rewards. Type names the kind and Para holds its data, and
 * as the two can be set apart, the methods check that Para holds the alternative that Type calls
 * for. A mismatch counts as no reward: null, empty text, false or an unchanged amount. Units,
 * skills and items share the plain int, so Type alone tells what an id refers to.
 */
#include "config/GoalReward.h"

#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/levels/ParaCodec.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/store/ItemDatabase.h"
#include "config/units/UnitDatabase.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

// "{0}{1}", with a space in English.
constexpr const char* AmountText = "[GoalReward.Amount]";

// As [[noreturn]] says that control does not come back, the functions that end in this call need
// no return after it.
[[noreturn]] void ThrowUnknownType()
{
    throw std::out_of_range("GoalRewardType");
}

template <class Integer>
void Scale(Integer& amount, float ratio)
{
    // The cast back drops the fraction: 15 at a ratio of 0.5 is 7.5 and becomes 7, and 1 becomes
    // 0.
    amount = static_cast<Integer>(static_cast<float>(amount) * ratio);
}

// A missing record and an empty name both give empty text, so Localize is not asked for an empty
// key.
template <class Config>
std::string NameOf(const Config* config)
{
    return config && !config->Name.empty() ? Localize(config->Name) : "";
}

std::string UnitName(int unitId)
{
    return NameOf(Game::Config->Get<UnitDatabase>()->FindUnit(unitId));
}

std::string Describe(const ZombieExpReward& reward)
{
    const std::string name = UnitName(reward.ZombieId);
    // Without a name the whole sentence is dropped, so that the player does not read one with a
    // gap.
    return name.empty() ? "" : Localize("[GoalReward.Experience]", name, reward.Value);
}

} // namespace

std::string CurrencyReward::GetDesc() const
{
    return Localize(AmountText, Count, EnumLabel::GetCurrencyTypeLabel(Type));
}

GoalReward GoalReward::GetGoalReward(int zombieId, int exp)
{
    // Both factories set Type and Para together, so their results always match.
    return {GoalRewardType::ZombieExp, ZombieExpReward{zombieId, exp}};
}

GoalReward GoalReward::GetGoalReward(CurrencyType type, int64_t count)
{
    return {GoalRewardType::Currency, CurrencyReward{type, count}};
}

// Gives Para the alternative that the current Type needs, with zero values. Call it after a change
// of Type; the former parameter is lost. The kinds that unlock something get the id 0.
void GoalReward::ResetPara()
{
    if (Type == GoalRewardType::Currency)
        Para = CurrencyReward{};
    else if (Type == GoalRewardType::SoulFragment)
        Para = SoulFragmentReward{};
    else if (Type == GoalRewardType::ZombieExp)
        Para = ZombieExpReward{};
    else
        Para = 0;
}

const CurrencyReward* GoalReward::AsCurrency() const
{
    return Type == GoalRewardType::Currency ? std::get_if<CurrencyReward>(&Para) : nullptr;
}

void GoalReward::Ratio(float ratio)
{
    // Both tests are needed: after a change of Type, Para may still hold the data of the former
    // kind, which must not be scaled.
    if (auto* currency = std::get_if<CurrencyReward>(&Para); currency && Type == GoalRewardType::Currency)
        Scale(currency->Count, ratio);
    if (auto* fragments = std::get_if<SoulFragmentReward>(&Para); fragments && Type == GoalRewardType::SoulFragment)
        Scale(fragments->Count, ratio);
    if (auto* exp = std::get_if<ZombieExpReward>(&Para); exp && Type == GoalRewardType::ZombieExp)
        Scale(exp->Value, ratio);
}

std::string GoalReward::GetRewardDesc(GoalRewardType type, const Parameter& para)
{
    // A variant holds one alternative at a time, so at most one of these four pointers is set.
    // Each case below tests the one it needs.
    const auto* id = std::get_if<int>(&para);
    const auto* currency = std::get_if<CurrencyReward>(&para);
    const auto* fragments = std::get_if<SoulFragmentReward>(&para);
    const auto* exp = std::get_if<ZombieExpReward>(&para);
    switch (type) {
    case GoalRewardType::Currency:
        return currency ? currency->GetDesc() : "";
    case GoalRewardType::UnlockZombie:
        return id ? UnitName(*id) : "";
    case GoalRewardType::Skill:
        return id ? NameOf(Game::Config->Get<CharacterSkillDatabase>()->GetCharacterSkillConfig(*id)) : "";
    case GoalRewardType::Item:
        return id ? NameOf(Game::Config->Get<ItemDatabase>()->FindItemConfig(*id)) : "";
    case GoalRewardType::SoulFragment:
        return fragments ? Localize(AmountText, fragments->Count, EnumLabel::GetSoulFragmentTypeLabel(fragments->Type))
                         : "";
    case GoalRewardType::ZombieExp:
        return exp ? Describe(*exp) : "";
    }
    // Every case returns, so this is reached only when the number is not one of the enumeration.
    ThrowUnknownType();
}

bool GoalReward::Grant() const
{
    UserData& player = UserData::Instance();
    const auto* id = std::get_if<int>(&Para);
    const auto* fragments = std::get_if<SoulFragmentReward>(&Para);
    const auto* exp = std::get_if<ZombieExpReward>(&Para);
    switch (Type) {
    case GoalRewardType::Currency:
        if (const CurrencyReward* currency = AsCurrency())
            player.AddCurrency(currency->Type, static_cast<double>(currency->Count));
        // Tells whether the parameter fitted, not whether the amount was above zero: a count of 0
        // still gives true.
        return AsCurrency() != nullptr;
    case GoalRewardType::UnlockZombie:
        // The && keeps a missing id from being read; otherwise the answer is that of the player's
        // data.
        return id && player.UnlockZombie(*id);
    case GoalRewardType::Skill:
        return id && player.UnlockSkill(*id);
    case GoalRewardType::Item:
        // Ownership is tested before the unlock, so an item the player already has gives false and
        // is not unlocked again.
        if (!id || player.HasItem(*id))
            return false;
        player.UnlockItem(*id);
        return true;
    case GoalRewardType::SoulFragment:
        if (fragments)
            player.AddSoulFragments(fragments->Type, fragments->Count);
        return fragments != nullptr;
    case GoalRewardType::ZombieExp:
        // Experience goes only to a unit that the player has unlocked. The test comes first, so
        // the detail data is fetched only for such a unit.
        if (!exp || !player.HasUnlockZombie(exp->ZombieId))
            return false;
        player.GetZombieDetailData(exp->ZombieId)->AddExp(exp->Value);
        return true;
    }
    ThrowUnknownType();
}

} // namespace Gloamrun

// Stands outside Gloamrun because the codec is declared in namespace Engine. Para is not in the
// FIELDS of GoalReward, as its form depends on Type.
DEFINE_PARA_CODEC(Gloamrun::GoalReward)
