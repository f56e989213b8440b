/*
 * Mounts content for tests, either files written on the spot or a folder from the build.
 */
#include "support/TestContent.h"

#include "engine/assets/ContentFiles.h"

#include <fstream>

namespace Testing {

namespace fs = std::filesystem;
using Engine::ContentFiles;

void TemporaryContent::Add(const fs::path& name, std::string_view text) const
{
    const fs::path file = m_Folder.Path() / name;
    // A name may contain folders, which ofstream does not create.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the text is written out and the file closed before the mount.
    std::ofstream(file, std::ios::binary) << text;
    ContentFiles::Mount(m_Folder.Path());
}

void MountTestContent()
{
    ContentFiles::Mount(ContentFiles::BuildFolder() / "test-content");
}

} // namespace Testing
