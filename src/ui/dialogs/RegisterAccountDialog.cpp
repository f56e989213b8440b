/*
 * Registers a player's name, avatar and title with the server. Init draws a random avatar and
 * title, and two buttons draw new ones. Submit checks the name and posts "modifyName", and
 * OnAnswer acts on the verdict that ReadAnswer takes from the reply. Refusals, local or from the
 * server, go through Refuse, which lets the player try again. On acceptance the choices are stored
 * and saved, and the first-use story starts with the name in one of its variables.
 */
#include "ui/dialogs/RegisterAccountDialog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Utf8.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/widgets/TextField.h"
#include "framework/core/Log.h"
#include "framework/utility/Json.h"
#include "game/CenterControlComponent.h"
#include "online/ServerComponent.h"
#include "online/Web.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/hud/HUDComponent.h"
#include "ui/items/Avatar.h"

namespace Gloamrun {

REGISTER_TYPES(RegisterAccountDialog);

namespace {

constexpr const char* FirstUseStory = "Dialogue/Content/Chapter_1/PhoneFirstUse";
constexpr const char* NameVariable = "VarName";

// The story greets the player by name: a name is plain text, never markup.
std::string WithoutMarkup(const std::string& name)
{
    std::string plain;
    // Going byte by byte is enough, because in UTF-8 the byte of "<" never occurs inside a longer
    // character. "<b>Al" keeps its "b>Al" behind the full-width sign.
    for (const char character : name) {
        if (character == '<')
            plain += "\xEF\xBC\x9C"; // A full-width sign, which no tag reader takes for one.
        else
            plain += character;
    }
    return plain;
}

} // namespace

void RegisterAccountDialog::Init()
{
    m_Avatar.Random();
    DrawAvatar();
    m_Title.Random();
    DrawTitle();
    BindButton(RandomAvatar, AudioEnum::UISound_IronBtn, {this, [this] {
                                                              m_Avatar.Random();
                                                              DrawAvatar();
                                                          }});
    BindButton(RandomTitle, AudioEnum::UISound_IronBtn, {this, [this] {
                                                             m_Title.Random();
                                                             DrawTitle();
                                                         }});
    BindButton(OK, AudioEnum::UISound_IronBtn, {this, &RegisterAccountDialog::Submit});
    BindClose(Close);
}

void RegisterAccountDialog::DrawAvatar()
{
    AvatarUIObject->UpdateData(m_Avatar);
}

void RegisterAccountDialog::DrawTitle()
{
    Title->SetText(m_Title.GetValue());
}

// Measures width rather than characters: a code point up to 0xFF counts 1 and a higher one 2, so
// "Ann" is 3 and three Chinese characters are 6. Next moves `at` past the character it reads,
// which ends the loop.
int RegisterAccountDialog::GetNameLength(std::string_view value)
{
    int length = 0;
    for (size_t at = 0; at < value.size();)
        length += Utf8::Next(value, at) <= 0xFF ? 1 : 2;
    return length;
}

RegisterAccountDialog::Verdict RegisterAccountDialog::ReadAnswer(const HttpResponse& response)
{
    if (response.Failed())
        return Verdict::Failed;
    const Json answer = Web::ReadAnswer(response);
    const Json* status = answer.Find("status");
    // A missing status gives an empty code, which matches neither "0" nor "1" and ends as Refused.
    const std::string code = status ? Web::ReadCode(*status) : std::string();
    if (code == "0")
        return Verdict::Accepted;
    if (code == "1")
        return Verdict::Taken;
    return Verdict::Refused;
}

void RegisterAccountDialog::Submit()
{
    // Locked before the checks, so that a second press cannot post again while an answer is
    // pending. A path that keeps the dialog open has to unlock it through Refuse.
    OK->SetInteractable(false);
    const std::string name = NameInputField->Text();
    const int length = GetNameLength(name);
    if (length < ShortestName)
        return Refuse("[RegisterAccountDialog.501ce109ad0fd0a1a3b8576b839e4b3d]");
    if (length > LongestName)
        return Refuse("[RegisterAccountDialog.906da92c5d2108ac3d503cdf561fc07f]");

    HttpForm form{{"playerId", UserData::Instance().PlayerId},
                  {"playerName", name},
                  {"avatar", Utility::Json::ToJson(m_Avatar)},
                  {"title", Utility::Json::ToJson(m_Title)}};
    // The name is copied into the handler, because the field can change while the request is under
    // way and the stored name must be the one that was sent.
    Game::Server->Post("modifyName", std::move(form)).OnComplete({this, [this, name](const HttpResponse& response) {
                                                                      OnAnswer(name, response);
                                                                  }});
}

void RegisterAccountDialog::Refuse(const std::string& key)
{
    TipDialog::Show(TipType::Tip, Localize(key));
    OK->SetInteractable(true);
}

void RegisterAccountDialog::OnAnswer(const std::string& name, const HttpResponse& response)
{
    // The cases other than Accepted return, so the code after the switch runs for an accepted name
    // alone.
    switch (ReadAnswer(response)) {
    case Verdict::Failed:
        Log::Warning("modifyName: {}", response.Error);
        return Refuse("[RegisterAccountDialog.1eef1addbc4fe6d9043591030c513ad7]");
    case Verdict::Taken:
        return Refuse("[RegisterAccountDialog.DuplicateName]");
    case Verdict::Refused:
        // An answer that cannot be read is a refusal too, so that the player may try again.
        Log::Warning("modifyName refused: {}", response.Body);
        return Refuse("[RegisterAccountDialog.55f284bbc8a1a7836c580ebb9d8a44bc]");
    case Verdict::Accepted:
        break;
    }

    Dispose();
    UserData& player = UserData::Instance();
    player.PlayerName = name;
    player.AvatarData = m_Avatar;
    player.UserTitle = m_Title;
    // Saved after the three assignments, so that the save holds the new name, avatar and title.
    CenterControlComponent::SaveGame();

    // The stored name stays as typed. This changed copy is for the story alone.
    const std::string greeting = WithoutMarkup(name);
    // Bound to the HUD, because this dialog is already disposed when the story arrives. The
    // handler carries its own copy of the greeting for the same reason.
    Assets::LoadAsync<Template>(FirstUseStory, {Game::HUD, [greeting](Asset<Template> story) {
                                                    if (!story)
                                                        return;
                                                    Handle<SceneObject> running = Game::HUD->StartFlowchart(story);
                                                    // The variable is set only if the story is running
                                                    // and has a flowchart. Otherwise the greeting is
                                                    // skipped.
                                                    if (auto* chart = running ? running->Get<Flowchart>() : nullptr)
                                                        chart->Variable<std::string>(NameVariable) = greeting;
                                                }});
}

} // namespace Gloamrun
