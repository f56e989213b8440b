// The name and feedback dialogs against the game's stand-in servers, working and not.

#include "engine/core/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextField.h"
#include "framework/localization/Localize.h"
#include "game/support/GameTest.h"
#include "online/local/StandIn.h"
#include "ui/dialogs/FeedbackDialog.h"
#include "ui/dialogs/RegisterAccountDialog.h"

namespace {

using namespace Gloamrun;
using namespace Testing;

class AccountFlows : public GameTest {
protected:
    // Opening gives the dialog through a callback, so this steps frames until the callback has
    // filled the handle. The callback writes to a local variable, which is why the wait belongs in
    // here and not with the caller.
    template <class T>
    static T& OpenAndWait()
    {
        Handle<T> dialog;
        Dialog::OpenDialog<T>(Callback<T&>(Forever, [&dialog](T& opened) { dialog = opened; }));
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(dialog); }));
        return *dialog;
    }
};

TEST_F(AccountFlows, FeedbackThanksOnlyWhenTheServerHasTakenIt)
{
    SkipToBase();
    StandIns::SetFault(StandIn::GameServer, Fault::Fail);
    FeedbackDialog& unsent = OpenAndWait<FeedbackDialog>();
    unsent.InputField->SetText("The bus is late");
    // The handle turns empty once the dialog is destroyed, so it can be tested afterwards, when
    // the plain reference may no longer be used.
    const Handle<FeedbackDialog> submitted = unsent;
    unsent.Submit->Press();
    ASSERT_TRUE(StepUntil([] { return Says(Localize("[FeedbackDialog.NotSent]")); }));
    EXPECT_FALSE(submitted) << "a submitted note leaves the screen";
    EXPECT_FALSE(Says(Localize("[FeedbackDialog.fca183c97502c0f94b2c574e4d73f70b]")));
    // The failed request must have logged an error. Taking it here also keeps it from failing the
    // test at the end.
    EXPECT_FALSE(Errors.Take().empty());

    StandIns::SetFault(StandIn::GameServer, Fault::None);
    FeedbackDialog& sent = OpenAndWait<FeedbackDialog>();
    sent.InputField->SetText("The bus is late");
    sent.Submit->Press();
    ASSERT_TRUE(StepUntil([] { return Says(Localize("[FeedbackDialog.fca183c97502c0f94b2c574e4d73f70b]")); }));
    EXPECT_EQ(Files::Read(StandIns::Folder() / "Feedback" / "Message.txt"), "The bus is late");
}

TEST_F(AccountFlows, ARefusedNameCanBeTriedAgainAndReachesNothing)
{
    SkipToBase();
    StandIns::SetFault(StandIn::GameServer, Fault::Refuse);
    RegisterAccountDialog& dialog = OpenAndWait<RegisterAccountDialog>();
    dialog.NameInputField->SetText("Mortimer");
    dialog.OK->Press();
    ASSERT_TRUE(StepUntil([] { return Says(Localize("[RegisterAccountDialog.55f284bbc8a1a7836c580ebb9d8a44bc]")); }));
    EXPECT_TRUE(dialog.OK->IsInteractable());
    EXPECT_EQ(Player().PlayerName, "");

    StandIns::SetFault(StandIn::GameServer, Fault::None);
    // The field is not filled again: the second press sends the name that was typed before the
    // refusal.
    dialog.OK->Press();
    ASSERT_TRUE(StepUntil([] { return Player().PlayerName == "Mortimer"; }));
}

} // namespace
