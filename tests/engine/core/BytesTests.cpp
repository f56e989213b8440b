/*
 * Checks the helpers that work on bytes: file replacement, plain names, gzip, encodings, digests
 * and encryption. The file tests write real files in a TemporaryFolder and read them back. The
 * gzip and encryption tests first go there and back, then change the data, the limit or the key
 * and expect an exception.
 */
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Gzip.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Files, ReplaceWholeAndLeaveNoDraft)
{
    const Testing::TemporaryFolder folder;
    const auto file = folder / "new/file";
    Files::WriteAtomically(file, "the longer, older content");
    // This content is shorter and holds a zero byte, so a leftover of the first write or a stop at
    // the zero would show. The explicit length keeps the string at three bytes.
    Files::WriteAtomically(file, std::string("a\0b", 3));
    EXPECT_EQ(Files::Read(file), std::string("a\0b", 3));
    EXPECT_THROW(Files::Read(file, 2), std::filesystem::filesystem_error);
    EXPECT_THROW(Files::Read(folder / "missing"), std::filesystem::filesystem_error);

    EXPECT_THROW(Files::WriteAtomically(folder / "new", "over a folder"), std::filesystem::filesystem_error);
    // The two entries are the folder "new" and the file in it. A draft left by either write, or by
    // the refused one, would be a third.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, WriteThroughNoLinkOrSecondName)
{
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder folder;
    const auto outside = folder / "outside";
    Files::WriteAtomically(outside, "kept");
    const auto file = folder / "inside/file";
    const auto draft = file.string() + ".tmp";
    fs::create_directories(file.parent_path());
    // A draft planted as a link or as a second name of a file elsewhere, and a link in the file's own place.
    fs::create_symlink(outside, draft);
    Files::WriteAtomically(file, "one");
    // Making a link throws if the path is taken, so this also shows that the first write left
    // nothing at the draft's place.
    fs::create_hard_link(outside, draft);
    Files::WriteAtomically(file, "two");
    fs::remove(file);
    fs::create_symlink(outside, file);
    Files::WriteAtomically(file, "three");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Files::Read(file), "three");
    fs::create_symlink(outside, folder / "inside/log");
    EXPECT_THROW(Files::Append(folder / "inside/log", "line"), fs::filesystem_error);
    EXPECT_EQ(Files::Read(outside), "kept");
}

TEST(Files, PlainNamesStayInTheirFolder)
{
    EXPECT_TRUE(Files::IsPlainName("玩家..1"));
    // The last name needs its length: a bare literal would end at the zero byte and test only "a".
    for (const std::string& name : std::vector<std::string>{"", "..", "../x", "/x", "a\\b", {"a\0b", 3}})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

TEST(Gzip, RefusesCutDamagedAndOversizedStreams)
{
    // A hex digit carries four bits in eight, so these 16384 characters pack to roughly half, and
    // the middle byte changed below lies well inside the packed data.
    const std::string plain = Crypto::ToHex(Crypto::RandomBytes(8192));
    std::string packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(""), 0), "");
    EXPECT_THROW(Gzip::Decompress(packed, plain.size() - 1), std::runtime_error);
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1), plain.size()), std::runtime_error);
    // Damage can make the output longer, so the doubled limit leaves room for the error to come
    // from the damage and not from the size.
    packed[packed.size() / 2] ^= 1;
    EXPECT_THROW(Gzip::Decompress(packed, 2 * plain.size()), std::runtime_error);
}

TEST(Crypto, MatchesPublishedVectors)
{
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(Crypto::ToHex(Crypto::Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    EXPECT_THROW(Crypto::FromBase64("Zg!="), std::runtime_error);
    EXPECT_THROW(Crypto::FromHex("0g"), std::runtime_error);
    EXPECT_THAT(Crypto::NewGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST(Crypto, DecryptsOnlyWhatTheSameKeySealed)
{
    std::string sealed = Crypto::Encrypt("secret", "key");
    EXPECT_EQ(Crypto::Decrypt(sealed, "key"), "secret");
    EXPECT_THROW(Crypto::Decrypt(sealed, "other"), std::runtime_error);
    // One changed bit must be refused even under the right key.
    sealed[13] ^= 1;
    EXPECT_THROW(Crypto::Decrypt(sealed, "key"), std::runtime_error);
}
