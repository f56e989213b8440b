#pragma once

#include "config/DrawIdeaPerson.h"
#include "game/Gloamrun.h"

#include <optional>

namespace Gloamrun {

NAMED_ENUM(ConceptGameOverAward, Normal, Winner, TimeOut, Loser);
NAMED_ENUM(ButtonStyle, Normal, White, Yellow, ZeroDurable);

// The rules of one round of the drawing game, a tug of war for a character's soul fragments. Taps pull the bar down
// and she pulls it up. Hasty taps wear the machine out, and pressing while the button is yellow triples the next one.
class ConceptGame {
public:
    static constexpr float ProgressTarget = 125;
    // How long the button rests after a tap.
    static constexpr float PlayerAtkSpace = 0.3f;
    static constexpr int GoldPrize = 60;

    struct Setup {
        float Seconds = 30;
        float PlayerAttack = 6;
        float EnemyAttack = 2;
        float EnemyAtkSpace = 0.2f;
        int Durable = 100;
        float Endure = 100;

        // With the player's stats and the character's strength.
        static Setup For(DrawIdeaPerson person);
    };

    explicit ConceptGame(const Setup& setup) : m_Full(setup), m_Now(setup) {}

    // The first starts the clock. Tells whether the tap was critical.
    bool Tap();
    // `isPressing`: the button is held down, and has rested.
    void Update(float seconds, bool isPressing);

    // Normal until the round is decided.
    ConceptGameOverAward Award() const { return m_Award; }
    // Draws the prize of a decided round, pays it, and rests the workshop for the day. Gives the fragments won.
    int Settle(DrawIdeaPerson person) const;
    // `roll` is from 1 to 100; the shares are what is left of the time and of her endurance.
    static int GetWinnersPrize(int roll, float timeShare, float endureShare);

    float Progress() const { return m_ProgressMove; }
    float Timer() const { return m_Now.Seconds; }
    int Durable() const { return m_Now.Durable; }
    float Endure() const { return m_Now.Endure; }
    float TimeShare() const { return m_Now.Seconds / m_Full.Seconds; }
    float DurableShare() const { return static_cast<float>(m_Now.Durable) / static_cast<float>(m_Full.Durable); }
    float EndureShare() const { return m_Now.Endure / m_Full.Endure; }
    ButtonStyle Style() const;
    // 3, 2, 1, 0 while the white light announces the yellow one.
    std::optional<int> Countdown() const;

private:
    enum class Light { Dark, White, Yellow };

    bool IsRunning() const { return m_ClickTimes > 0 && m_Award == ConceptGameOverAward::Normal; }
    void CountTap();
    void WearMachine(int amount);
    void TireCharacter();
    void PullBack(float seconds);
    void UpdateLight(float seconds, bool isPressing);
    void ResetCrits();

    Setup m_Full;
    Setup m_Now;
    ConceptGameOverAward m_Award = ConceptGameOverAward::Normal;
    float m_ProgressMove = 100;
    float m_UntilPull = 0;
    float m_EndureChance = 0.35f;

    int m_ClickTimes = 0;
    int m_RapidTaps = 0;
    float m_SinceTap = 0;

    bool m_IsCrits = true;
    Light m_Light = Light::Dark;
    // Since the light last changed.
    float m_LightSeconds = 0;
    float m_DarkSeconds = 0;
};

} // namespace Gloamrun
