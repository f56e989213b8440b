/*
 * Builds its tabs and buttons from templates when it is created and ties the widgets to its own
 * methods. New entries pile up in `LogItems` without touching the screen; opening the console or
 * its log tab hands the whole list to the log view. That view calls back with one entry to have
 * its details shown.
 */
#include "framework/debug/Console.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Toggle.h"

namespace QuorvexFramework {
namespace {

constexpr size_t CharactersPerBlock = 10'000;

} // namespace

REGISTER_TYPES(Console);

void Console::OnCreated()
{
    AddTab("日志", {this, &Console::ShowLogPage});
    AddTab("设置", {SettingPage.Get(), &SceneObject::SetActive});

    TimeScaleSlider->OnChanged.Add(this, [this](float scale) { TimeScaleLabel->SetText(FormatValue(scale, "F1")); });
    TimeScaleSlider->SetValue(DefaultTimeScale);
    const Callback<> restoreSpeed{this, [this] { TimeScaleSlider->SetValue(DefaultTimeScale); }};
    AddDebugButton("恢复游戏速度", restoreSpeed).Object().MoveToFirst();
    Close->OnClick.Add(this, [this] { SetActive(false); });
}

void Console::OnStarted()
{
    // Needs the tabs that `OnCreated` made, since it switches on a toggle found among them.
    NavigationScrollRect->Object().GetInChildren<Toggle>()->SetOn(true);
    LogScrollView->ShowStackTrace = {
        this, [this](const LogItem& item) { ShowStackTrace(item.Content + "\r\n" + item.StackTrace, item.Type); }};
}

void Console::AddTab(const std::string& name, Callback<bool> onChanged) const
{
    SceneObject& tab = Navigation->Instantiate(&NavigationScrollRect->Content->Object());
    tab.At("Label").Require<Label>().SetText(name);
    tab.Require<Toggle>().OnChanged.Add(std::move(onChanged));
}

void Console::ShowLogPage(bool isShown)
{
    LogPage->SetActive(isShown);
    if (isShown)
        LogScrollView->UpdateData(LogItems);
}

Button& Console::AddDebugButton(const std::string& btnName, Callback<> action) const
{
    SceneObject& object = DebugButton->Instantiate(&SettingScrollRect->Content->Object());
    object.At("Text").Require<Label>().SetText(btnName);
    Button& button = object.Require<Button>();
    button.OnClick.Add(std::move(action));
    return button;
}

void Console::Log(std::string condition, DateTime dateTime, std::string stackTrace, LogType type)
{
    LogItems.push_back(std::make_shared<LogItem>(LogItem{type, dateTime, std::move(condition), std::move(stackTrace)}));
}

void Console::ShowStackTrace(std::string_view stackTrace, LogType type) const
{
    SceneObject& view = StackTraceScrollRect->Content->Object();
    view.DestroyChildren();
    StackTraceScrollRect->ScrollToStart();
    // Long details are spread over several labels: 25,000 characters give blocks of 10,000, 10,000
    // and 5,000. The body runs at least once, so an empty text still gets one empty label.
    do {
        const std::string block = Utf8::Left(stackTrace, CharactersPerBlock);
        // The limit counts characters but the view counts bytes, so it advances by the size of the
        // block.
        stackTrace.remove_prefix(block.size());
        Label& label = LogPrefab->Instantiate(&view).Require<Label>();
        label.SetText(block);
        ColorByType(label, type);
    } while (!stackTrace.empty());
}

void Console::SetActive(bool isActive)
{
    // Only the canvas is switched, so the object itself stays active while the console is closed.
    Object().Require<Canvas>().SetEnabled(isActive);
    if (!isActive)
        return;
    // Sets the log page to the state it already has, which refreshes the list if that page is the
    // one showing and does nothing more otherwise.
    ShowLogPage(LogPage->IsActiveSelf());
    OnOpened();
}

} // namespace QuorvexFramework
