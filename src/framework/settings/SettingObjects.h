/*
 * Defines the record templates of `SettingComponent`, which keep an object as JSON text in an
 * ordinary string setting.
 */
#pragma once

#include "framework/settings/SettingComponent.h"
#include "framework/utility/Json.h"

namespace QuorvexFramework {

template <class T>
T SettingComponent::GetObject(std::string_view settingName) const
{
    return Utility::Json::ToObject<T>(GetString(settingName));
}

// The default covers only a missing key; text that is present but bad still throws.
template <class T>
T SettingComponent::GetObject(std::string_view settingName, T defaultObject) const
{
    return HasSetting(settingName) ? GetObject<T>(settingName) : std::move(defaultObject);
}

template <class T>
void SettingComponent::SetObject(std::string_view settingName, const T& object)
{
    SetString(settingName, Utility::Json::ToJson(object));
}

} // namespace QuorvexFramework
