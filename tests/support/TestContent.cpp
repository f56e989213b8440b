#include "support/TestContent.h"

#include "engine/assets/ContentFiles.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

namespace fs = std::filesystem;
using Engine::ContentFiles;

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = fs::temp_directory_path() / "gloamrun-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view text) const
{
    const fs::path file = m_Path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void TemporaryContent::Add(const fs::path& name, std::string_view text) const
{
    m_Folder.Write(name, text);
    ContentFiles::Mount(m_Folder.Path());
}

void MountTestContent()
{
    ContentFiles::Mount(ContentFiles::BuildFolder() / "test-content");
}

} // namespace Testing
