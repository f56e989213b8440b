#include "support/AfterEachTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/StoryText.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/Translator.h"

#include <gtest/gtest.h>

#include <vector>

namespace Testing {
namespace {

using namespace Engine;

Tracked& TheTest()
{
    static auto& test = *new Tracked;
    return test;
}

struct Resets {
    std::vector<std::function<void()>> BeforeTheFirst;
    std::vector<std::function<void()>> AfterEach;
    std::vector<std::function<void()>> AfterEachLast;
};

Resets& TheResets()
{
    static auto& resets = *new Resets;
    return resets;
}

class StartAfresh : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        for (const auto& remember : TheResets().BeforeTheFirst)
            remember();
        // A forked child has none of the threads that earlier tests started, such as the one that carries HTTP
        // requests, so a test that must die runs alone in a process started afresh.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // What a test left in the scene must not run, draw, take touches or hold assets in the next one.
        TheTest().RenewLifetime();
        FrameLoop::ShutDown();
        for (const auto& reset : TheResets().AfterEach)
            reset();
        for (const auto& reset : TheResets().AfterEachLast)
            reset();

        FrameLoop::StartAfresh();
        Input::Forget();
        Camera::Main() = {};
        Translator::SetLookup({});
        StoryText::SetLookup({});
        StoryText::HoldWordsWhile({}, {});
        MenuDialog::SetTemplate({});
        Http::SetTransport(nullptr);
        Host::Settings() = {};
        Host::CloseHandler() = nullptr;
        Host::SetClipboardText({});
        Host::ForgetOpenedLinks();
        Host::OverrideBatteryLevel({});
        Host::OverrideSystemMemory({});

        // Nor may a test find the content that an earlier one laid over the game's, nor an asset that it loaded and
        // left cached: an address that a later test overlays would give the old asset.
        ContentFiles::UnmountAll();
        ContentFiles::Mount(ContentFiles::BuildFolder() / "content");
        ContentFiles::Mount(ContentFiles::BuildFolder() / "baked");
        Assets::DropUnused();
    }
};

[[maybe_unused]] const bool s_EachTestStartsAfresh = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StartAfresh);
    return true;
}();

} // namespace

Owner ThisTest()
{
    return TheTest();
}

void AfterEachTest(std::function<void()> reset)
{
    TheResets().AfterEach.push_back(std::move(reset));
}

void BeforeTheFirstAndAfterEachTest(std::function<void()> before, std::function<void()> after)
{
    TheResets().BeforeTheFirst.push_back(std::move(before));
    TheResets().AfterEachLast.push_back(std::move(after));
}

} // namespace Testing
