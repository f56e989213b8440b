/*
 * Puts a question to the player in a dialog made from a template, with one button for each answer.
 * `SetTemplate` has to come before `Create`, and `Ask` then fills the dialog, which lasts for one
 * answer.
 */
#include "engine/flowchart/MenuDialog.h"

#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Engine {
namespace {

constexpr float FadeSeconds = 0.2f;

Asset<Template> s_Source;

} // namespace

REGISTER_TYPES(MenuDialog);

void MenuDialog::SetTemplate(Asset<Template> source)
{
    s_Source = std::move(source);
}

MenuDialog& MenuDialog::Create()
{
    if (!s_Source)
        throw std::runtime_error("No template is set for the flowcharts' menus");
    return s_Source->Instantiate().Require<MenuDialog>();
}

void MenuDialog::Ask(const std::string& prompt, const std::vector<std::string>& answers, Callback<size_t> chosen)
{
    m_Chosen = std::move(chosen);
    Prompt->SetText(prompt);
    Prompt->Object().SetActive(!prompt.empty());
    for (size_t index = 0; index < answers.size(); ++index) {
        SceneObject& option = Option->Object().Clone(Option->Object().Parent());
        option.Name = fmt::format("Option{}", index + 1);
        option.SetActive(true);
        Handle(option.GetInChildren<Label>())->SetText(answers[index]);
        // `index` is captured by value, as the loop is long over when the click comes. "Option1"
        // reports 0.
        option.Require<Button>().OnClick.Add(this, [this, index] {
            Object().Destroy();
            std::exchange(m_Chosen, {})(index);
        });
    }
    Tweens::FadeIn(Object(), FadeSeconds);
}

void MenuDialog::OnUpdate()
{
    // A dialog not yet asked has a callback without an owner and stays. Once asked, the callback
    // names an owner, and when it no longer tests true the dialog goes.
    const bool wasAsked = m_Chosen.GetOwner() != Owner();
    if (wasAsked && !m_Chosen)
        Object().Destroy();
}

} // namespace Engine
