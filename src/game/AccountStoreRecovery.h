#pragma once

namespace Gloamrun {

// The account stand-in's store is the device's only link to its players. Should it be damaged, it is made again for the
// player whose save was written last, who is logged in, so that the next login goes on with that player instead of
// making a new one. So is a missing one, where there are saves: a store that was moved away or lost. Nothing happens
// to a store that is whole, and a damaged one without saves is made again empty.
void MakeLostAccountStoreAgain();

} // namespace Gloamrun
