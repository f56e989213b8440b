/*
 * Gives book entries and sets their texts, pictures and rewards by looking up the configuration by
 * id on each call, so the records themselves hold only ids and progress. Whatever the
 * configuration has lost reads as empty instead of failing. Sets also count their found members
 * here, from the entries of the player's own book.
 */
#include "player/progress/PictorialBook.h"

#include "config/ConfigComponent.h"
#include "config/Lookup.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/PictorialBookDatabase.h"
#include "config/units/UnitDatabase.h"
#include "config/units/WeaponDatabase.h"
#include "engine/core/Lists.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "player/UserData.h"

namespace Gloamrun {

namespace {

// An empty key, as a removed record has, gives empty text without a lookup.
std::string TextOf(const std::string& key)
{
    return key.empty() ? "" : Localize(key);
}

// Searches only the list of the given book; any type other than weapon or unit falls to the
// levels.
const PictorialBookCollectionConfigBase* FindSet(PictorialBookType book, const std::string& id)
{
    const PictorialBookDatabase& books = *Game::Config->Get<PictorialBookDatabase>();
    constexpr auto Id = &PictorialBookCollectionConfigBase::Id;
    if (book == PictorialBookType::Weapon)
        return FindBy(books.WeaponValues, Id, id);
    if (book == PictorialBookType::Unit)
        return FindBy(books.UnitValues, Id, id);
    return FindBy(books.LevelValues, Id, id);
}

} // namespace

std::string PictorialBookBasicItem::GetName() const
{
    return TextOf(Describe().NameKey);
}

std::string PictorialBookBasicItem::GetDesc() const
{
    return TextOf(Describe().DescKey);
}

PictorialBookBasicItem::Description WeaponPictorialBookItem::Describe() const
{
    const WeaponDataConfig* weapon = Game::Config->Get<WeaponDatabase>()->FindWeapon(Id);
    // The default `Description` has empty keys, so the name and text of a removed weapon come out
    // empty. Units and levels work the same way.
    return weapon ? Description{weapon->Sprite, weapon->Name, weapon->Desc} : Description{};
}

PictorialBookBasicItem::Description UnitPictorialBookItem::Describe() const
{
    const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(Id);
    return unit ? Description{unit->Sprite, unit->Name, unit->Desc} : Description{};
}

PictorialBookBasicItem::Description LevelPictorialBookItem::Describe() const
{
    const LevelDataConfig* level = Game::Config->Get<ChapterDatabase>()->FindLevelDataConfig(Id);
    return level ? Description{level->Thumbnail, level->Name, level->PictorialBookDesc} : Description{};
}

const PictorialBookCollectionConfigBase& PictorialBookBaseCollection::Config() const
{
    // Shared by all removed sets and alive until the program ends, so the returned reference stays
    // valid and callers need no null test.
    static const PictorialBookCollectionConfigBase removed;
    const PictorialBookCollectionConfigBase* config = FindSet(BookType(), Id);
    return config ? *config : removed;
}

Asset<Sprite> PictorialBookBaseCollection::GetIcon() const
{
    return Config().Icon;
}

std::string PictorialBookBaseCollection::GetName() const
{
    return TextOf(Config().Name);
}

std::string PictorialBookBaseCollection::GetDesc() const
{
    return TextOf(Config().Desc);
}

std::vector<GoalReward> PictorialBookBaseCollection::GetGoalReward() const
{
    return Config().RewardList;
}

int PictorialBookBaseCollection::GetFitCount() const
{
    int count = 0;
    for (const auto& [id, entry] : UserData::Instance().UserWorld.Achievement.Entries(BookType()))
        count += entry->Status != PictorialBookItemStatus::NotComplete && Contains(SubItem, std::to_string(id));
    return count;
}

} // namespace Gloamrun
