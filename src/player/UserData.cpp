// A new player, a loaded one, and the currencies.

#include "player/UserData.h"

#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "game/Game.h"

namespace Gloamrun {

namespace {

// Enough for the first level-up.
constexpr int StartingExp = 30;

} // namespace

UserData::UserData() = default;
UserData::~UserData() = default;

// The order matters: the teams must exist before the first slot is filled, and the starting kind
// must be unlocked before its experience is set, because the look-up's result is used without a
// null check.
void UserData::OnSingletonInit()
{
    PlayerId = Crypto::NewGuid();
    Teams.resize(TeamCount);
    Teams.front().UnitIds.front() = Constant::DefaultZombieUnitId;
    UserWorld.SocialNetwork.FillForNewPlayer();
    UnlockZombie(Constant::DefaultZombieUnitId);
    GetZombieDetailData(Constant::DefaultZombieUnitId)->CurrentExp = StartingExp;
    InitDifficultyDic();
    IncrementalUpdateSkinData();
}

void UserData::InitDifficultyDic()
{
    for (const ChapterConfig& chapter : Game::Config->Get<ChapterDatabase>()->ChapterConfigs) {
        for (const LevelDataConfig& level : chapter.Levels)
            LevelDifficultyDic[level.Id] = level.LevelDifficulty;
    }
}

void UserData::OnLoaded()
{
    // Both refusals come before anything in the record is changed.
    if (!IsValidPlayerId(PlayerId))
        throw DataError("the player id cannot name a file");
    if (Teams.empty())
        throw DataError("the player has no team");
    // Look-ups such as `GetItemCount` dereference every entry, so null ones must go first.
    std::erase(Item, nullptr);
    // Pays rewards that were still promised when the save was written. The map is emptied first,
    // so the next save does not hold them again. The currency's limit still applies.
    for (const auto& [type, amount] : std::exchange(m_PromisedCurrencies, {}))
        AddCurrency(type, amount);
}

bool UserData::IsValidPlayerId(std::string_view id)
{
    return Files::IsPlainName(id);
}

Currency& UserData::GetCurrency(CurrencyType type)
{
    // The position in this table is the number of the `CurrencyType`, so the two orders must stay
    // the same.
    const std::array currencies{
        &m_Energy,           &m_Blood,    &m_Brain,  &m_Money, &m_Inspiration, &m_BiologicalMaterial,
        &m_BuildingMaterial, &m_Stardust, &m_Diamond};
    // A negative type turns into a huge index, so the one check below catches both ends.
    const auto index = static_cast<size_t>(type);
    if (index >= currencies.size())
        throw std::out_of_range("currencyType");
    return *currencies[index];
}

const Currency& UserData::GetCurrency(CurrencyType type) const
{
    // Lets both overloads share one table. The cast is harmless because the other overload only
    // picks a reference.
    return const_cast<UserData*>(this)->GetCurrency(type);
}

void UserData::AddCurrency(CurrencyType type, double amount)
{
    GetCurrency(type).Modify(amount);
}

void UserData::CreditPromisedCurrency(CurrencyType type, double amount)
{
    double& promised = m_PromisedCurrencies[type];
    // Never credits more than is still promised: with 50 promised and 80 asked for, 50 is paid and
    // nothing remains. A repeated call then adds 0.
    const double due = std::min(amount, promised);
    promised -= due;
    AddCurrency(type, due);
}

void UserData::SetCurrencyValue(CurrencyType type, double value)
{
    Currency& currency = GetCurrency(type);
    currency.Value = value;
    // A change of 0 brings the assigned value within zero and the limit and notifies the
    // listeners. They receive 0, not the difference.
    currency.Modify(0);
}

void UserData::SetCurrencyValueChangedAction(CurrencyType type, Callback<double> onChanged)
{
    GetCurrency(type).OnValueChanged.Add(std::move(onChanged));
}

void UserData::CountDeed(const std::string& key, int amount)
{
    UserWorld.DailyQuest.Event(key, amount);
    AnalyzeData.EventKey(key, amount);
}

} // namespace Gloamrun
