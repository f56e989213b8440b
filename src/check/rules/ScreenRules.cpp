#include "check/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace Gloamrun {

namespace {

// Making a copy of a template reads each of its fields and looks for all that they refer to. The templates below
// "Shared" are only checked as part of those that include them, since they may leave fields to be bound there.
const ContentRule screens([](ContentCheck& check) {
    for (const ContentFile* file : ContentFiles::WithLabels({"screens"}, ".json")) {
        if (file->Address != "Theme" && !file->HasLabel("Shared"))
            check.ReportErrorsOf([&] { Assets::Require<Template>(file->Address)->InstantiateInactive().Destroy(); });
    }
});

} // namespace

} // namespace Gloamrun
