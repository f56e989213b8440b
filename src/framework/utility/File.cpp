/*
 * Walks the source folder level by level, making each target folder before its files are copied
 * into it. The extension filter works on files; folders are entered whatever their names.
 */
#include "framework/utility/File.h"

#include <algorithm>

namespace QuorvexFramework::Utility::File {

namespace fs = std::filesystem;

void CopyFileOrDirectory(const fs::path& srcPath, const fs::path& dstPath,
                         const std::vector<std::string>& excludeExtensions, bool overwrite)
{
    fs::create_directories(dstPath);
    for (const fs::directory_entry& entry : fs::directory_iterator(srcPath)) {
        const fs::path target = dstPath / entry.path().filename();
        // Extensions compare exactly, dot and case included: ".tmp" leaves out "a.tmp" but not
        // "a.TMP". Without `overwrite`, a target file that exists makes `copy_file` throw.
        if (entry.is_directory())
            CopyFileOrDirectory(entry, target, excludeExtensions, overwrite);
        else if (std::ranges::count(excludeExtensions, target.extension().string()) == 0)
            fs::copy_file(entry, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    }
}

} // namespace QuorvexFramework::Utility::File
