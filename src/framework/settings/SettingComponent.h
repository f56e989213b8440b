#pragma once

#include "engine/core/Time.h"
#include "framework/core/QuorvexFrameworkComponent.h"

#include <string>

namespace QuorvexFramework {

// The keys of the persistent settings.
namespace SettingKey {
inline constexpr char Language[] = "Setting.Language";
inline constexpr char MusicVolume[] = "Setting.MusicVolume";
inline constexpr char SoundVolume[] = "Setting.SoundVolume";
inline constexpr char UISoundVolume[] = "Setting.UISoundVolume";
inline constexpr char MusicMuted[] = "Setting.MusicMuted";
inline constexpr char SoundMuted[] = "Setting.SoundMuted";
inline constexpr char UISoundMuted[] = "Setting.UISoundMuted";
inline constexpr char Vibration[] = "Setting.Vibration";
inline constexpr char RemoveAds[] = "RemoveAds";
inline constexpr char TempAccount[] = "TempAccount";
inline constexpr char ErrorCount[] = "ErrorCount";
} // namespace SettingKey

// What the volumes are until the player moves them.
namespace SettingDefault {
inline constexpr float MusicVolume = 1;
inline constexpr float SoundVolume = 0.8f;
inline constexpr float UISoundVolume = SoundVolume;
} // namespace SettingDefault

// How the engine runs, and the player's persistent settings.
class SettingComponent : public QuorvexFrameworkComponent {
public:
    FIELDS(m_FrameRate, m_GameSpeed, m_RunInBackground, m_NeverSleep, m_SyncCount)

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate);
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool runInBackground);
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool neverSleep);
    int SyncCount() const { return m_SyncCount; }
    void SetSyncCount(int syncCount);

    // The scale of engine time; never negative.
    float GameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    // These apply the stored values again.
    void OnFrameRateChanged();
    void OnGameSpeedChanged();

    bool HasSetting(std::string_view settingName) const;
    void RemoveSetting(std::string_view settingName);
    void RemoveAllSettings();
    // Writes the settings to disk now, as going into the background and quitting do. A failure is logged.
    bool Save();

    bool GetBool(std::string_view settingName, bool defaultValue = false) const;
    void SetBool(std::string_view settingName, bool value);
    int GetInt(std::string_view settingName, int defaultValue = 0) const;
    void SetInt(std::string_view settingName, int value);
    // Without a default, a volume that was never written is its `SettingDefault`, and anything else 0.
    float GetFloat(std::string_view settingName) const;
    float GetFloat(std::string_view settingName, float defaultValue) const;
    void SetFloat(std::string_view settingName, float value);
    std::string GetString(std::string_view settingName, std::string_view defaultValue = {}) const;
    void SetString(std::string_view settingName, std::string_view value);

    // Records, as JSON text that throws `DataError` when it is bad. To use these, include SettingObjects.h.
    template <class T>
    T GetObject(std::string_view settingName) const;
    template <class T>
    T GetObject(std::string_view settingName, T defaultObject) const;
    template <class T>
    void SetObject(std::string_view settingName, const T& object);

protected:
    void OnCreated() override;
    void OnBackground(bool isInBackground) override;

private:
    void ApplyToHost() const;

    int m_FrameRate = Time::TargetFrameRate;
    float m_GameSpeed = 1;
    float m_GameSpeedBeforePause = 1;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    int m_SyncCount = 0;
};

} // namespace QuorvexFramework
