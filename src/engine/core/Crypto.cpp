/*
 * Wraps OpenSSL's digests, random bytes, Base64 and AES-256-GCM, with `std::string` as the
 * container for raw bytes. Failed checks go through `Require`, which throws `std::runtime_error`.
 * `Encrypt` and `Decrypt` are the two directions of `RunCipher`: the first joins nonce, cipher
 * text and tag into one string, and the second cuts it apart at the same sizes, so both must
 * change together.
 */
#include "engine/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

const unsigned char* Input(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* kind)
{
    // The result is raw bytes, 32 of them for SHA-256; `ToHex` makes it readable.
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Output(digest), nullptr, kind, nullptr), "Cannot make a digest.");
    return digest;
}

// Encrypting writes the tag; decrypting checks it.
std::string RunCipher(bool encrypting, std::string_view input, std::string_view key, std::string_view nonce,
                      std::string& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    std::string output(input.size(), '\0');
    int length = 0;
    // The order matters: when decrypting, the tag must be set before the final step, which checks
    // it; when encrypting, it exists only after that step. Hashing the key gives the 32 bytes that
    // the cipher needs from a key of any length. GCM output is as long as its input, so the final
    // step adds nothing. A failed check throws, and the decrypted bytes are never returned.
    Require(cipher &&
                EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Input(Sha256(key)), Input(nonce), encrypting) &&
                EVP_CipherUpdate(cipher, Output(output), &length, Input(input), static_cast<int>(input.size())) &&
                (encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data())) &&
                EVP_CipherFinal_ex(cipher, Output(output) + output.size(), &length) &&
                (!encrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data())),
            "The key is wrong or the cipher text is damaged.");
    return output;
}

} // namespace

std::string ToHex(std::string_view bytes)
{
    return fmt::format("{:02x}", fmt::join(Input(bytes), Input(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text)
{
    Require(text.size() % 2 == 0, "A hexadecimal text has an odd length.");
    std::string bytes(text.size() / 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Parsing must use up both characters: "3g" stops after the 3 and is refused.
        Require(std::from_chars(pair, pair + 2, Output(bytes)[i], 16).ptr == pair + 2, "The text is not hexadecimal.");
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 characters, so 4 bytes take 8. The zero that OpenSSL
    // adds falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    // Gives -1 for bad input, which the check below catches, and counts padding as zero bytes:
    // "QQ==" gives 3, less 2 for the padding, so 1 byte remains.
    const int length = EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size()));
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    Require(length >= padding, "The text is not Base64.");
    bytes.resize(length - padding);
    return bytes;
}

std::string Md5(std::string_view bytes)
{
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes)
{
    return Digest(bytes, EVP_sha256());
}

std::string RandomBytes(size_t count)
{
    std::string bytes(count, '\0');
    Require(RAND_bytes(Output(bytes), static_cast<int>(count)) == 1, "The system gives no random bytes.");
    return bytes;
}

std::string NewGuid()
{
    std::string bytes = RandomBytes(16);
    // RFC 4122 marks a random GUID with version 4, variant 1.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = ToHex(bytes);
    // The positions are those in the finished text, so they must be inserted in ascending order.
    for (const size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

std::string Encrypt(std::string_view plain, std::string_view key)
{
    // GCM loses its protection when a nonce repeats under one key, so each call draws a new one.
    // Equal texts thus encrypt differently.
    const std::string nonce = RandomBytes(NonceSize);
    std::string tag(TagSize, '\0');
    const std::string cipherText = RunCipher(true, plain, key, nonce, tag);
    // 5 plain bytes become 12 + 5 + 16 = 33.
    return nonce + cipherText + tag;
}

std::string Decrypt(std::string_view sealed, std::string_view key)
{
    // Keeps the subtractions below from wrapping round. Exactly 28 bytes is valid and holds an
    // empty text.
    Require(sealed.size() >= NonceSize + TagSize, "The cipher text is cut short.");
    std::string tag(sealed.substr(sealed.size() - TagSize));
    const std::string_view cipherText = sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize);
    return RunCipher(false, cipherText, key, sealed.substr(0, NonceSize), tag);
}

} // namespace Engine::Crypto
