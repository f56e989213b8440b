/*
 * Runs a round as plain numbers that taps and frames change, with no widgets of its own. The bar
 * starts at 100, and the round is won at 0 or below and lost at ProgressTarget. Tap moves the bar
 * at once, but only Update decides the round, and it does nothing before the first tap. Wear and
 * tiring change m_Now, while m_Full keeps the starting values for the shares. Settle has to be
 * called once per round, as each call draws and pays again.
 */
#include "meta/base/drawing/ConceptGame.h"

#include "framework/utility/Random.h"
#include "meta/base/research/SoulResearch.h"
#include "player/UserData.h"

namespace Gloamrun {
namespace {

constexpr float CritFactor = 3;
// This is 0.45 seconds. The button rests for 0.3 of them, so a tap in the 0.15 after that is
// hasty.
constexpr float RapidGap = ConceptGame::PlayerAtkSpace + 0.15f;
// The further wear of the first, second and later rapid taps in a row.
constexpr std::array RapidWear{1, 1, 5, 5, 9};
constexpr float BrokenPullFactor = 0.75f;

constexpr float EndurePerTiring = 2;
constexpr float EndureChanceRisePerFrame = 0.001f;
constexpr float MaxEndureChance = 0.8f;
constexpr float FrenzyPullFactor = 1.5f;
constexpr float FrenzyIntervalFactor = 0.6f;

constexpr float ShortestDark = 1.5f;
constexpr float LongestDark = 2.1f;
constexpr float WhiteSeconds = 0.64f;
constexpr float YellowSeconds = 0.5f;
constexpr float CountdownSeconds = 0.6f;
constexpr float SecondsPerCount = 0.2f;

constexpr int TimeOutPrize = 10;
constexpr int HighestRoll = 100;

struct Band {
    float Share;
    int Bonus;
};

// At least this share of the time is left, and at most this share of her endurance.
constexpr Band TimeBands[] = {{0.95f, 15}, {0.85f, 12}, {0.75f, 9}, {0.65f, 6}, {0.5f, 3}};
// Searched from the front, so the shares must rise here and fall in TimeBands. An endurance of
// exactly 0 stops at the first band and earns no bonus.
constexpr Band EndureBands[] = {{0, 0}, {0.05f, 5}, {0.1f, 4}, {0.15f, 3}, {0.2f, 2}, {0.25f, 1}};

struct Prize {
    int Fragments;
    int Weight;
};

// The gold prize has the weight that these leave. A bonus is taken from the first.
constexpr Prize OrdinaryPrizes[] = {{30, 50}, {40, 20}, {45, 15}, {50, 10}};

int FindBonus(std::span<const Band> bands, auto isInBand)
{
    const auto found = std::ranges::find_if(bands, isInBand, &Band::Share);
    return found == bands.end() ? 0 : found->Bonus;
}

} // namespace

ConceptGame::Setup ConceptGame::Setup::For(DrawIdeaPerson person)
{
    const UserData& player = UserData::Instance();
    Setup setup;
    setup.Seconds += player.GetStatValue(StatType::DrawIdeaGameTime);
    setup.PlayerAttack += player.GetStatValue(StatType::DrawIdeaPower);
    setup.Durable += static_cast<int>(std::nearbyint(player.GetStatValue(StatType::DrawIdeaMachineDurable)));
    setup.Endure += std::nearbyint(player.GetStatValue(StatType::DrawIdeaPersonEndure));
    if (const SoulFragmentConfig* config = SoulResearch::FindConfig(person)) {
        setup.EnemyAttack = config->DrawIdeaAtk;
        setup.EnemyAtkSpace = config->DrawIdeaInterval;
    }
    return setup;
}

bool ConceptGame::Tap()
{
    if (m_Award != ConceptGameOverAward::Normal)
        return false;
    CountTap();
    WearMachine(1);
    if (Utility::Random::Probability(double{m_EndureChance}))
        TireCharacter();
    // Comes after the wear, so a tap that breaks the machine already pulls with the weaker attack.
    // An attack of 6 moves the bar by 6, or by 18 when critical.
    m_ProgressMove -= m_Now.PlayerAttack * (m_IsCrits ? CritFactor : 1);
    return std::exchange(m_IsCrits, false);
}

void ConceptGame::CountTap()
{
    const float gap = std::exchange(m_SinceTap, 0);
    if (++m_ClickTimes == 1) {
        // m_UntilPull starts at 0, so she pulls at once. With the default setup the bar goes from
        // 100 to 102, and the first tap, critical because m_IsCrits starts true, brings it to 84.
        PullBack(0);
        ResetCrits();
    } else if (gap < RapidGap) {
        // Comes on top of the 1 that each tap costs: hasty taps in a row cost 2, 2, 6, 6 and then
        // 10 each.
        WearMachine(RapidWear[std::min<size_t>(m_RapidTaps++, RapidWear.size() - 1)]);
    } else {
        m_RapidTaps = 0;
    }
}

void ConceptGame::WearMachine(int amount)
{
    if (m_Now.Durable == 0)
        return;
    m_Now.Durable = std::max(m_Now.Durable - amount, 0);
    // Reached once, as the check above ends later calls, so the pull is cut a single time, say
    // from 6 to 4.5.
    if (m_Now.Durable == 0)
        m_Now.PlayerAttack *= BrokenPullFactor;
}

void ConceptGame::TireCharacter()
{
    if (m_Now.Endure == 0)
        return;
    m_Now.Endure = std::max(m_Now.Endure - EndurePerTiring, 0.0f);
    if (m_Now.Endure == 0) {
        // With the default setup, 2 every 0.2 seconds becomes 3 every 0.12, so her pull rises from
        // 10 to 25 a second.
        m_Now.EnemyAttack *= FrenzyPullFactor;
        m_Now.EnemyAtkSpace *= FrenzyIntervalFactor;
    }
}

void ConceptGame::PullBack(float seconds)
{
    m_UntilPull -= seconds;
    if (m_UntilPull <= 0) {
        m_ProgressMove += m_Now.EnemyAttack;
        // Added rather than set, so a late frame shortens the next wait: 0.03 left and a frame of
        // 0.05 give a pull and then a wait of 0.18. One call gives one pull at most.
        m_UntilPull += m_Now.EnemyAtkSpace;
    }
}

void ConceptGame::Update(float seconds, bool isPressing)
{
    if (!IsRunning())
        return;
    m_SinceTap += seconds;
    m_Now.Seconds = std::max(m_Now.Seconds - seconds, 0.0f);
    // The time is checked before the bar, so a bar emptied by a tap just before the last frame
    // still counts as TimeOut.
    if (m_Now.Seconds == 0) {
        m_Award = ConceptGameOverAward::TimeOut;
        return;
    }
    // Rises per call, not per second: from 0.35 it takes about 450 calls to reach 0.8. Once the
    // light is dark again, a higher chance is cut back to 0.8.
    m_EndureChance = std::min(m_EndureChance + EndureChanceRisePerFrame, m_Light == Light::Dark ? MaxEndureChance : 1);
    if (m_Now.Durable > 0)
        UpdateLight(seconds, isPressing);

    if (m_ProgressMove >= ProgressTarget)
        m_Award = ConceptGameOverAward::Loser;
    else if (m_ProgressMove <= 0)
        m_Award = ConceptGameOverAward::Winner;
    else
        PullBack(seconds);
}

void ConceptGame::UpdateLight(float seconds, bool isPressing)
{
    m_LightSeconds += seconds;
    if (m_Light == Light::Dark && m_LightSeconds >= m_DarkSeconds) {
        m_Light = Light::White;
        m_LightSeconds = seconds;
    } else if (m_Light == Light::White && m_LightSeconds > WhiteSeconds) {
        m_Light = Light::Yellow;
        m_LightSeconds = 0;
    }
    if (m_Light != Light::Yellow)
        return;
    if (m_LightSeconds > YellowSeconds) {
        ResetCrits();
    } else if (isPressing) {
        // Stays armed until the next Tap uses it, however late that comes. The light goes dark at
        // once, so the same yellow light doesn't arm another.
        m_IsCrits = true;
        ResetCrits();
    }
}

void ConceptGame::ResetCrits()
{
    m_Light = Light::Dark;
    m_LightSeconds = 0;
    m_DarkSeconds = Utility::Random::GetRandom(ShortestDark, LongestDark);
}

ButtonStyle ConceptGame::Style() const
{
    if (m_Now.Durable == 0)
        return ButtonStyle::ZeroDurable;
    if (m_ClickTimes == 0 || m_Light == Light::Yellow)
        return ButtonStyle::Yellow;
    return m_Light == Light::White ? ButtonStyle::White : ButtonStyle::Normal;
}

std::optional<int> ConceptGame::Countdown() const
{
    if (Style() != ButtonStyle::White)
        return std::nullopt;
    // Rounds to the nearest: 3 for about the first 0.1 seconds of white, and 0 at the end, where
    // -0.2 rounds to 0.
    return static_cast<int>(std::nearbyint((CountdownSeconds - m_LightSeconds) / SecondsPerCount));
}

int ConceptGame::GetWinnersPrize(int roll, float timeShare, float endureShare)
{
    // A bonus lowers every limit and so leaves more rolls to gold. With 0.8 of the time and 0.1 of
    // her endurance left it is 9 + 4, the limits are 37, 57, 72 and 82, and rolls from 83 win
    // gold. Without a bonus, those from 96 do.
    int reach = -FindBonus(TimeBands, [&](float least) { return timeShare >= least; }) -
                FindBonus(EndureBands, [&](float most) { return endureShare <= most; });
    for (const Prize& prize : OrdinaryPrizes) {
        reach += prize.Weight;
        if (roll <= reach)
            return prize.Fragments;
    }
    return GoldPrize;
}

int ConceptGame::Settle(DrawIdeaPerson person) const
{
    int fragments = 0;
    if (m_Award == ConceptGameOverAward::Winner)
        fragments = GetWinnersPrize(Utility::Random::GetRandomInclusive(1, HighestRoll), TimeShare(), EndureShare());
    else if (m_Award == ConceptGameOverAward::TimeOut)
        fragments = TimeOutPrize;

    UserData& player = UserData::Instance();
    if (int* held = player.DrawIdeaFragments.Find(person))
        *held += fragments;
    // The day's round is spent whatever the result, also when it is lost.
    player.UserWorld.IsDrawIdeaCDEnd = false;
    player.AnalyzeData.EventKey("UseDrawIdeas", 1);
    return fragments;
}

} // namespace Gloamrun
