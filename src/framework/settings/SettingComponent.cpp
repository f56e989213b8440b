/*
 * Holds two kinds of settings. The run settings live in fields and are pushed to the host and the
 * engine's clock, at creation and on every change. The player's settings go straight to the shared
 * key-value store under string keys, and no setter here flushes it: that takes a call to `Save`,
 * which going into the background also makes.
 */
#include "framework/settings/SettingComponent.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/host/Host.h"
#include "engine/host/KeyValueStore.h"

namespace QuorvexFramework {

REGISTER_TYPES(SettingComponent);

void SettingComponent::OnCreated()
{
    QuorvexFrameworkComponent::OnCreated();
    ApplyToHost();
    // Passes the initial speed through `SetGameSpeed`, so a negative one becomes 0 here as well.
    OnGameSpeedChanged();
}

void SettingComponent::OnBackground(bool isInBackground)
{
    // A phone may end a game in the background without a word.
    if (isInBackground)
        Save();
}

// Writes all four values each time, so every setter can store its field and call this.
void SettingComponent::ApplyToHost() const
{
    Host::RunSettings& settings = Host::Settings();
    settings.FrameRate = m_FrameRate;
    settings.RunInBackground = m_RunInBackground;
    settings.KeepAwake = m_NeverSleep;
    // The host knows only on or off, so a count of 2 has the same effect as 1.
    settings.VerticalSync = m_SyncCount > 0;
}

void SettingComponent::SetFrameRate(int frameRate)
{
    m_FrameRate = frameRate;
    ApplyToHost();
}

void SettingComponent::SetRunInBackground(bool runInBackground)
{
    m_RunInBackground = runInBackground;
    ApplyToHost();
}

void SettingComponent::SetNeverSleep(bool neverSleep)
{
    m_NeverSleep = neverSleep;
    ApplyToHost();
}

void SettingComponent::SetSyncCount(int syncCount)
{
    m_SyncCount = syncCount;
    ApplyToHost();
}

void SettingComponent::SetGameSpeed(float speed)
{
    m_GameSpeed = std::max(speed, 0.0f);
    Time::SetScale(m_GameSpeed);
}

// The early return protects the saved speed. At speed 2 the first call saves 2; a second would
// save 0, and `ResumeGame` would then leave the game paused.
void SettingComponent::PauseGame()
{
    if (IsGamePaused())
        return;
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0);
}

// After a plain `SetGameSpeed(0)` this restores the speed saved by the last `PauseGame`, or 1 if
// there was none.
void SettingComponent::ResumeGame()
{
    if (IsGamePaused())
        SetGameSpeed(m_GameSpeedBeforePause);
}

// Also ends a pause, since a speed of 0 is not normal.
void SettingComponent::ResetNormalGameSpeed()
{
    if (!IsNormalGameSpeed())
        SetGameSpeed(1);
}

void SettingComponent::OnFrameRateChanged()
{
    SetFrameRate(m_FrameRate);
}

void SettingComponent::OnGameSpeedChanged()
{
    SetGameSpeed(m_GameSpeed);
}

bool SettingComponent::HasSetting(std::string_view settingName) const
{
    return KeyValueStore::Shared().Has(settingName);
}

void SettingComponent::RemoveSetting(std::string_view settingName)
{
    KeyValueStore::Shared().Remove(settingName);
}

// Empties the whole shared store, including keys that `SettingKey` does not list. The run settings
// are fields and keep their values.
void SettingComponent::RemoveAllSettings()
{
    KeyValueStore::Shared().Clear();
}

bool SettingComponent::Save()
{
    return KeyValueStore::Shared().Flush();
}

// Booleans are stored as the integers 0 and 1, and any other non-zero integer reads as true.
bool SettingComponent::GetBool(std::string_view settingName, bool defaultValue) const
{
    return GetInt(settingName, defaultValue) != 0;
}

void SettingComponent::SetBool(std::string_view settingName, bool value)
{
    SetInt(settingName, value);
}

int SettingComponent::GetInt(std::string_view settingName, int defaultValue) const
{
    return static_cast<int>(KeyValueStore::Shared().Get(settingName).AsInteger(defaultValue));
}

void SettingComponent::SetInt(std::string_view settingName, int value)
{
    KeyValueStore::Shared().Set(settingName, value);
}

// Picks the default by key and hands over to the overload with two arguments, so both read the
// store in the same way.
float SettingComponent::GetFloat(std::string_view settingName) const
{
    if (settingName == SettingKey::MusicVolume)
        return GetFloat(settingName, SettingDefault::MusicVolume);
    if (settingName == SettingKey::SoundVolume)
        return GetFloat(settingName, SettingDefault::SoundVolume);
    return GetFloat(settingName, settingName == SettingKey::UISoundVolume ? SettingDefault::UISoundVolume : 0);
}

float SettingComponent::GetFloat(std::string_view settingName, float defaultValue) const
{
    return static_cast<float>(KeyValueStore::Shared().Get(settingName).AsNumber(defaultValue));
}

void SettingComponent::SetFloat(std::string_view settingName, float value)
{
    // Every float fits a double exactly, so the cast in `GetFloat` loses nothing of it.
    KeyValueStore::Shared().Set(settingName, double{value});
}

std::string SettingComponent::GetString(std::string_view settingName, std::string_view defaultValue) const
{
    const Json& value = KeyValueStore::Shared().Get(settingName);
    // A value of another type is not converted: a stored number gives the default.
    return value.IsString() ? value.AsString() : std::string(defaultValue);
}

void SettingComponent::SetString(std::string_view settingName, std::string_view value)
{
    KeyValueStore::Shared().Set(settingName, value);
}

} // namespace QuorvexFramework
