#pragma once

#include "engine/core/Signal.h"
#include "game/Gloamrun.h"

#include <memory>
#include <string>

namespace Gloamrun {

struct AchievementBase;
struct Item;
struct PictorialBookBaseCollection;
struct PictorialBookBasicItem;
struct QuestBase;
struct UpgradeEffectConfig;
enum class PictorialBookType : int;

// What the player's rules ask of screens and services. The rules run the same when nobody listens.
struct PlayerEvents {
    static inline Signal<> SaveWanted;
    // The board's name and the score.
    static inline Signal<const std::string&, const std::string&> ScoreReached;

    static inline Signal<const UpgradeEffectConfig&> UpgradeAnnounced;
    // The callback is for when the player has read it.
    static inline Signal<const Item&, Callback<>> ItemAnnounced;

    // Each queues its top tip.
    static inline Signal<std::shared_ptr<QuestBase>> QuestCompleted;
    static inline Signal<std::shared_ptr<AchievementBase>> AchievementCompleted;
    static inline Signal<PictorialBookType, std::shared_ptr<PictorialBookBasicItem>> BookEntryFound;
    static inline Signal<PictorialBookType, std::shared_ptr<PictorialBookBaseCollection>> BookSetCompleted;
};

} // namespace Gloamrun
