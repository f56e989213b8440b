#pragma once

#include <string>
#include <string_view>

// Digests, ciphers and the text forms of bytes. Input that cannot be decoded throws std::runtime_error.
namespace Engine::Crypto {

// Lower case, two digits for each byte.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// These give the raw bytes of the digest.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Unpredictable, whatever seed the game runs with.
std::string RandomBytes(size_t count);
// A random GUID in its five groups of lower-case digits.
std::string NewGuid();

// AES-256-GCM under the SHA-256 of the key text, as nonce, cipher text and tag. A wrong key or a changed byte throws.
std::string Encrypt(std::string_view plain, std::string_view key);
std::string Decrypt(std::string_view sealed, std::string_view key);

} // namespace Engine::Crypto
