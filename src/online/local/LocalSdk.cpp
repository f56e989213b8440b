/*
 * Answers the SDK's start and its age questions through StandIns::Answer, so each reply follows
 * the fault set for its service. LoginAbleAndPayAble saves an AgeRecord when it succeeds, and
 * ShouldPopup reads it to decide whether to ask.
 */
#include "online/local/LocalSdk.h"

#include "framework/core/Log.h"
#include "online/OnlineSettings.h"
#include "online/local/LocalState.h"

namespace Gloamrun {
namespace {

struct AgeRecord {
    static constexpr const char* FileName = "Age.json";
    bool WasGiven = false;
    FIELDS(WasGiven)
};

} // namespace

void LocalSdk::Start()
{
    StandIns::Answer(StandIn::SdkStart, {this, [this] { OnStartFinished(); }});
}

void LocalSdk::ShowRatingApp()
{
    Log::Info("There is no app store to ask for a rating.");
}

void LocalSdk::ShouldPopup(Callback<bool> onSuccess, Tandrel::Report onFailure)
{
    // This is settled at the time of the call; the posted answer only delivers it.
    const bool isNeeded = OnlineSettings::Read().Publisher.AsksAge && !LocalState<AgeRecord>().WasGiven;
    AnswerAboutAge({this, [=] { onSuccess(isNeeded); }}, onFailure);
}

void LocalSdk::LoginAbleAndPayAble(int /*age*/, Callback<bool, bool> onSuccess, Tandrel::Report onFailure)
{
    const auto accept = [onSuccess] {
        LocalState<AgeRecord> record;
        record.WasGiven = true;
        // A failed save does not hold the player up: the age is accepted now, and the question may
        // come again.
        std::ignore = record.Save();
        onSuccess(true, true);
    };
    AnswerAboutAge({this, accept}, onFailure);
}

void LocalSdk::AnswerAboutAge(Callback<> success, const Tandrel::Report& onFailure)
{
    StandIns::Answer(StandIn::AgeLimit, std::move(success),
                     {this, [onFailure] { onFailure(StandIns::FailureCode, StandIns::FailureText); }});
}

} // namespace Gloamrun
