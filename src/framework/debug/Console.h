#pragma once

#include "engine/widgets/Slider.h"
#include "framework/debug/LogScrollView.h"

namespace QuorvexFramework {

// The on-screen panel of test builds: the log with the details of one entry, and a page of debug buttons with a slider
// for the game's speed.
class Console : public Component {
public:
    static constexpr float DefaultTimeScale = 1.1f;

    // Templates of a tab, of a block of an entry's details and of a debug button.
    Asset<Template> Navigation;
    Asset<Template> LogPrefab;
    Asset<Template> DebugButton;

    Handle<ScrollView> NavigationScrollRect;
    Handle<ScrollView> StackTraceScrollRect;
    Handle<ScrollView> SettingScrollRect;
    Handle<SceneObject> LogPage;
    Handle<SceneObject> SettingPage;
    Handle<QuorvexFramework::LogScrollView> LogScrollView;
    Handle<Label> TimeScaleLabel;
    Handle<Slider> TimeScaleSlider;
    Handle<Button> Close;

    FIELDS(Navigation, LogPrefab, DebugButton, NavigationScrollRect, StackTraceScrollRect, SettingScrollRect, LogPage,
           SettingPage, LogScrollView, TimeScaleLabel, TimeScaleSlider, Close)

    std::vector<std::shared_ptr<LogItem>> LogItems;
    Signal<> OnOpened;

    Button& AddDebugButton(const std::string& btnName, Callback<> action) const;

    // The list on screen catches up when the console or its log tab is next opened.
    void Log(std::string condition, DateTime dateTime, std::string stackTrace, LogType type);
    void ShowStackTrace(std::string_view stackTrace, LogType type) const;
    void OnClickLog(std::string_view stackTrace, LogType type) const { ShowStackTrace(stackTrace, type); }

    void SetActive(bool isActive);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void AddTab(const std::string& name, Callback<bool> onChanged) const;
    void ShowLogPage(bool isShown);
};

} // namespace QuorvexFramework
