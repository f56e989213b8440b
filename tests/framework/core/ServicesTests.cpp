#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/host/KeyValueStore.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/QuorvexMonoBehavior.h"
#include "framework/core/Singleton.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/settings/SettingObjects.h"
#include "framework/support/FrameworkTest.h"
#include "framework/utility/RuntimeUtilities.h"
#include "support/FailingOpens.h"

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Framework = FrameworkTest;

std::string s_Launched;

template <char Name>
struct Launched : QuorvexFrameworkComponent {
    void Launcher() override
    {
        s_Launched += Name;
        if (Name == '!')
            throw std::runtime_error("launch failed");
    }
};

struct Counter : Singleton<Counter> {
    int Inits = 0;
    void OnSingletonInit() { ++Inits; }
};

struct Lamp : MonoSingleton<Lamp> {};

struct Point {
    int X = 0;
    DateTime Seen;
    FIELDS(X, Seen)
};

} // namespace

TEST_F(Framework, ServicesLaunchInOrderOfRegistrationUntilOneThrows)
{
    s_Launched.clear(); // of a run of this test before, in the same process
    auto& first = Services->Add<Launched<'b'>>();
    Services->Add<Launched<'a'>>();
    Services->Add<Launched<'b'>>();
    Services->Add<Launched<'!'>>();
    Services->Add<Launched<'c'>>();
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("is already exist.")));
    EXPECT_EQ(Runtime::Game::GetFrameworkComponent<Launched<'b'>>(), &first);
    EXPECT_EQ(Runtime::Game::GetFrameworkComponent<QuorvexFrameworkComponent>(), nullptr);

    EXPECT_THROW(Runtime::Game::OnLauncher(), std::runtime_error);
    EXPECT_EQ(s_Launched, "ba!");
}

TEST(Singleton, IsMadeOnceUnlessOneIsInstalled)
{
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance();
    Counter::Install(nullptr);
    EXPECT_EQ(Counter::Instance().Inits, 1);
    Counter::Install(std::make_shared<Counter>());
    EXPECT_EQ(Counter::Instance().Inits, 0);
    Counter::Dispose();
    EXPECT_FALSE(Counter::HasInstance());
}

TEST_F(Framework, MonoSingletonIsFoundOrMadeAgainOnceItIsGone)
{
    EXPECT_FALSE(Lamp::HasInstance());
    EXPECT_EQ(Lamp::Instance().Object().Name, "Lamp");
    Lamp::Instance().Object().Destroy();
    StepFrames();

    const Lamp& placed = SceneObject::Create("Placed").Add<Lamp>();
    SceneObject::Create("Second").Add<Lamp>();
    EXPECT_EQ(&Lamp::Instance(), &placed);
    EXPECT_THAT(Errors.Take(), ElementsAre("LampMore than 1!"));
}

TEST_F(Framework, ReleasingAScreenFreesItsReceiversAndAssets)
{
    auto& screen = SceneObject::Create("Screen").Add<QuorvexMonoBehavior>();
    const size_t holds = Assets::HoldCount();
    screen.AddReleaseDependency(Assets::Load<TextAsset>("BuildConfiguration.json"));
    double total = 0;
    const MessageReceiver add{&screen, [&](const std::any& amount) { total += std::any_cast<double>(amount); }};
    screen.RegisterUIMessageReceiver("Gain", {&screen, [&] { screen.Release(); }});
    const ListenerId second = screen.RegisterUIMessageReceiver("Gain", add);
    screen.RegisterUIMessageReceiver("Gain", add);
    screen.RemoveUIMessageReceiver("Gain", second);
    Service<MessageComponent>().RegisterUIMessageReceiver("Gain", add);

    screen.SendUIMessage("Gain", 1.0);
    screen.SendUIMessage("Gain", 10.0);
    screen.SendUIMessage("gain", 100.0);
    EXPECT_EQ(total, 2 + 10);
    EXPECT_EQ(Assets::HoldCount(), holds);
}

TEST_F(Framework, RoutinesStopByKeyAndEachRunnerHasItsOwnKeys)
{
    using Runner = Utility::Coroutine;
    std::string calls;
    const auto note = [&](char mark) { return Callback<>(Forever, [&calls, mark] { calls += mark; }); };
    Runner::Run(Runner::DelayFrameMethod(0, note('0')));
    Runner::Run(Runner::NextFrameMethod(note('n')));
    Runner::Run("key", Runner::NextFrameMethod(note('x')));
    Runner::Run("other", Runner::DelaySecondMethod(2, note('2')));
    Runner::Run("other", Runner::DelaySecondMethod(3, note('x')));
    RuntimeUtilities::Coroutine::Run("key", Runner::DelaySecondMethod(0.25f, note('q')));
    Runner::StopAll("key");
    Runner::StopAll("unknown");
    EXPECT_EQ(Runner::Instance().Object().Find("unknown"), nullptr);
    EXPECT_EQ(calls, "0");

    StepSeconds(1.9);
    EXPECT_EQ(calls, "0nq");
    StepSeconds(0.2);
    Runner::StopAllCo();
    StepSeconds(2);
    EXPECT_EQ(calls, "0nq2");
}

TEST_F(Framework, SettingsSurviveQuittingAndDamageGivesTheDefaults)
{
    const DateTime moment = DateTime::FromTicks(638'000'000'001'234'567);
    Service<SettingComponent>().SetInt("Flag", 5);
    Service<SettingComponent>().SetFloat(SettingKey::UISoundVolume, 0);
    Service<SettingComponent>().SetObject("Point", Point{7, moment});
    Restart();
    EXPECT_TRUE(Service<SettingComponent>().GetBool("Flag"));
    EXPECT_EQ(Service<SettingComponent>().GetString("Flag", "other kind"), "other kind");
    EXPECT_EQ(Service<SettingComponent>().GetFloat(SettingKey::UISoundVolume), 0);
    EXPECT_EQ(Service<SettingComponent>().GetObject("Point", Point{}).Seen, moment);

    Files::WriteAtomically(Folder / "Settings.json", R"({"Flag": 5, "Poi)");
    Restart();
    EXPECT_EQ(Service<SettingComponent>().GetObject("Point", Point{3}).X, 3);
    EXPECT_EQ(Service<SettingComponent>().GetFloat(SettingKey::UISoundVolume), 0.8f);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Settings.json")));
}

TEST_F(Framework, EveryDamagedStoreIsKeptUnderANameOfItsOwn)
{
    const std::filesystem::path file = Folder / "Local/Accounts.json";
    const std::string copies[] = {".damaged", ".damaged2", ".damaged3"};
    for (const std::string& copy : copies) {
        Files::WriteAtomically(file, "{\"Guest\": \"" + copy);
        KeyValueStore store(file);
        EXPECT_FALSE(store.Has("Guest"));
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("kept as " + file.string() + copy + ".")));
    }
    for (const std::string& copy : copies)
        EXPECT_EQ(Files::Read(file.string() + copy), "{\"Guest\": \"" + copy);
}

TEST_F(Framework, AStoreThatCannotBeReadNowIsLeftAsItIs)
{
    const std::filesystem::path file = Folder / "Local/Accounts.json";
    const std::string content = R"({"Guest": "ann"})";
    Files::WriteAtomically(file, content);
    for (const FailingOpen& way : FailingOpens()) {
        std::optional<KeyValueStore> store;
        way.During(file, [&] { store.emplace(file); });
        EXPECT_FALSE(store->Has("Guest")) << way.Error;
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(way.Error)));
        // What it holds is unknown, so nothing may replace it.
        store->Set("Guest", "bob");
        EXPECT_FALSE(store->Flush());
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("not written over")));
        EXPECT_EQ(Files::Read(file), content) << way.Error;
        EXPECT_EQ(KeyValueStore(file).Get("Guest").AsString(), "ann");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(Framework, PausingTwiceResumesAtTheFirstSpeed)
{
    auto& settings = Service<SettingComponent>();
    settings.SetGameSpeed(2);
    settings.PauseGame();
    settings.PauseGame();
    EXPECT_EQ(Time::Scale(), 0);
    settings.ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);
    settings.SetGameSpeed(-2);
    EXPECT_EQ(settings.GameSpeed(), 0);
}

TEST_F(Framework, PoolsReuseInOrderAndTakeBackWhatIsOverdue)
{
    const SceneObject& model = SceneObject::Create("Puff");
    auto& pool = ObjectPoolExtensions::CreatePool(model, 1, 2);
    EXPECT_EQ(pool.FullName(), "Engine.SceneObject.Puff");
    EXPECT_THROW(ObjectPoolExtensions::CreatePool(model, 1, 2), std::invalid_argument);
    std::string events;
    pool.CreateFunc = [&] { return &model.Clone(nullptr); };
    pool.OnSpawn = {Forever, [&] { events += 's'; }};
    pool.OnRecycle = {Forever, [&] { events += 'r'; }};

    SceneObject* first = pool.Spawn();
    SceneObject* second = pool.Spawn();
    EXPECT_EQ(pool.Spawn(), nullptr);
    pool.Recycle(second);
    pool.Recycle(second);
    StepSeconds(0.9);
    EXPECT_EQ(pool.SpawnCount(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(pool.Spawn(), second);
    EXPECT_EQ(events, "rrs");

    pool.AutoReleaseTime = ObjectPoolBase::NeverRelease;
    first->Destroy();
    StepSeconds(2);
    EXPECT_NE(pool.Spawn(), nullptr) << "a destroyed object leaves room for a new one";
    EXPECT_EQ(events, "rrs");
}

TEST(BuildConfiguration, ComparesVersionsNumberByNumber)
{
    const BuildConfiguration build{.MajorVer = 1, .MinorVer = 4, .PitchVer = 12};
    for (const char* version : {"1.4.12", "1.4", "1.3.99", "1.4.12.9", "", "soon"})
        EXPECT_TRUE(build.IsNewOrEqualThan(version)) << version;
    for (const char* version : {"1.4.13", "2.0.0", "1.10.0", "1.x.13", "1.4.13\n"})
        EXPECT_FALSE(build.IsNewOrEqualThan(version)) << version;
}
