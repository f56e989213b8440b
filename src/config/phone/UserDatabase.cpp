/*
 * Adds entries with fresh ids to the lists of users, avatars, backgrounds and names, each list
 * counting for itself, and logs sample titles.
 */
#include "config/phone/UserDatabase.h"

#include "config/AuthoringAids.h"
#include "config/Lookup.h"
#include "framework/core/Log.h"
#include "framework/utility/Extension.h"

namespace Gloamrun {

namespace {

constexpr int SampleTitles = 1000;

} // namespace

UserConfig& UserDatabase::UserConfigCustomAdd()
{
    return AddWithNextId(Configs);
}

AvatarConfig& UserDatabase::AvatarConfigCustomAdd()
{
    return AddWithNextId(AvatarConfigs);
}

AvatarBackgroundConfig& UserDatabase::AvatarBackgroundConfigCustomAdd()
{
    return AddWithNextId(AvatarBackgroundConfigs);
}

UserNameConfig& UserDatabase::UserNameConfigCustomAdd()
{
    return AddWithNextId(UserNameConfigs);
}

void UserDatabase::GenerateName() const
{
    // Each word is drawn on its own and they are joined with nothing between, so a space has to be
    // part of a word.
    for (int i = 0; i < SampleTitles; ++i)
        Log::Debug(Extension::GetRandom(FirstName) + Extension::GetRandom(SecondName) +
                   Extension::GetRandom(ThirdName));
}

} // namespace Gloamrun
