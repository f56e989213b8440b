/*
 * Keeps recent log lines in a bounded queue, filled first from the file of the last run and then
 * from the engine's journal. Each captured message also goes to the console in test builds, and
 * failures raise a count that is stored with the log. Uploading and mailing read the files on disk
 * and not the queue, so `SaveLog` has to run first for the newest lines to be included.
 */
#include "framework/debug/DebugComponent.h"

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/host/Calendar.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Host.h"
#include "engine/host/KeyValueStore.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Image.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/core/Registry.h"
#include "framework/debug/Console.h"
#include "framework/debug/LogServer.h"
#include "framework/save/GZipUtil.h"
#include "framework/screens/ToastComponent.h"
#include "framework/settings/SettingComponent.h"
#include "framework/utility/Mail.h"
#include "framework/utility/Text.h"

#include <thread>

namespace QuorvexFramework {
namespace {

namespace fs = std::filesystem;

constexpr char LogFile[] = "Log.txt";
constexpr char MessageFile[] = "Message.txt";
constexpr char DataFile[] = "SerializableSaveData";
constexpr size_t FeedbackTitleLength = 20;
constexpr Color CalmDot = Color::FromBytes(0, 0, 0, 128);
constexpr Color ErrorDot = Color::FromBytes(255, 0, 0, 128);

fs::path PathOf(std::string_view name)
{
    return DataFolder::Path() / "Persistent" / "Save" / name;
}

LogType TypeOf(Severity severity)
{
    return severity == Severity::Error     ? LogType::Error
           : severity == Severity::Warning ? LogType::Warning
                                           : LogType::Log;
}

// The server names a file after it.
std::string FeedbackTitle(std::string feedback)
{
    // These characters go before the cut, so they take up none of the 20 places: "a/b" becomes
    // "ab".
    std::erase_if(feedback, [](char character) { return character == '/' || character == '\0'; });
    return Utf8::Left(feedback, FeedbackTitleLength);
}

std::vector<fs::path> GatherAttachments()
{
    std::vector<fs::path> files;
    for (const std::string folder : {"Lives", "BackUp"}) {
        // Each folder has its own guard, so a failure with one still leaves the other. The archive
        // is listed only after it has been packed, which keeps a failed one out of the mail.
        Guarded([&] {
            if (!fs::is_directory(PathOf(folder)))
                return;
            GZipUtil::Compress(PathOf(folder), PathOf(folder + ".zip"));
            files.push_back(PathOf(folder + ".zip"));
        });
    }
    for (const char* name : {LogFile, DataFile}) {
        if (Files::Exists(PathOf(name)))
            files.push_back(PathOf(name));
    }
    return files;
}

} // namespace

REGISTER_TYPES(DebugComponent);

void DebugComponent::OnCreated()
{
    // Puts this service in the registry, which an override must not leave out.
    QuorvexFrameworkComponent::OnCreated();
    m_IsTestBuild = BuildConfiguration::Instance().BuildForTest;
    // The count goes on from the last run, so `HasLog` can be true before anything fails in this
    // one.
    m_ErrorCount = static_cast<int>(KeyValueStore::Shared().Get(SettingKey::ErrorCount).AsInteger());
    // Loads before subscribing, so that the old lines stand ahead of the new ones in the queue.
    Guarded([this] { LoadLog(); });
    // Messages may come from any thread, but the queue, the count and the widgets have no lock.
    // Those from a thread other than the one that runs `OnCreated` are therefore dropped here.
    m_Subscription.emplace([this, mainThread = std::this_thread::get_id()](Severity severity, const std::string& text) {
        if (std::this_thread::get_id() == mainThread)
            Capture(severity, text);
    });

    // Only the display depends on the build; capturing goes on without it.
    Object().At("Canvas").SetActive(m_IsTestBuild);
    Object().At("Canvas/Open").Require<Button>().OnClick.Add(Console, [this] { Console->SetActive(true); });
    Console->OnOpened.Add(this, [this] { ExecutionStatus->SetColor(CalmDot); });
}

void DebugComponent::OnStarted()
{
    const std::string version = BuildConfiguration::Instance().VersionCode();
    m_Version->SetText(version);
    // Empties the console's list alone. The queue, the error count and the saved file stay as they
    // are.
    AddDebugButton("清除日志", {this, [this] { Console->LogItems.clear(); }});
    // Saves first, because the mail attaches the log file. The version serves as the mail's title.
    AddDebugButton("发送日志", {this, [this, version] {
                                    SaveLog();
                                    SendLog(version);
                                }});
}

void DebugComponent::OnUpdate()
{
    m_FpsCounter.Update(Time::RealDelta());
    m_Fps->SetText(FormatValue(m_FpsCounter.CurrentFps(), "F1"));
}

void DebugComponent::OnDestroyed()
{
    // The subscription's callback holds `this`, so it must end before the component is gone.
    m_Subscription.reset();
}

void DebugComponent::AddDebugButton(const std::string& btnName, Callback<> action) const
{
    Console->AddDebugButton(btnName, std::move(action));
}

const Asset<Sprite>& DebugComponent::GetWaterMark() const
{
    return m_Watermark->GetSprite();
}

void DebugComponent::LoadLog()
{
    if (!Files::Exists(PathOf(LogFile)))
        return;
    // Every line becomes an entry of its own, so a message that spanned three lines when saved
    // comes back as three entries.
    for (std::string& line : Utility::Text::SplitToLines(Files::Read(PathOf(LogFile)))) {
        // Each entry is followed by an empty line, which must not use up the log's room.
        if (!line.empty())
            m_Log.push_back(std::move(line));
    }
}

void DebugComponent::Capture(Severity severity, const std::string& message)
{
    const LogType type = TypeOf(severity);
    const DateTime now = Calendar::Now();
    // The engine's log knows no call stacks; an error's message says where it arose.
    const std::string stackTrace;
    m_Log.push_back(Format("{0} {1} {2} {3}\r\n", now, EnumName(type), message, stackTrace));
    // A loop, because `LoadLog` adds without a limit: after 12,000 loaded lines, the first capture
    // drops 2,001.
    while (m_Log.size() > MostEntries)
        m_Log.pop_front();
    if (m_IsTestBuild && Console)
        Console->Log(message, now, stackTrace, type);

    // The dot stays red until the console is opened, which resets its colour but not the count.
    if (IsFailure(type)) {
        ++m_ErrorCount;
        if (ExecutionStatus)
            ExecutionStatus->SetColor(ErrorDot);
    }
}

void DebugComponent::SaveLog() const
{
    std::string text;
    for (const std::string& entry : m_Log)
        text += entry + '\n';
    // Replaces the whole file with the queue's present content, so lines that were dropped from
    // the queue leave the file too.
    Guarded([&] { Files::WriteAtomically(PathOf(LogFile), text); });
    KeyValueStore::Shared().Set(SettingKey::ErrorCount, m_ErrorCount);
}

void DebugComponent::ClearLog()
{
    m_Log.clear();
    m_ErrorCount = 0;
    // Saving the empty state keeps the old log and count from returning at the next start.
    SaveLog();
}

void DebugComponent::UploadLog(const std::string& playerId, const std::string& inputStr, Callback<> uploadSuccess,
                               Callback<> uploadFailed, bool attachLogs)
{
    // The full text travels as a file, since the form's feedback field holds only its first 20
    // characters.
    Guarded([&] { Files::WriteAtomically(PathOf(MessageFile), inputStr); });
    HttpForm form{{"Player", playerId},
                  {"VersionCode", BuildConfiguration::Instance().VersionCode()},
                  {"Feedback", FeedbackTitle(inputStr)}};
    for (const char* name : {LogFile, MessageFile, DataFile}) {
        const bool isWanted = attachLogs || std::string_view(name) == MessageFile;
        // A file that is missing or cannot be read is left out, and the rest of the form is still
        // sent.
        if (isWanted && Files::Exists(PathOf(name)))
            Guarded([&] { form.push_back({name, Files::Read(PathOf(name)), name}); });
    }

    if (LogServer* server = SceneObject::FindOfType<LogServer>()) {
        StartRoutine(this, server->UploadLog(std::move(form), std::move(uploadSuccess), std::move(uploadFailed)));
    } else {
        Log::Error("There is no log server to upload to.");
        uploadFailed();
    }
}

void DebugComponent::SendLog(const std::string& title)
{
    // The queue decides whether there is anything to send, though the attachments come from disk.
    // With an empty queue no toast appears either.
    if (m_Log.empty())
        return;
    Utility::Mail::SendEmail("Quorvex/Log " + title, GatherAttachments(), Host::DeviceName(),
                             {this, [] { Service<ToastComponent>().MakeText("已发送"); }});
}

} // namespace QuorvexFramework
