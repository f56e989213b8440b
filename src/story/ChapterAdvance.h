#pragma once

namespace Gloamrun {

// For entering the level map: when the last story of the current chapter is complete and another chapter follows,
// moves the player on to it and starts the finished chapter's closing events. Tells whether it did, so that the caller
// can redraw the chapter panel.
bool AdvanceChapterIfComplete();

} // namespace Gloamrun
