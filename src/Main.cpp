/*
 * Opens the window, runs either the game or a notice about a data folder that could not be
 * claimed, and reports the outcome as the exit code.
 */
#include "engine/host/DataFolder.h"
#include "engine/host/Window.h"
#include "engine/scene/FrameLoop.h"
#include "game/FolderInUse.h"
#include "game/Start.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    constexpr int UsageError = 2;
    if (argc == 3 && argv[1] == std::string_view("--data-dir")) {
        // Comes before Claim, so that the claim is for the folder named here.
        Engine::DataFolder::Override(argv[2]);
    } else if (argc != 1) {
        fmt::print(stderr, "usage: gloamrun [--data-dir DIR]\n");
        return UsageError;
    }

    using Engine::DataFolder::Ownership;
    // Declared outside the try block because the exit code depends on it.
    Ownership ownership = Ownership::Owned;
    try {
        Engine::Window window("Gloamrun");
        // Claimed only once there is a window, since a start that fails before it writes nothing at all.
        ownership = Engine::DataFolder::Claim();
        if (ownership == Ownership::Owned)
            Gloamrun::StartGame();
        else
            Gloamrun::FolderInUse::Show(ownership);
        window.Run();
        Engine::FrameLoop::ShutDown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    // A run that showed the notice counts as failed, even if its window closed normally.
    return ownership == Ownership::Owned ? EXIT_SUCCESS : EXIT_FAILURE;
}
