#pragma once

#include "engine/data/Record.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// A face on a background, by their ids in `UserDatabase`.
struct AvatarData {
    int AvatarId = 0;
    int AvatarBackgroundId = 0;
    KeptFields Kept;
    FIELDS(AvatarId, AvatarBackgroundId, Kept)

    void Random();
};

// A title of three words, by their positions in the word lists of `UserDatabase`.
struct UserTitle {
    int FirstNameIndex = 0;
    int SecondNameIndex = 0;
    int ThirdNameIndex = 0;
    KeptFields Kept;
    FIELDS(FirstNameIndex, SecondNameIndex, ThirdNameIndex, Kept)

    void Random();
    // In the player's language. A position outside its list is logged and gives the empty text.
    std::string GetValue() const;
};

} // namespace Gloamrun
