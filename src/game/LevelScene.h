#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Routine.h"
#include "ui/core/WidgetTypes.h"

#include <map>

namespace Gloamrun {

class Sign;
struct LevelDataConfig;

// The level map. Whenever it is shown it is filled anew from the player's record: a sign for each level that can be
// played, the paths from won levels to those that they opened, and a marker over each level that waits to be won.
class LevelScene : public Component {
public:
    // The parent of all signs, paths and markers.
    Handle<SceneObject> Map;
    Handle<SceneObject> Clouds;
    Handle<Animator> UnlockMapAnimator;
    FIELDS(Map, Clouds, UnlockMapAnimator)

    // The map points by level id.
    OrderedMap<int, Handle<SceneObject>> SignDictionary;

    void OnEnter();
    void Clear();
    void HandleWithCameraPos();
    // The level that the player goes to next: the first open one of the current chapter, else of the story.
    static const LevelDataConfig* NextLevel();
    // Where the camera stands to show the whole sign at this place clear of the HUD: at the sign when it shows so
    // there, else in the middle of what the HUD leaves open, as near as the map's edges allow.
    static Vec3 FramingOf(Vec3 sign);

    // A debug sign runs none of its level's story, and debug paths also lead to locked levels.
    Sign& GenerateSign(const LevelDataConfig& level, Vec3 position, bool isDebug);
    // Gives the number of paths that start at this level.
    int GenerateLevelLine(const LevelDataConfig& level, bool isDebug);

private:
    void OnStarted() override;
    void Build();
    void FaceNextLevel();
    void GenerateLines(int chapterCount, bool isDebug);
    void RemoveReplacedSigns();
    void ShowAllLevels();
    SceneObject& Add(const std::string& address);

    RoutineId m_PendingBuild;
    // Paths may join, and what follows is drawn once.
    std::map<int, int> m_LineCounts;
};

// Shows each piece of the map's scenery exactly while the player has its key.
class LevelSceneKey : public Component {
public:
    OrderedMap<std::string, Handle<SceneObject>> ScenesObjectsDic;
    FIELDS(ScenesObjectsDic)

private:
    void OnEnabled() override;
};

} // namespace Gloamrun
