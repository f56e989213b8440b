#include "engine/flowchart/MenuDialog.h"
#include "engine/flowchart/SayDialog.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"

namespace Playtest {

using namespace Engine;

namespace {

// Does for a sample screen what the game does for its stories: supplies the dialogs, and starts a flowchart on a tap.
class SampleStory : public Component {
public:
    Handle<Button> Tell;
    Handle<SceneObject> Story;
    FIELDS(Tell, Story)

private:
    void OnCreated() override
    {
        SceneObject& narrator = Assets::Require<Template>("Dialogue/NarratorSayDialog")->InstantiateInactive();
        SayDialog::Register(SaySide::Narrator, narrator.Require<SayDialog>());
        MenuDialog::SetTemplate(Assets::Require<Template>("Dialogue/MenuDialog"));
        Tell->OnClick.Add(Story, [story = Story] { story->SetActive(true); });
    }
};

} // namespace

REGISTER_TYPES(SampleStory);

} // namespace Playtest
