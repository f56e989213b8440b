#pragma once

#include "Scenario.h"
#include "battle/core/Grid.h"
#include "config/levels/LevelDataConfig.h"
#include "engine/entities/World.h"

#include <filesystem>
#include <functional>

namespace Bench {

// The game with its real configuration and a new player, in a level that nobody watches. It leaves the player's own
// data folder alone.
class HeadlessBattle {
public:
    explicit HeadlessBattle(const Options& options);
    ~HeadlessBattle();

    // Lays a square map, with walls where `isWall` says, and starts the level on it.
    void Start(int size, const std::function<bool(Engine::Int2)>& isWall);
    // Plays all the frames. `beforeFrame` counts towards each frame's time.
    void Play(Report& report, const std::function<void()>& beforeFrame);

    Engine::JobRandom Random;

private:
    Options m_Options;
    std::filesystem::path m_DataFolder;
    Gloamrun::LevelDataConfig m_Level;
};

} // namespace Bench
