#pragma once

#include "engine/host/DataFolder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// What the game shows when it does not own the data folder, since a running copy does or since the folder cannot be
// locked: it says so and only lets the player quit. It writes nothing, so the language comes from the stored setting or
// the system, read and never written.
class FolderInUse : public Component {
public:
    Handle<Label> Content;
    Handle<Button> Quit;
    FIELDS(Content, Quit)

    // Also prints the message on the standard error stream.
    static void Show(DataFolder::Ownership ownership);

private:
    void OnCreated() override;
};

} // namespace Gloamrun
