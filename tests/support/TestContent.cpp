#include "support/TestContent.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Testing {

namespace fs = std::filesystem;
using Engine::Assets;
using Engine::ContentFiles;

namespace {

// Tests mostly run in a process each, but where several share one, a test must not find the content that an earlier
// one laid over the game's, nor an asset that it loaded and left cached: an address that a later test overlays would
// give the old asset.
class ContentOfTheGameAlone : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        ContentFiles::UnmountAll();
        ContentFiles::Mount(ContentFiles::BuildFolder() / "content");
        ContentFiles::Mount(ContentFiles::BuildFolder() / "baked");
        Assets::DropUnused();
    }
};

[[maybe_unused]] const bool s_EachTestFindsTheGamesContent = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ContentOfTheGameAlone);
    return true;
}();

} // namespace

void TemporaryContent::Add(const fs::path& name, std::string_view text) const
{
    const fs::path file = m_Folder.Path() / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    ContentFiles::Mount(m_Folder.Path());
}

void MountTestContent()
{
    ContentFiles::Mount(ContentFiles::BuildFolder() / "test-content");
}

} // namespace Testing
