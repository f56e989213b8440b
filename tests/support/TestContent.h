#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    // Makes the folders on the way too.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path m_Path;
};

// Content files written by the test itself, laid over the game's own.
class TemporaryContent {
public:
    void Add(const std::filesystem::path& name, std::string_view text) const;

private:
    TemporaryFolder m_Folder;
};

// Lays the fixtures of tests/content over the game's own content.
void MountTestContent();

} // namespace Testing
