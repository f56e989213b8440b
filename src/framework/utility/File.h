#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace QuorvexFramework::Utility::File {

// Copies a folder tree without the files of the given extensions (".tmp"). A file error throws, and what was copied
// before it stays.
void CopyFileOrDirectory(const std::filesystem::path& srcPath, const std::filesystem::path& dstPath,
                         const std::vector<std::string>& excludeExtensions, bool overwrite);

} // namespace QuorvexFramework::Utility::File
