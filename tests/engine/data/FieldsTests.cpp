/*
 * Checks how records declared with FIELDS travel to JSON or CBOR and back, and how assets made of
 * them load. The small types below cover inheritance, shared pointers, optional values, ordered
 * maps and kept fields. ReadMode decides what happens to unknown input: Content throws a DataError
 * that names the place, while Tolerant reads on. The last test steps frames to let asynchronous
 * loads finish.
 */
#include "engine/assets/Assets.h"
#include "support/Frames.h"
#include "support/LoggedErrors.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Bitter follows Sour and so is 6. A value such as Flavour{40} is legal in C++ but has no name,
// and a save must still carry it.
NAMED_ENUM(Flavour, Sweet, Sour = 5, Bitter);

struct Fruit : Record {
    int Seeds = 3;
    FIELDS(Seeds)
};

struct Lemon : Fruit {
    Flavour Taste = Flavour::Sour;
    FIELDS_AFTER(Fruit, Taste)
};

// Registered but not a Fruit, so its name is known and yet refused inside Fruits.
struct Pebble : Record {};

struct Basket {
    std::vector<std::shared_ptr<Fruit>> Fruits;
    std::shared_ptr<Lemon> Favourite;
    std::optional<std::vector<int>> Prices;
    OrderedMap<int, std::string> Labels;
    OrderedMap<Flavour, Color> Colours;
    uint8_t Weight = 7;
    Asset<Fruit> Sample;
    FIELDS(Fruits, Favourite, Prices, Labels, Colours, Weight, Sample)
};

// Keeps what a newer build added to it, as the records of a save do.
struct Crate : Record {
    int Slats = 4;
    KeptFields Kept;
    FIELDS(Slats, Kept)
};

struct Cider : Crate {
    bool IsDry = false;
    FIELDS_AFTER(Crate, IsDry)
};

struct Cellar {
    std::vector<std::shared_ptr<Crate>> Crates;
    Crate Spare;
    KeptFields Kept;
    FIELDS(Crates, Spare, Kept)
};

REGISTER_TYPES(Fruit, Lemon, Pebble, Crate, Cider);

// Gives an empty text when reading succeeds, which then fails the search for any expected message.
std::string ErrorOf(std::string_view text, ReadMode mode = ReadMode::Content)
{
    try {
        FromJson<Basket>(Json::Parse(text, "basket.json"), "basket.json", mode);
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

TEST(Fields, ASaveKeepsTypesSharingOrderAndUnnamedValues)
{
    Basket basket;
    basket.Favourite = std::make_shared<Lemon>();
    basket.Favourite->Taste = Flavour{40};
    // The same Lemon is reached from Fruits and from Favourite. After loading, both must again
    // point to one object, and the null between them must keep its place.
    basket.Fruits = {std::make_shared<Fruit>(), nullptr, basket.Favourite};
    // An empty list has to stay different from no list at all.
    basket.Prices.emplace();
    basket.Labels = {{9, "nine"}, {-1, "minus"}, {4, "四"}};
    basket.Colours = {{Flavour::Bitter, Color::White()}, {Flavour{40}, {0.1f, 0.2f, 0.3f, 0.4f}}};

    const auto loaded = FromJson<Basket>(Json::ParseCbor(ToJson(basket).ToCbor()), "save", ReadMode::Tolerant);

    ASSERT_EQ(loaded.Fruits.size(), 3u);
    EXPECT_EQ(loaded.Fruits[1], nullptr);
    EXPECT_EQ(loaded.Fruits[2], loaded.Favourite);
    EXPECT_NE(loaded.Favourite, basket.Favourite);
    EXPECT_EQ(loaded.Favourite->Taste, Flavour{40});
    EXPECT_EQ(loaded.Prices, std::vector<int>{});
    EXPECT_FALSE(DeepCopy(Basket{}).Prices);
    EXPECT_TRUE(loaded.Labels == basket.Labels);
    EXPECT_TRUE(loaded.Colours == basket.Colours);
}

TEST(Fields, BadContentNamesFileAndPlace)
{
    // Some cases need a second look: 256 is one more than a uint8_t holds, and the object with
    // "$id" 1 is a plain Fruit, which cannot fill a pointer to Lemon. The 5000 brackets must end
    // in an error, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"Weight\": }", "basket.json: parse error at line 2"},
        {R"({"Fruits": [{}, {"Seed": 1}]})", "basket.json: Fruits[1].Seed: unknown field"},
        {R"({"Fruits": [{"$type": "Lime"}]})", "basket.json: Fruits[0]: unknown type \"Lime\""},
        {R"({"Fruits": [{"$type": "Pebble"}]})", "Fruits[0]: the type \"Pebble\" does not belong here"},
        {R"({"Favourite": {"Taste": "Salty"}})", "Favourite.Taste: \"Salty\" is not a Flavour"},
        {R"({"Fruits": [{"$id": 1}], "Favourite": {"$ref": 1}})", "Favourite: expected a reference"},
        {R"({"Weight": 256})", "Weight: expected a smaller number"},
        {R"({"Weight": 1.5, "Labels": []})", "Labels: expected an object"},
        {R"({"Colours": {"Sweet": "#12345"}})", "Colours.Sweet: expected a colour"},
        {R"({"Sample": "../../etc/passwd"})", "basket.json: Sample: no asset \"../../etc/passwd\""},
        {std::string(5000, '['), "nested too deeply"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(ErrorOf(text), HasSubstr(expected));
}

TEST(Fields, ASaveSkipsWhatIsUnknownAndKeepsDefaults)
{
    // "Salty" names no Flavour. As a value it leaves the default Sour in place, and as a key it
    // drops the whole entry.
    const Json save = Json::Parse(R"({"Gone": 1, "Favourite": {"Taste": "Salty"}, "Colours": {"Salty": "#000000"}})");
    const auto loaded = FromJson<Basket>(save, "save", ReadMode::Tolerant);
    EXPECT_EQ(loaded.Weight, 7);
    EXPECT_EQ(loaded.Favourite->Taste, Flavour::Sour);
    EXPECT_TRUE(loaded.Colours.empty());
}

TEST(Fields, ARecordThatKeepsWhatItDoesNotKnowWritesItBackWhereverItMoves)
{
    // Unknown fields sit at every level: Bung in a derived record, Label in a base one, Lid in a
    // member held by value and Door in the outermost object.
    const Json newer = Json::Parse(R"({"Crates": [{"$type": "Cider", "Slats": 1, "IsDry": true, "Bung": [1, {"A": 2}]},
                                                  {"Slats": 2, "Label": "Brut"}],
                                       "Spare": {"Slats": 3, "Lid": {"Nails": 3}}, "Door": "oak"})");
    Cellar cellar = FromJson<Cellar>(newer, "save", ReadMode::Tolerant);
    EXPECT_EQ(ToJson(cellar), newer);
    EXPECT_EQ(ToJson(DeepCopy(cellar)), newer);

    // The fields go with their record, and a record read again keeps only what that reading did not know.
    cellar.Crates.erase(cellar.Crates.begin());
    // Lid was kept by the first reading but is absent from this text, so it must not be written
    // again.
    ReadJson(cellar.Spare, Json::Parse(R"({"Slats": 5})"), "save", ReadMode::Tolerant);
    EXPECT_EQ(ToJson(cellar), Json::Parse(R"({"Crates": [{"Slats": 2, "Label": "Brut"}], "Spare": {"Slats": 5},
                                             "Door": "oak"})"));

    // Authored content still may not hold a field that nobody knows.
    EXPECT_THROW(FromJson<Cellar>(newer, "cellar.json", ReadMode::Content), DataError);
}

TEST(Json, HostileCborIsRefused)
{
    // Each input must end in a DataError without exhausting memory or the stack, whatever lengths
    // or depths its bytes claim.
    const Bytes hugeText{0x7b, 0x7f, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    for (const Bytes& bytes :
         {Bytes{}, hugeText, Bytes(1'000'000, 0x81), Bytes(1'000'000, 0x7f), Bytes(1'000'000, 0xc6)})
        EXPECT_THROW(Json::ParseCbor(bytes), DataError);
}

TEST(Assets, AsynchronousLoadsCompleteLaterInOrderAndOnlyForLivingOwners)
{
    Testing::LoggedErrors errors;
    const Testing::TemporaryContent content;
    content.Add("config/Orchard/Lemon.json", R"({"$type": "Lemon", "Seeds": 9})");
    Asset<Fruit> cached = Assets::Load<Fruit>("Orchard/Lemon");

    std::vector<int> seeds;
    const auto note = [&](Asset<Fruit> fruit) { seeds.push_back(fruit ? fruit->Seeds : -1); };
    Assets::LoadAsync<Fruit>("Orchard/Missing", {Forever, note});
    // The temporary Tracked dies at the end of this statement, before any frame is stepped, so its
    // callback is dropped. That is why three requests give only two numbers.
    Assets::LoadAsync<Fruit>("Orchard/Lemon", {Tracked(), note});
    Assets::LoadAsync<Fruit>("Orchard/Lemon", {Forever, note});
    // The Lemon is already loaded through "cached", yet even its callbacks must wait for a frame.
    EXPECT_TRUE(seeds.empty());
    Testing::StepFrames();
    EXPECT_THAT(seeds, ElementsAre(-1, 9));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Orchard/Missing")));

    EXPECT_EQ(Assets::LoadLabelled<Fruit>({"Config", "Orchard"}).size(), 1u);
    // An asset must carry all the labels asked for, so sharing only "Config" is not enough.
    EXPECT_TRUE(Assets::LoadLabelled<Fruit>({"Config", "Desert"}).empty());
    // Only "cached" still holds an asset. Releasing it twice must lower the count once, not below
    // zero.
    EXPECT_EQ(Assets::HoldCount(), 1u);
    cached.Release();
    cached.Release();
    EXPECT_EQ(Assets::HoldCount(), 0u);
}

} // namespace
} // namespace Engine
