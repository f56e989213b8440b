#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {

class Button;
class Label;
class Template;

// Lets the player choose one of a flowchart's answers.
class MenuDialog : public Component {
public:
    Handle<Label> Prompt;
    Handle<Button> Option; // Switched off, and copied for each answer.
    FIELDS(Prompt, Option)

    // The game supplies the template from which menus are made. `Create` throws without one.
    static void SetTemplate(Asset<Template> source);
    static MenuDialog& Create();

    // `chosen` gets the answer's index. The dialog destroys itself when the callback's owner is gone.
    void Ask(const std::string& prompt, const std::vector<std::string>& answers, Callback<size_t> chosen);

protected:
    void OnUpdate() override;

private:
    Callback<size_t> m_Chosen;
};

} // namespace Engine
