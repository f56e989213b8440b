#include "engine/core/Files.h"
#include "engine/host/DataFolder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace {

using namespace Engine;
using DataFolder::LockFileName;
namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

// Permissions do not bind root, and a player is no root: the player claims as nobody when the tests run as root.
uid_t Player()
{
    return geteuid() == 0 ? Nobody : geteuid();
}

void MakeFile(const fs::path& file, uid_t owner, fs::perms mode)
{
    std::ofstream{file};
    ASSERT_EQ(chown(file.c_str(), owner, static_cast<gid_t>(-1)), 0);
    fs::permissions(file, mode);
}

struct Planted {
    const char* Name;
    // Done as the one who runs the tests, in the player's data folder.
    std::function<void(const fs::path& folder)> Plant;
    bool NeedsAnotherUser = false;
};

const Planted PlantedCases[] = {
    {"ALinkToAFile", [](const fs::path& folder) { fs::create_symlink("../elsewhere", folder / LockFileName); }},
    {"ALinkToNothing", [](const fs::path& folder) { fs::create_symlink("../nothing", folder / LockFileName); }},
    {"AFolder", [](const fs::path& folder) { fs::create_directory(folder / LockFileName); }},
    {"ASocket",
     [](const fs::path& folder) {
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         const std::string path = folder / LockFileName;
         ASSERT_LT(path.size(), sizeof address.sun_path);
         path.copy(address.sun_path, path.size());
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         close(socket);
     }},
    {"AFileOfMode000", [](const fs::path& folder) { MakeFile(folder / LockFileName, Player(), fs::perms::none); }},
    {"AnotherUsersFile",
     [](const fs::path& folder) {
         MakeFile(folder / LockFileName, geteuid(), fs::perms::owner_read | fs::perms::owner_write);
     },
     true},
    {"NothingInAReadOnlyFolder",
     [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
     }},
};

void PrintTo(const Planted& planted, std::ostream* out)
{
    *out << planted.Name;
}

class PlantedInPlaceOfTheLock : public testing::TestWithParam<Planted> {};

INSTANTIATE_TEST_SUITE_P(DataFolder, PlantedInPlaceOfTheLock, testing::ValuesIn(PlantedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Whatever lies where the lock file belongs, the first game owns the folder and the second is refused: a second game
// would write its own stale record back over what the first saved.
TEST_P(PlantedInPlaceOfTheLock, StillLetsOneGameOwnTheFolder)
{
    const uid_t user = geteuid();
    if (GetParam().NeedsAnotherUser && user != 0)
        GTEST_SKIP() << "Only root can plant another user's file.";
    const Testing::TemporaryFolder parent;
    const fs::path folder = parent / "gloamrun";
    fs::create_directory(folder);
    std::ofstream{parent / "elsewhere"};
    ASSERT_EQ(chown(folder.c_str(), Player(), static_cast<gid_t>(-1)), 0);
    GetParam().Plant(folder);
    DataFolder::Override(folder);

    ASSERT_EQ(seteuid(Player()), 0);
    const DataFolder::Ownership first = DataFolder::Claim();
    const DataFolder::Ownership second = DataFolder::Claim();
    ASSERT_EQ(seteuid(user), 0);
    EXPECT_EQ(first, DataFolder::Ownership::Owned);
    EXPECT_EQ(second, DataFolder::Ownership::InUse) << "A second game runs on the folder.";
}

// The lock keeps out other processes and not the owner's own writes, which would wait for it for ever.
TEST(DataFolder, KeepsOutNoWriteOfItsOwner)
{
    const Testing::TemporaryFolder folder;
    DataFolder::Override(folder.Path());
    ASSERT_EQ(DataFolder::Claim(), DataFolder::Ownership::Owned);
    Files::WriteAtomically(folder / "Settings.json", "{}");
    EXPECT_EQ(Files::Read(folder / "Settings.json"), "{}");
}

// Then no game may run on it, the first as little as the second.
TEST(DataFolder, CannotBeOwnedWhereItCannotBeLocked)
{
    const uid_t user = geteuid();
    const Testing::TemporaryFolder parent;
    ASSERT_EQ(chown(parent.Path().c_str(), Player(), static_cast<gid_t>(-1)), 0);
    MakeFile(parent / "AFile", Player(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(parent / "Unreadable");
    ASSERT_EQ(chown((parent / "Unreadable").c_str(), Player(), static_cast<gid_t>(-1)), 0);
    fs::permissions(parent / "Unreadable", fs::perms::owner_write | fs::perms::owner_exec);

    for (const char* name : {"AFile", "Unreadable"}) {
        SCOPED_TRACE(name);
        DataFolder::Override(parent / name);
        ASSERT_EQ(seteuid(Player()), 0);
        const DataFolder::Ownership first = DataFolder::Claim();
        const DataFolder::Ownership second = DataFolder::Claim();
        ASSERT_EQ(seteuid(user), 0);
        EXPECT_EQ(first, DataFolder::Ownership::CannotLock);
        EXPECT_EQ(second, DataFolder::Ownership::CannotLock);
    }
    EXPECT_EQ(fs::file_size(parent / "AFile"), 0);
    EXPECT_TRUE(fs::is_empty(parent / "Unreadable"));
}

} // namespace
