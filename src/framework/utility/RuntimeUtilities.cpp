/*
 * Composes the path of the "Private" folder inside the data folder and logs it at each call.
 */
#include "framework/utility/RuntimeUtilities.h"

#include "engine/host/DataFolder.h"
#include "framework/core/Log.h"

namespace QuorvexFramework::RuntimeUtilities {

std::string Path::GetProtectPath()
{
    std::string path = (DataFolder::Path() / "Private").lexically_normal();
    Log::Info("path : {0}", path);
    return path;
}

} // namespace QuorvexFramework::RuntimeUtilities
