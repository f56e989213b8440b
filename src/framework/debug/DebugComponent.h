#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Journal.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/debug/FpsCounter.h"

#include <deque>
#include <optional>

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace QuorvexFramework {

class Console;

// In every build it keeps the main thread's recent log, counts errors and sends both with a player's feedback. In test
// builds it also shows the frame rate, an error dot and the console. File errors are logged, never thrown.
class DebugComponent : public QuorvexFrameworkComponent {
public:
    static constexpr size_t MostEntries = 10'000;

    Handle<Image> ExecutionStatus;
    Handle<QuorvexFramework::Console> Console;

    FIELDS(ExecutionStatus, Console, m_Fps, m_Version, m_Watermark)

    void AddDebugButton(const std::string& btnName, Callback<> action) const;
    const Asset<Sprite>& GetWaterMark() const;

    // Whether there is a log with errors in it.
    bool HasLog() const { return m_ErrorCount > 0 && !m_Log.empty(); }
    // Keeps the log and the error count for the next run.
    void SaveLog() const;
    void ClearLog();

    // Both send the log as it was last saved: to the `LogServer` with the player's text, or by mail.
    // The player's text goes in any case; `attachLogs` adds the log, message and save files.
    void UploadLog(const std::string& playerId, const std::string& inputStr, Callback<> uploadSuccess,
                   Callback<> uploadFailed = {}, bool attachLogs = true);
    void SendLog(const std::string& title);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    static constexpr float FpsInterval = 0.5f;

    void LoadLog();
    void Capture(Severity severity, const std::string& message);

    Handle<Label> m_Fps;
    Handle<Label> m_Version;
    Handle<Image> m_Watermark;
    FpsCounter m_FpsCounter{FpsInterval};
    bool m_IsTestBuild = false;
    std::deque<std::string> m_Log;
    int m_ErrorCount = 0;
    std::optional<Journal::Subscription> m_Subscription;
};

} // namespace QuorvexFramework
