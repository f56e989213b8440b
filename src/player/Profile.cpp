/*
 * Draws a random avatar and a random title from the user database, and turns a title into text. A
 * title is held as three list positions and translated only when it is read, so the same title
 * follows the language. Drawing needs the database to be loaded, while reading a title copes
 * without it.
 */
#include "player/Profile.h"

#include "config/ConfigComponent.h"
#include "config/phone/UserDatabase.h"
#include "framework/core/Log.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Localize.h"
#include "framework/utility/Extension.h"
#include "game/Game.h"

namespace Gloamrun {

void AvatarData::Random()
{
    const UserDatabase& users = *Game::Config->Get<UserDatabase>();
    AvatarId = Extension::GetRandom(users.AvatarConfigs).Id;
    AvatarBackgroundId = Extension::GetRandom(users.AvatarBackgroundConfigs).Id;
}

void UserTitle::Random()
{
    const UserDatabase& users = *Game::Config->Get<UserDatabase>();
    // Each position is drawn against the size of its own list, since the three may differ in
    // length.
    FirstNameIndex = Utility::Random::GetRandom(static_cast<int>(users.FirstName.size()));
    SecondNameIndex = Utility::Random::GetRandom(static_cast<int>(users.SecondName.size()));
    ThirdNameIndex = Utility::Random::GetRandom(static_cast<int>(users.ThirdName.size()));
}

std::string UserTitle::GetValue() const
{
    const UserDatabase* users = Game::Config->Get<UserDatabase>();
    // Only English puts a space between the words; in other languages they are joined directly.
    const std::string gap = Game::Localization->GetLanguage() == Language::English ? " " : "";
    const auto word = [](const std::vector<std::string>& words, int index) {
        // A list of three words accepts 0 to 2; -1 or 3 gives null, which matters because
        // positions can come from a save.
        return index >= 0 && index < std::ssize(words) ? &words[index] : nullptr;
    };
    const std::string* first = users ? word(users->FirstName, FirstNameIndex) : nullptr;
    const std::string* second = users ? word(users->SecondName, SecondNameIndex) : nullptr;
    const std::string* third = users ? word(users->ThirdName, ThirdNameIndex) : nullptr;
    // One missing word drops the whole title, and a missing database ends here as well.
    if (!first || !second || !third) {
        Log::Error("There is no title with the words {}, {} and {}", FirstNameIndex, SecondNameIndex, ThirdNameIndex);
        return "";
    }
    return Localize(*first) + gap + Localize(*second) + gap + Localize(*third);
}

} // namespace Gloamrun
