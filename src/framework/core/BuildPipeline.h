#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Record.h"
#include "framework/Framework.h"

#include <any>
#include <deque>
#include <memory>
#include <string>

// The steps that make a build, for the tools that make builds. The game itself never runs one.
namespace QuorvexFramework {

NAMED_ENUM(BuildMode, Local, Remote, Apply);

// What the steps of one build share: where it is made, and the parameters that its steps take in turn.
struct BuildContext {
    BuildMode Mode{};
    std::any CurrentPara;
    std::deque<std::any> Paras;

    void PushPara(std::any value);
    // Makes the first queued parameter the current one. Throws `std::out_of_range` when none is queued.
    void PopPara();
    const std::any& GetPara() const { return CurrentPara; }
};

// Tells whoever listens how a build ended.
struct BuildEvent {
    Signal<> Success;
    Signal<> Failed;

    void OnSuccess() const { Success(); }
    void OnFailed() const { Failed(); }
};

struct BuildSetting {
    bool BuildAppBundle = false;
    bool ShowSplash = false;
    // Whether the engine's own logo shows at launch.
    bool ShowEngineLogo = false;
    FIELDS(BuildAppBundle, ShowSplash, ShowEngineLogo)
};

// A sales channel that builds are made for.
struct ChannelConfig {
    std::string Name;
    std::string ApplicationIdentifier;
    BuildSetting Settings;
    FIELDS(Name, ApplicationIdentifier, Settings)
};

// The name that the build tool shows for a kind of step; a step type gives one as
// `static inline const BuildConfigLabelAttribute Label{"..."};`.
struct BuildConfigLabelAttribute {
    explicit BuildConfigLabelAttribute(std::string label) : Label(std::move(label)) {}

    std::string Label;
};

// One step of a build. A step has a part that runs at once and one that answers later, and a part that runs even
// while the step is switched off.
class BuildConfigBase : public Record, public Tracked {
public:
    bool Enable = true;
    bool Visible = true;
    FIELDS(Enable, Visible)

    virtual std::string GetPara(const BuildContext& context) const;
    virtual std::string GetPara() const;
    virtual void ExecuteWhateverEnable(BuildContext& context);
    virtual bool SyncExecute(BuildContext& context);
    // Must call `onResult` once, now or in a later frame.
    virtual void AsyncExecute(BuildContext& context, Callback<bool> onResult);

    // Takes the context's next parameter and runs the step, then reports through `result` whether it succeeded: a
    // step that is switched off succeeds at once, and one that throws in either part fails. The step must outlive the
    // routine, which it does when it is the routine's host.
    Routine Execute(std::shared_ptr<BuildContext> context, Callback<bool> result);
};

// The step that sets the symbols that the build's code is compiled with.
class ScriptingDefineSymbolsConfig : public BuildConfigBase {
public:
    std::string Value;
    FIELDS_AFTER(BuildConfigBase, Value)
};

} // namespace QuorvexFramework
