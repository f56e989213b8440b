#include "framework/core/BuildPipeline.h"
#include "framework/support/FrameworkTest.h"

#include <optional>

using namespace QuorvexFramework;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Framework = FrameworkTest;

enum class Fault { None, InSync, InAsync };

// Answers its asynchronous part when the test says so.
class Step : public BuildConfigBase {
public:
    bool SyncResult = true;
    Fault Throws = Fault::None;
    int Whatever = 0;
    Callback<bool> Answer;
    std::string SeenPara;

    void ExecuteWhateverEnable(BuildContext& context) override
    {
        ++Whatever;
        SeenPara = std::any_cast<std::string>(context.GetPara());
    }
    bool SyncExecute(BuildContext&) override
    {
        if (Throws == Fault::InSync)
            throw std::runtime_error("the symbols cannot be written");
        return SyncResult;
    }
    void AsyncExecute(BuildContext&, Callback<bool> onResult) override
    {
        if (Throws == Fault::InAsync)
            throw std::runtime_error("the upload cannot start");
        Answer = std::move(onResult);
    }
};

class Lines {
public:
    std::vector<std::string> Info;

private:
    Journal::Subscription m_Subscription{[this](Severity severity, const std::string& line) {
        if (severity == Severity::Info)
            Info.push_back(line);
    }};
};

} // namespace

TEST_F(Framework, ABuildStepReportsTheAndOfItsTwoPartsOnceTheLaterHasAnswered)
{
    struct Case {
        bool Sync;
        bool Async;
        bool Expected;
    };
    for (const Case& test : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Step step;
        step.SyncResult = test.Sync;
        auto context = std::make_shared<BuildContext>();
        context->PushPara(std::string("first"));
        context->PushPara(std::string("second"));
        std::optional<bool> result;
        StartRoutine(&step, step.Execute(context, {Forever, [&](bool succeeded) { result = succeeded; }}));

        EXPECT_EQ(step.SeenPara, "first");
        EXPECT_EQ(step.Whatever, 1);
        StepFrames(3);
        EXPECT_FALSE(result) << "it waits for the asynchronous part";
        step.Answer(test.Async);
        StepFrames(1);
        EXPECT_EQ(result, test.Expected) << test.Sync << test.Async;
        EXPECT_EQ(context->Paras.size(), 1u);
    }
}

TEST_F(Framework, ASwitchedOffBuildStepSucceedsAndSaysItSkipped)
{
    const Lines lines;
    Step step;
    step.Enable = false;
    step.SyncResult = false;
    auto context = std::make_shared<BuildContext>();
    context->PushPara(std::string("only"));
    std::optional<bool> result;
    StartRoutine(&step, step.Execute(context, {Forever, [&](bool succeeded) { result = succeeded; }}));

    EXPECT_EQ(result, true);
    EXPECT_EQ(step.Whatever, 1) << "that part runs all the same";
    EXPECT_FALSE(step.Answer) << "the asynchronous part does not";
    EXPECT_THAT(lines.Info, ElementsAre("跳过Step"));
}

TEST_F(Framework, AnErrorInEitherPartOfABuildStepIsLoggedAndFails)
{
    for (const Fault fault : {Fault::InSync, Fault::InAsync}) {
        Step step;
        step.Throws = fault;
        auto context = std::make_shared<BuildContext>();
        context->PushPara(std::string("only"));
        std::optional<bool> result;
        StartRoutine(&step, step.Execute(context, {Forever, [&](bool succeeded) { result = succeeded; }}));
        StepFrames(1);

        EXPECT_EQ(result, false);
        EXPECT_THAT(Errors.Take(), ElementsAre(AllOf(StartsWith("std::runtime_error: the "), HasSubstr("cannot"))));
    }
}

TEST(BuildContext, HandsOutItsParametersInTurnAndAnEmptyQueueIsAnError)
{
    BuildContext context;
    EXPECT_THROW(context.PopPara(), std::out_of_range);
    EXPECT_FALSE(context.GetPara().has_value());
    context.PushPara(1);
    context.PushPara(std::string("two"));
    context.PopPara();
    EXPECT_EQ(std::any_cast<int>(context.GetPara()), 1);
    context.PopPara();
    EXPECT_EQ(std::any_cast<std::string>(context.GetPara()), "two");
    EXPECT_THROW(context.PopPara(), std::out_of_range);
    EXPECT_EQ(std::any_cast<std::string>(context.GetPara()), "two") << "a failed pop keeps the current one";
}
