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
    void Start(int size, const std::function<bool(Engine::Int2)>& isWall, Engine::Vec2 lowerLeft = {});
    // The middle of a random open cell, which must pass the test if there is one.
    Engine::Vec3 FindSpot(const std::function<bool(Engine::Int2)>& isWanted = {});
    // Frames that are not timed.
    static void Step(int frames);
    // Plays all the frames. `beforeFrame` counts towards each frame's time.
    void Play(Report& report, const std::function<void()>& beforeFrame);

    Engine::JobRandom Random;

private:
    Options m_Options;
    std::filesystem::path m_DataFolder;
    Gloamrun::LevelDataConfig m_Level;
};

} // namespace Bench
