/*
 * Makes a folder under the system's temporary one, named by a new GUID so that tests running at
 * once do not share it.
 */
#include "support/TemporaryFolder.h"

#include "engine/core/Crypto.h"

namespace Testing {

TemporaryFolder::TemporaryFolder()
    : m_Path(std::filesystem::temp_directory_path() / ("gloamrun-" + Engine::Crypto::NewGuid()))
{
    std::filesystem::create_directory(m_Path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace Testing
