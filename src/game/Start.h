#pragma once

namespace Gloamrun {

// Makes the first scene. The caller has set up the screen and the data folder, and steps the frames.
void StartGame();

} // namespace Gloamrun
