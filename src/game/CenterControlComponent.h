#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/entities/Entity.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/save/SaveComponent.h"
#include "game/Gloamrun.h"
#include "player/UserDataFile.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Gloamrun {

class Dialog;
class LevelScene;
class Map;
class MotherBaseController;
class QuorvexCloudSave;
class SmartPhoneWindow;
class UnitSlot;
class UserData;
struct ApplicationConfig;
struct IApplicationData;

// The central controller, which the whole flow of the game passes through: start-up, login, the first scene, saving,
// the battle switch and passive income. Each of these has a source file of its own.
class CenterControlComponent : public QuorvexFrameworkComponent {
public:
    // A level's battle is running.
    static inline bool IsLevelStart = false;
    // From a level's loading to its end.
    static inline bool IsInLevel = false;
    static inline bool IsInObserver = false;

    // False until the HUD exists.
    bool CanSave = false;
    // The slot of the HUD that a tap on the map deploys from.
    Handle<UnitSlot> SelectUnitSlot;
    Handle<Gloamrun::LevelScene> LevelScene;
    Handle<Map> CurrentMap;
    Handle<Gloamrun::MotherBaseController> MotherBaseController;
    Handle<Gloamrun::SmartPhoneWindow> SmartPhoneWindow;
    Handle<Dialog> OfflineDialog;
    std::shared_ptr<Gloamrun::QuorvexCloudSave> QuorvexCloudSave;
    // The phone's apps with their saved data, in the order of the configuration.
    std::vector<std::pair<const ApplicationConfig*, IApplicationData*>> ApplicationDataDic;

    // Start-up, once the configuration has loaded.
    void Launcher() override;
    // False in a test that runs the services without the start sequence: no menu opens, and no income flows.
    bool IsLaunched() const { return m_IsLaunched; }
    void LoadResource();
    void LoadMainMenu();
    void CheckVersionCode();
    void GoToUpdate();

    // The player's save, or the copy of its last upload (UserDataFile::LoadOwn).
    static LoadedSave LoadUserData(SaveFile file, const std::string& playerId);
    // Makes the record the player and enters the game. Null stands for the player that already exists, or a new one.
    void Login(std::shared_ptr<UserData> userData);
    void LoadSmartPhoneApplicationData();
    void SetLevelMapVisible(bool visible);

    // Both do nothing without a player. The upload sends the file as it is on disk, so save first.
    // False when nothing was written. A failure is told to the player once, until a save succeeds again.
    static bool SaveGame();
    void UploadSave(Callback<> onFinished = {});
    void SaveAndUpload()
    {
        SaveGame();
        UploadSave();
    }
    // Quits once the upload has ended, or after a few seconds. Closing the window does the same.
    void SaveAndQuit();

    static void SetGameSystemStatus(bool enable);
    static void SetLevelStatus(bool isStart);
    static float TimeScale();
    void SetTimeScale(float scale);
    void OnTimeScaleChanged() { SetTimeScale(m_TimeScale); }

    static Entity SpawnUnitEntity(int teamId, int unitId, Vec3 position);
    static std::vector<Entity> SpawnUnitEntities(int teamId, int unitId, std::span<const Vec3> positions);

    static void ShowAdErrorDialog();
    static void ShowZombieExpFullDialog(int id);

    static void DebugLevel(int chapterIndex, int levelIndex);
    static void DebugNumber(double value);
    // Puts an empty sprite under the controller, at a random point and a random size.
    void Debug();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFixedStep() override;
    void OnFocus(bool hasFocus) override;
    void OnBackground(bool isInBackground) override;
    void OnQuit() override;

private:
    // Saving on the way out tells the player of no failure.
    static bool Save(bool mayTellPlayer);
    void NoteSave(std::error_code failure, bool mayTellPlayer);
    void TellOfUploadsStopped();
    Routine EnterGame();
    Routine PlayOpening();
    void NextFlowchart();
    void UserDataLoad();
    Routine HandleAttendance();
    // The time away counts from `since`, or else from the last save.
    Routine HandleOfflineReward(std::optional<DateTime> since);
    void OfferOfflineReward(TimeSpan credited);

    float m_TimeScale = 1;
    bool m_IsLaunched = false;
    bool m_DoubleCheckNetwork = false;
    bool m_HasToldOfSaveFailure = false;
    // The message box that tells of it, while it is being opened or shown, and whether its button has been pressed.
    RoutineId m_SaveFailureBox;
    bool m_IsSaveFailureAnswered = false;
    bool m_HasToldOfUploadsStopped = false;
    DateTime m_LastSaveTimeAtLogin;
};

} // namespace Gloamrun
