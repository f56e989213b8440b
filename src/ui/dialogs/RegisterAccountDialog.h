#pragma once

#include "engine/net/HttpMessage.h"
#include "player/Profile.h"
#include "ui/core/Dialog.h"

namespace Engine {
class TextField;
}

namespace Gloamrun {

class Avatar;

// Gives the player a public name with a random face and title, and registers them with the game server. Nothing reaches
// the player's record before the server has taken the name.
class RegisterAccountDialog : public Dialog {
public:
    static constexpr int ShortestName = 2;
    static constexpr int LongestName = 14;

    Handle<Gloamrun::Avatar> AvatarUIObject;
    Handle<Button> RandomAvatar;
    Handle<TextField> NameInputField;
    Handle<Label> Title;
    Handle<Button> RandomTitle;
    Handle<Button> OK;
    Handle<Button> Close;
    FIELDS(AvatarUIObject, RandomAvatar, NameInputField, Title, RandomTitle, OK, Close)

    void Init();

    // Characters beyond Latin-1 count twice, as they are about twice as wide.
    static int GetNameLength(std::string_view value);

    // What the answer to "modifyName" means.
    enum class Verdict { Accepted, Taken, Refused, Failed };
    static Verdict ReadAnswer(const HttpResponse& response);

private:
    void OnOpen() override { FadeIn(); }
    void DrawAvatar();
    void DrawTitle();
    void Submit();
    void OnAnswer(const std::string& name, const HttpResponse& response);
    void Refuse(const std::string& key);

    AvatarData m_Avatar;
    UserTitle m_Title;
};

} // namespace Gloamrun
