#pragma once

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <string_view>

namespace Testing {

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
