#pragma once

#include "engine/widgets/Button.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// What a second copy of the game shows when a running copy owns the data folder: it says so and only lets the player
// quit. It writes nothing, so the language comes from the stored setting or the system, read and never written.
class FolderInUse : public Component {
public:
    Handle<Button> Quit;
    FIELDS(Quit)

    // Also prints the message on the standard error stream.
    static void Show();

private:
    void OnCreated() override;
};

} // namespace Gloamrun
