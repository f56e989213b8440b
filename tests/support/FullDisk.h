#pragma once

#include <filesystem>

namespace Testing {

// Writes to one file fail as they do on a full disk, for as long as this lives. The game makes each draft afresh and
// follows no link, so a link to /dev/full planted at the draft would not do.
class FullDisk {
public:
    explicit FullDisk(std::filesystem::path file);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

} // namespace Testing
