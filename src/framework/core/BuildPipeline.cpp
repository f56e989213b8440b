/*
 * Runs one build step: it takes the step's parameter, does the part that ignores the switch, then
 * the synchronous and asynchronous parts, and reports a single result. The defaults do nothing and
 * succeed, so a step overrides only what it needs.
 */
#include "framework/core/BuildPipeline.h"

#include "engine/data/Fields.h"
#include "engine/entities/TypeName.h"
#include "framework/core/Log.h"

#include <stdexcept>

namespace QuorvexFramework {

REGISTER_TYPES(ScriptingDefineSymbolsConfig);

void BuildContext::PushPara(std::any value)
{
    Paras.push_back(std::move(value));
}

void BuildContext::PopPara()
{
    if (Paras.empty())
        throw std::out_of_range("The build has no parameter left for its next step.");
    CurrentPara = std::move(Paras.front());
    Paras.pop_front();
}

std::string BuildConfigBase::GetPara(const BuildContext&) const
{
    return GetPara();
}

std::string BuildConfigBase::GetPara() const
{
    return {};
}

void BuildConfigBase::ExecuteWhateverEnable(BuildContext&) {}

bool BuildConfigBase::SyncExecute(BuildContext&)
{
    return true;
}

void BuildConfigBase::AsyncExecute(BuildContext&, Callback<bool> onResult)
{
    onResult(true);
}

Routine BuildConfigBase::Execute(std::shared_ptr<BuildContext> context, Callback<bool> result)
{
    // Comes before the check of Enable, so that a step that is switched off still uses up its
    // parameter and later steps get their own.
    context->PopPara();
    ExecuteWhateverEnable(*context);
    if (!Enable) {
        result(true);
        Log::Info("跳过{0}", UnqualifiedName(typeid(*this)));
        co_return;
    }

    bool succeeded = false;
    try {
        const bool synchronous = SyncExecute(*context);
        // Runs even when the synchronous part has returned false; the step succeeds only if both
        // return true.
        const bool asynchronous =
            co_await Completion<bool>([&](Callback<bool> answer) { AsyncExecute(*context, std::move(answer)); });
        succeeded = synchronous && asynchronous;
    } catch (const std::exception& error) {
        Log::Error(error);
    }
    result(succeeded);
}

} // namespace QuorvexFramework
