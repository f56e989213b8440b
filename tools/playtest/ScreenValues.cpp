// What a script can read off the screen.

#include "Controls.h"
#include "Target.h"
#include "Vocabulary.h"
#include "engine/data/FieldList.h"
#include "engine/data/RecordType.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/Renderer.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Label.h"

namespace Playtest {

using namespace Engine;

namespace {

// True when the search finds at least one match; an empty result is an answer here, not a failure.
Reading Shows(Words& words)
{
    return Truth(!FindShown(words.Take()).empty());
}

// The phrase must lie within a single shown text, with the same case: "Level 3" is found in "Level
// 30", but not when "Level" and "3" stand in two labels.
Reading Says(Words& words)
{
    const std::string wanted = words.Take();
    const auto hasIt = [&wanted](const ShownText& shown) { return shown.Text.find(wanted) != std::string::npos; };
    return Truth(std::ranges::any_of(ShownTexts(), hasIt));
}

// Takes the first running label at or below the object and stops there, even if its text is empty.
// Labels that aren't running are passed over, and having none that runs is a failure, not an empty
// reading.
Reading TextOf(Words& words)
{
    const SceneObject& object = RequireShown(words.Take());
    for (const Label* label : object.GetAllInChildren<Label>()) {
        if (label->IsRunning())
            return PlainText(label->Text());
    }
    Fail("{} shows no text", object.Path());
}

// The first field of that name among the object's components.
Reading FieldOf(Words& words)
{
    const SceneObject& object = RequireShown(words.Take());
    const std::string name = words.Take();
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        FieldList fields;
        // A component whose type has no record leaves the list empty, so the search goes on to the
        // next component.
        if (const RecordType* type = RecordType::Find(typeid(component)))
            type->ListFields(component, fields);
        for (const FieldList::Field& field : fields.Fields()) {
            if (field.Name != name)
                continue;
            Writer writer;
            const Json value = field.Type->Write(field.Value, writer);
            // A string is returned bare, without the quotes that ToText would put around it, so a
            // script can compare it as plain words.
            return value.IsString() ? value.AsString() : value.ToText();
        }
    }
    Fail("{} has no field {}", object.Path(), name);
}

// Pairs the word a script writes with the function that reads it. Each function takes its own
// arguments off the words, in order. "count" gives 0 when nothing matches, while "enabled" goes
// through RequireShown first. "screen-y" is a share of the screen's height: 270 on a screen 1080
// high reads 0.25.
const Value Values[] = {
    {"shows", Shows},
    {"says", Says},
    {"text", TextOf},
    {"field", FieldOf},
    {"count", [](Words& words) -> Reading { return static_cast<double>(FindShown(words.Take()).size()); }},
    {"enabled", [](Words& words) { return Truth(IsEnabled(RequireShown(words.Take()))); }},
    {"reachable", [](Words& words) { return Truth(Target(words).IsReachable()); }},
    {"screen-y", [](Words& words) -> Reading { return Target(words).Locate().y / Screen::Size().y; }},
    {"camera-x", [](Words&) -> Reading { return Camera::Main().Position.x; }},
    {"camera-y", [](Words&) -> Reading { return Camera::Main().Position.y; }},
    {"camera-size", [](Words&) -> Reading { return Camera::Main().Size; }},
    {"draw-calls", [](Words&) -> Reading { return static_cast<double>(Renderer::Compose().Calls().size()); }},
};

} // namespace

} // namespace Playtest
