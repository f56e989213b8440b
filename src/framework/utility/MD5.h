#pragma once

#include "engine/core/Crypto.h"

namespace QuorvexFramework::Utility::MD5 {

// The digest as 32 lower-case hexadecimal digits.
inline std::string Encrypt(std::string_view content)
{
    return Engine::Crypto::ToHex(Engine::Crypto::Md5(content));
}

} // namespace QuorvexFramework::Utility::MD5
