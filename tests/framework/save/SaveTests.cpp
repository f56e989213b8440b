/*
 * Tests how saves are written, read back, refused and protected. A save is a header of four 32-bit
 * numbers followed by a payload, normally the gzipped record, and most tests build such files by
 * hand to vary one part. What a load or save returns is checked together with the logged errors,
 * which Errors.Take() empties, so each batch has to be taken before the next one is counted.
 * Several tests change process-wide state, such as the effective user or the file size limit, and
 * put it back before they check results. The last tests cover the folder packer and the buffered
 * file converters.
 */
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/save/GZipFileConverter.h"
#include "framework/save/GZipUtil.h"
#include "framework/save/SaveComponent.h"
#include "framework/support/FrameworkTest.h"
#include "support/ChildProcess.h"
#include "support/FailingOpens.h"
#include "support/FullDisk.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

using namespace QuorvexFramework;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
namespace fs = std::filesystem;

namespace {

// Signature, main version, sub version and payload length, at four bytes each.
constexpr size_t HeaderSize = 16;
// The user that tests started as root switch to, so that file permissions take effect.
constexpr uid_t Nobody = 65534;

// Has no KeptFields, unlike Player, so a field it does not know is lost on loading. The test with
// the "Rust" field depends on that.
struct Item : Record {
    double Amount = 0;
    std::shared_ptr<Item> Inside;
    FIELDS(Amount, Inside)
};

struct Relic : Item {
    DateTime Found;
    FIELDS_AFTER(Item, Found)
};

struct Player {
    int Level = 0;
    std::string Diary;
    OrderedMap<int, std::vector<std::shared_ptr<Item>>> Bags;
    // Collects the fields of a loaded file that Player does not declare, so that the next save can
    // write them back.
    KeptFields Kept;
    FIELDS(Level, Diary, Bags, Kept)
};

// Bags refers to a Relic through a pointer to Item, so the declared type alone does not tell a
// reader which type to build.
REGISTER_TYPES(Relic);

// Covers the awkward shapes of a record in one value: a derived item, one object shared by two
// bags, a null entry, a nested item, keys out of order, a huge number and text outside ASCII.
Player SomePlayer()
{
    const auto relic = std::make_shared<Relic>();
    relic->Found = DateTime(2024, 1, 2);
    relic->Inside = std::make_shared<Item>();
    relic->Amount = 1e100;
    return {7, "僵尸", {{9, {relic, nullptr}}, {2, {relic}}}};
}

std::string SaveFile(const std::string& payload,
                     std::array<int32_t, 3> signatureAndVersions = {SaveComponent::SaveFileSignature, 1,
                                                                    SaveComponent::SaveFileSubVersion})
{
    std::string file;
    const auto [signature, mainVersion, subVersion] = signatureAndVersions;
    // Writes the numbers with the lowest byte first, whatever the machine's own order: a payload
    // of 300 bytes gives the length 2C 01 00 00. Bytes that a test appends afterwards are not
    // counted in that length.
    for (const int32_t field : {signature, mainVersion, subVersion, static_cast<int32_t>(payload.size())}) {
        for (int shift = 0; shift < 32; shift += 8)
            file += static_cast<char>(field >> shift);
    }
    return file + payload;
}

class Saves : public FrameworkTest {
protected:
    // LoadFrom writes with a plain stream, which does not create folders.
    Saves() { fs::create_directories(Save.DirPath()); }

    std::shared_ptr<Player> LoadFrom(const std::string& file, const std::function<void(Player&, int)>& update = nullptr,
                                     SaveComponent::FileState* state = nullptr)
    {
        fs::remove(Path);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the load opens it.
        std::ofstream(Path, std::ios::binary) << file;
        return Save.BinaryLoad<Player>("Player", update, state);
    }

    SaveComponent& Save = Service<SaveComponent>();
    // Joined as plain strings, so DirPath has to end in a separator. Save has to be declared above
    // Path, because members are initialised in that order.
    const fs::path Path = Save.DirPath() + "Player";
    // The record serialized but not compressed, so that tests can compress it, damage it or store
    // it as it is.
    const std::string Graph = GZipUtil::Serialize(ToJson(SomePlayer()));
};

} // namespace

TEST_F(Saves, LoadAsTheyWereSavedAndOpenWithGzip)
{
    EXPECT_EQ(Save.BinaryLoad<Player>("Player"), nullptr);
    ASSERT_TRUE(Save.BinarySave("Player", SomePlayer()));
    const auto loaded = Save.BinaryLoad<Player>("Player", [](Player&, int) { FAIL() << "nothing to migrate"; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ToJson(*loaded), ToJson(SomePlayer()));

    const std::string file = Files::Read(Path);
    // Rebuilding the header around the payload gives the same bytes, so the file holds nothing
    // besides the four numbers and the payload.
    EXPECT_EQ(file, SaveFile(file.substr(HeaderSize)));
    Files::WriteAtomically(Folder / "payload.gz", file.substr(HeaderSize));
    // The payload is an ordinary gzip stream that the command line tool can open.
    EXPECT_EQ(ChildProcess({"gzip", "-d", "-c", Folder / "payload.gz"}).ReadToEnd(), Graph);
}

TEST_F(Saves, HeaderDecidesWhatLoads)
{
    constexpr int32_t signature = SaveComponent::SaveFileSignature;
    constexpr int32_t current = SaveComponent::SaveFileSubVersion;
    const std::string packed = GZipUtil::Compress(Graph);
    // A level of -1 stands for a load that gives nothing. A whole save of a newer main version is
    // turned away without an error, but only if its signature is right: with a wrong one the
    // version is not believed, and the record loads with one error. Cutting at 30 leaves the
    // header and 14 bytes of payload, which counts as damage.
    const struct {
        const char* Case;
        std::string File;
        int Level;
        size_t ErrorCount;
    } cases[] = {
        {"uncompressed", SaveFile(Graph), 7, 0},
        {"trailing bytes", SaveFile(packed) + "left over", 7, 0},
        {"newer", SaveFile(packed, {signature, 2, 9}), -1, 0},
        {"newer, unsigned", SaveFile(packed, {1, 2, 9}), 7, 1},
        {"newer, cut short", SaveFile(packed, {signature, 2, 9}).substr(0, 30), -1, 1},
        {"newer sub version", SaveFile(packed, {signature, 1, current + 1}), 7, 0},
        {"migrated", SaveFile(packed, {signature, 1, 4}), 704, 0},
        {"migrated from the first", SaveFile(packed, {signature, 1, 0}), 700, 0},
        {"sub version below the first", SaveFile(packed, {signature, 1, -1}), -1, 1},
        {"wrong signature", SaveFile(packed, {1, 1, current}), 7, 1},
        {"too old", SaveFile(packed, {signature, 0, current}), -1, 1},
        {"no record", SaveFile("\xF6"), -1, 1},
        {"empty", "", -1, 1},
    };
    for (const auto& [name, file, level, errorCount] : cases) {
        // The update leaves its mark in the level: a file of sub version 4 turns 7 into 7 * 100 +
        // 4 = 704, and one of sub version 0 into 700. A plain 7 shows that no update ran.
        const auto player = LoadFrom(file, [](Player& old, int version) { old.Level = old.Level * 100 + version; });
        EXPECT_EQ(player ? player->Level : -1, level) << name;
        EXPECT_THAT(Errors.Take(), SizeIs(errorCount)) << name;
    }
}

TEST_F(Saves, ASaveOfANewerBuildIsNeverWrittenOver)
{
    constexpr int32_t signature = SaveComponent::SaveFileSignature;
    const std::string packed = GZipUtil::Compress(Graph);
    // A file is kept only if it has the right signature, a newer main version and its whole
    // payload. Any other file here may be replaced, even a newer one that is cut short, since it
    // could not be loaded anyway.
    const struct {
        const char* Case;
        std::string File;
        bool IsKept;
    } cases[] = {
        {"newer", SaveFile(packed, {signature, 2, 0}), true},
        {"newer, with more behind", SaveFile(packed, {signature, 2, 0}) + "more", true},
        {"newer, unsigned", SaveFile(packed, {1, 2, 0}), false},
        {"newer, cut short", SaveFile(packed, {signature, 2, 0}).substr(0, 30), false},
        {"newer sub version", SaveFile(packed, {signature, 1, SaveComponent::SaveFileSubVersion + 1}), false},
        {"this build's", SaveFile(packed), false},
        {"too short for a header", "GLAM", false},
    };
    for (const auto& [name, file, isKept] : cases) {
        Files::WriteAtomically(Path, file);
        EXPECT_EQ(Save.BinarySave("Player", Player{.Level = 3}), !isKept) << name;
        // A refused save has to leave the old file byte for byte as it was, and an accepted one
        // has to change it.
        EXPECT_EQ(Files::Read(Path) == file, isKept) << name;
        EXPECT_THAT(Errors.Take(), SizeIs(isKept ? 1 : 0)) << name;
    }
}

TEST_F(Saves, ANewerSubVersionKeepsWhatItAddedAndItsNumber)
{
    constexpr int32_t newer = SaveComponent::SaveFileSubVersion + 3;
    Json graph = ToJson(SomePlayer());
    // A field that Player does not declare, as a later build might add at the top level of the
    // record.
    graph.Set("Pet", "cat");
    Files::WriteAtomically(
        Path, SaveFile(GZipUtil::Compress(GZipUtil::Serialize(graph)), {SaveComponent::SaveFileSignature, 1, newer}));
    const auto loaded = Save.BinaryLoad<Player>("Player", [](Player&, int) { FAIL() << "nothing to migrate"; });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Level, 7);

    const auto savedAs = [this](const Player& player) {
        EXPECT_TRUE(Save.BinarySave("Player", player));
        const std::string file = Files::Read(Path);
        // Byte 8 is the lowest byte of the third number, the sub version. It is enough on its own
        // as long as the version stays below 128.
        return std::pair(static_cast<int32_t>(file[8]),
                         GZipUtil::Deserialize(GZipUtil::Decompress(file.substr(16)), "Player"));
    };
    loaded->Level = 8;
    // The expected graph changes only its level: "Pet" and the newer sub version have to survive
    // the round trip.
    graph.Set("Level", 8);
    EXPECT_EQ(savedAs(*loaded), std::pair(newer, graph));
    // A record of this build's own has nothing of the newer one to keep.
    EXPECT_EQ(savedAs(Player{.Level = 2}).first, SaveComponent::SaveFileSubVersion);
    EXPECT_THAT(Errors.Take(), SizeIs(0));
}

// Here an item keeps no field that it does not know, so the newer build's file is kept as it came, once.
TEST_F(Saves, ANewerSubVersionThatHoldsWhatCannotBeKeptIsKeptAsItCameOnce)
{
    Json graph = ToJson(SomePlayer());
    // The unknown field goes into the first item of bag 9. Player's Kept does not reach inside
    // items, so saving the loaded record would drop it.
    graph.Edit("Bags").Edit("9").EditItems().at(0).Set("Rust", 0.5);
    const std::string payload = GZipUtil::Compress(GZipUtil::Serialize(graph));
    const fs::path copy = Path.string() + ".newer";
    for (const int32_t subVersion : {SaveComponent::SaveFileSubVersion, SaveComponent::SaveFileSubVersion + 1}) {
        const std::string file = SaveFile(payload, {SaveComponent::SaveFileSignature, 1, subVersion});
        // The second load finds the copy that the first one made, since LoadFrom removes only the
        // save itself. It must recognise the same content and not start a second copy.
        for (int load = 0; load < 2; ++load) {
            const auto loaded = LoadFrom(file);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->Level, 7);
        }
        // The same unknown field in a file of this build's sub version makes no copy; only the
        // higher number does.
        EXPECT_EQ(fs::exists(copy), subVersion > SaveComponent::SaveFileSubVersion);
    }
    EXPECT_EQ(Files::Read(copy),
              SaveFile(payload, {SaveComponent::SaveFileSignature, 1, SaveComponent::SaveFileSubVersion + 1}));
    EXPECT_FALSE(fs::exists(Path.string() + ".newer2"));
    EXPECT_THAT(Errors.Take(), SizeIs(0));
}

// The header of the file that a save would replace may say that a newer build wrote it, so one that cannot be read
// now is left as it is. The folder stays open for the new save.
TEST_F(Saves, ASaveWhoseHeaderCannotBeReadNowIsNotWrittenOver)
{
    constexpr int32_t signature = SaveComponent::SaveFileSignature;
    const std::string packed = GZipUtil::Compress(Graph);
    // The refusal has to be the same for a newer save and for this build's own, because an
    // unreadable header cannot tell them apart.
    for (const std::string& file : {SaveFile(packed, {signature, 2, 0}), SaveFile(packed)}) {
        Files::WriteAtomically(Path, file);
        // Putting a finished draft in the place of a file takes rights on the folder and not on
        // the file. With the folder open to everyone, nothing but the check of the old header can
        // stop this save.
        fs::permissions(Save.DirPath(), fs::perms::all);
        fs::permissions(Path, fs::perms::none);
        // Permissions do not bind root.
        const uid_t user = geteuid();
        // For an ordinary user this sets the same id again and changes nothing.
        ASSERT_EQ(seteuid(user == 0 ? Nobody : user), 0);
        std::error_code failure;
        const bool saved = Save.BinarySave("Player", Player{.Level = 3}, &failure);
        // The user and the permissions are put back before the checks, which have to read the file
        // again.
        ASSERT_EQ(seteuid(user), 0);
        fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(Save.DirPath(), fs::perms::owner_all);

        EXPECT_FALSE(saved);
        // The caller gets a code of its own for this case, which it can tell from other failed
        // saves.
        EXPECT_EQ(failure, SaveComponent::CannotReadWhatItReplaces());
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Permission denied")));
        EXPECT_EQ(Files::Read(Path), file);
    }
}

TEST_F(Saves, AFileThatCannotBeReadNowIsNoDamage)
{
    ASSERT_TRUE(Save.BinarySave("Player", SomePlayer()));
    const std::string file = Files::Read(Path);
    for (const FailingOpen& way : FailingOpens()) {
        SaveComponent::FileState state{};
        std::shared_ptr<Player> loaded;
        // Only the load runs while opening fails, so the file can be read normally for the
        // comparison below.
        way.During(Path, [&] { loaded = Save.BinaryLoad<Player>("Player", nullptr, &state); });
        EXPECT_EQ(loaded, nullptr) << way.Error;
        // Unreadable says nothing about the content, so a caller can keep the file and try again.
        // Unusable, further down, means that the content was read and is broken.
        EXPECT_EQ(state, SaveComponent::FileState::Unreadable) << way.Error;
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(way.Error)));
        EXPECT_EQ(Files::Read(Path), file);
    }
    // Only what was read and found wanting is.
    SaveComponent::FileState state{};
    EXPECT_EQ(LoadFrom(file.substr(0, file.size() / 2), nullptr, &state), nullptr);
    EXPECT_EQ(state, SaveComponent::FileState::Unusable);
    EXPECT_THAT(Errors.Take(), SizeIs(1));
}

TEST_F(Saves, NameCannotLeaveTheFolder)
{
    // The name is part of a path, so one that climbs out of the folder has to be refused before
    // anything is written.
    EXPECT_FALSE(Save.BinarySave("../Player", SomePlayer()));
    EXPECT_FALSE(fs::exists(Save.DirPath() + "../Player"));
    EXPECT_THAT(Errors.Take(), SizeIs(1));
}

TEST_F(Saves, SurviveBeingKilledAtAnyMoment)
{
    // Random bytes hardly compress beyond undoing the hex, so the 8000 characters keep the file
    // large enough for a kill to land within a write.
    Player player{.Diary = Crypto::ToHex(Crypto::RandomBytes(4000))};
    // A whole save exists before the first kill, so every later load must find one.
    ASSERT_TRUE(Save.BinarySave("Player", player));
    std::mt19937 random(1);
    int highestLevel = 0;
    int midWrite = 0;
    for (int kills = 0; kills < 200; ++kills) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child stays in this loop until it is killed and so never runs the rest of the test.
        // It counts levels in its own copy of player; the parent's copy stays at 0, and each new
        // child starts again from 1.
        while (saver == 0) {
            ++player.Level;
            Save.BinarySave("Player", player);
            if (player.Level == 1)
                close(saved[1]);
        }
        // However slow the machine is, the saver is in its loop before the random wait begins.
        close(saved[1]);
        char nothing = 0;
        // Nothing is ever written to the pipe. The read returns 0 once both ends for writing are
        // closed, the parent's just above and the child's after its first save.
        ASSERT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        // Waits between 0 and 9,999 microseconds, so that the kills fall on different stages of a
        // save.
        usleep(random() % 10'000);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that it can no longer touch the files read below.
        waitpid(saver, nullptr, 0);

        const auto loaded = Save.BinaryLoad<Player>("Player");
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->Diary, player.Diary);
        highestLevel = std::max(highestLevel, loaded->Level);
        // A kill in the middle of writing leaves the unfinished draft beside the save.
        midWrite += fs::remove(Path.string() + ".tmp");
    }
    // Without these two checks the test could pass although no kill had ever interrupted a write.
    EXPECT_GT(highestLevel, 0) << "no saver got as far as saving";
    EXPECT_GT(midWrite, 0) << "no kill landed while a save was being written";
    RecordProperty("KilledWhileWriting", midWrite);
    RecordProperty("HighestLevelLoaded", highestLevel);
}

TEST_F(Saves, StayWholeWhenTheDiskIsFull)
{
    ASSERT_TRUE(Save.BinarySave("Player", SomePlayer()));
    {
        // Only the draft meets the full disk. The save itself is replaced after the draft is
        // complete, so it has to stay as it was.
        const FullDisk full(Path.string() + ".tmp");
        EXPECT_FALSE(Save.BinarySave("Player", Player{}));
    }
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("No space left")));

    // Space that runs out half-way through the file.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Twenty bytes let the header and four bytes of payload through, so the write breaks off
    // inside the file. The hard limit stays as it is, because an ordinary user could not raise it
    // again.
    const rlimit tight{HeaderSize + 4, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the save can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Save.BinarySave("Player", Player{});
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_THAT(Errors.Take(), SizeIs(1));
    // Level 7 comes from the first save; either failed one would have left 0.
    EXPECT_EQ(Save.BinaryLoad<Player>("Player")->Level, 7);
}

TEST_F(Saves, StayWholeInAReadOnlyFolder)
{
    ASSERT_TRUE(Save.BinarySave("Player", SomePlayer()));
    // The save itself stays writable. What fails is creating the draft beside it.
    fs::permissions(Save.DirPath(), fs::perms::owner_write, fs::perm_options::remove);
    // Permissions do not bind root.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? Nobody : user), 0);
    EXPECT_FALSE(Save.BinarySave("Player", Player{}));
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(Save.DirPath(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Permission denied")));
    EXPECT_EQ(Save.BinaryLoad<Player>("Player")->Level, 7);
}

TEST_F(Saves, MutationsLoadOrGiveOneError)
{
    // Items that claim a huge length, or open a list, a map or a text of no stated length.
    const std::string hostileHeads[] = {"\x5B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                                        "\x7A\x7F\xFF\xFF\xFF",
                                        "\x9A\x7F\xFF\xFF\xFF",
                                        "\xBB\x0F\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                                        "\x9F",
                                        "\xBF",
                                        "\x7F"};
    std::mt19937 random(1);
    // Cuts the bytes short, inserts one of the heads or flips a single bit, at a place not before
    // from. The bytes have to be longer than from, or the remainder would divide by zero.
    const auto mutate = [&](std::string bytes, size_t from) {
        const size_t at = from + random() % (bytes.size() - from);
        switch (random() % 3) {
        case 0:
            return bytes.substr(0, at);
        case 1:
            return bytes.insert(at, hostileHeads[random() % std::size(hostileHeads)]);
        default:
            bytes[at] = static_cast<char>(bytes[at] ^ 1 << random() % 8);
            return bytes;
        }
    };

    const std::string intact = SaveFile(GZipUtil::Compress(Graph));
    int loadedCount = 0;
    for (int i = 0; i < 4000; ++i) {
        // The checksum stops nearly all damage to the file, so most mutations go to the graph inside.
        const std::string file = i % 4 == 0 ? mutate(intact, sizeof(int32_t)) : SaveFile(mutate(Graph, 0));
        SaveComponent::FileState state{};
        const bool loaded = LoadFrom(file, nullptr, &state) != nullptr;
        // A flipped bit may make it the save of a newer build, which is refused without an error.
        const bool isRefused = !loaded && state != SaveComponent::FileState::Newer;
        // A record that loads logs nothing, and a refused one logs exactly one error. The message
        // prints the file in hex, so that a failing mutation can be repeated.
        ASSERT_THAT(Errors.Take(), SizeIs(isRefused ? 1 : 0)) << Crypto::ToHex(file);
        loadedCount += loaded;
    }
    // If everything were refused, the loop would say nothing about damaged files that still load.
    EXPECT_GT(loadedCount, 0);
}

TEST_F(Saves, BombsAreRefused)
{
    // Each file asks for far more than its size suggests: content one byte over the limit that
    // packs small, a million nested items, a million chunks, and a stated length of 2147483647 in
    // the last four bytes of the header. Matching the message shows that it was refused for its
    // own reason.
    const std::pair<std::string, const char*> cases[] = {
        {SaveFile(GZipUtil::Compress(std::string(GZipUtil::LargestContent + 1, '\0'))), "holds more than"},
        {SaveFile(std::string(1'000'000, '\x81')), "nested too deeply"},
        {SaveFile(std::string(1'000'000, '\x7F')), "chunked"},
        {SaveFile(Graph).replace(HeaderSize - 4, 4, "\xFF\xFF\xFF\x7F"), "2147483647 bytes"},
    };
    for (const auto& [file, error] : cases) {
        EXPECT_EQ(LoadFrom(file), nullptr);
        EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(Saves, JsonFormNeedsItsKey)
{
    // A reference into the live configuration, so assigning to it changes the key that the next
    // save or load uses.
    Json& key = BuildConfiguration::Instance().Services.Edit("Save").Edit("Key");
    key = "first";
    EXPECT_EQ(Save.JsonLoad<Player>("Player"), nullptr);
    ASSERT_TRUE(Save.JsonSave("Player", SomePlayer()));
    EXPECT_EQ(ToJson(*Save.JsonLoad<Player>("Player")), ToJson(SomePlayer()));
    key = "second";
    EXPECT_EQ(Save.JsonLoad<Player>("Player"), nullptr);
    // One error covers the whole test, although two loads gave nothing: before the first save, and
    // under the changed key.
    EXPECT_THAT(Errors.Take(), SizeIs(1));
}

TEST_F(Saves, AutoSaveKeepsItsInterval)
{
    int saves = 0;
    Save.EnableAutoSave({Forever, [&] { ++saves; }}, 10);
    // A second call while auto save is running has no effect. In 25 seconds the first one fires at
    // 10 and 20, which gives 2; had the second replaced it, the count would be in the hundreds.
    Save.EnableAutoSave({Forever, [&] { saves += 100; }}, 9);
    StepSeconds(25);
    EXPECT_EQ(saves, 2);
}

TEST(GZipUtil, PacksAFolderAndUnpacksOnlyIntoOne)
{
    const TemporaryFolder folder;
    Files::WriteAtomically(folder / "from/a/b.txt", "inner");
    fs::create_directories(folder / "from/empty");
    GZipUtil::Compress(folder / "from", folder / "packed");
    GZipUtil::DeCompress(folder / "packed", folder / "to");
    EXPECT_EQ(Files::Read(folder / "to/a/b.txt"), "inner");
    EXPECT_TRUE(fs::is_directory(folder / "to/empty"));

    // From inside "to", the second path climbs two levels after entering one and would end up
    // beside it. The first entry is harmless, but it must not be created either, so the whole list
    // has to be checked before anything is unpacked.
    const std::vector<GZipUtil::SerializeFileInfo> hostile{{"/first", {}, true}, {"/a/../../escaped", {}, true}};
    Files::WriteAtomically(folder / "packed", GZipUtil::Compress(GZipUtil::Serialize(ToJson(hostile))));
    EXPECT_THROW(GZipUtil::DeCompress(folder / "packed", folder / "to"), DataError);
    EXPECT_FALSE(fs::exists(folder / "escaped") || fs::exists(folder / "to/first"));
}

TEST(GZipUtil, ConvertsFilesABufferAtATime)
{
    const TemporaryFolder folder;
    // Random content does not shrink, so the packed file stays near 4000 bytes and the cut to 2000
    // further down really removes data.
    const std::string content = Crypto::RandomBytes(4000);
    Files::WriteAtomically(folder / "plain", content);
    GZipFileCompress packer(folder / "plain", folder / "packed", 1000);
    packer.Start();
    packer.Update();
    // One update handles one buffer: 1000 of 4000 bytes.
    EXPECT_EQ(packer.Progress(), 0.25f);
    while (!packer.IsDone())
        packer.Update();
    // With the last argument true, Start does the whole job before it returns, so no updates are
    // needed.
    GZipFileDecompress(folder / "packed", folder / "again", 1000, true).Start();
    EXPECT_EQ(Files::Read(folder / "again"), content);

    fs::resize_file(folder / "packed", 2000);
    GZipFileDecompress unpacker(folder / "packed", folder / "again", 1000, true);
    EXPECT_THROW(unpacker.Start(), std::runtime_error);
    // A failed converter also counts as done, so a loop that waits for IsDone ends.
    EXPECT_TRUE(unpacker.IsFailed() && unpacker.IsDone());
    // The file was there from the unpacking before, so the failed run has to remove it and not
    // leave half of the content under that name.
    EXPECT_FALSE(fs::exists(folder / "again"));
}
