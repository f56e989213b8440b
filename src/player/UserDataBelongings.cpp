// The player's items, soul fragments and skills.

#include "config/ConfigComponent.h"
#include "config/base/SoulFragmentDatabase.h"
#include "config/store/ItemDatabase.h"
#include "game/Game.h"
#include "player/PlayerEvents.h"
#include "player/UserData.h"
#include "story/LevelEvents.h"

namespace Gloamrun {

namespace {

constexpr int HonorForSkill = 5;

} // namespace

// Gives the first entry with this id, or null. The list keeps ownership, so the pointer lasts only
// until that entry is erased. Within the class `Item` means the list, hence the qualified name for
// the type.
Item* UserData::FindItem(int id) const
{
    const auto found = std::ranges::find(Item, id, &Gloamrun::Item::Id);
    return found == Item.end() ? nullptr : found->get();
}

// Adds up all entries with the id, whereas `FindItem` looks no further than the first.
int UserData::GetItemCount(int id) const
{
    int count = 0;
    for (const auto& item : Item)
        count += item->Id == id ? item->Count : 0;
    return count;
}

bool UserData::CanUse(int id) const
{
    const Gloamrun::Item* item = FindItem(id);
    return item && !item->IsUsed();
}

// A new entry is a plain `Item`, so using it lowers its count instead of marking it.
void UserData::ClaimItem(int id, int count)
{
    if (Gloamrun::Item* item = FindItem(id))
        item->Count += count;
    else
        Item.push_back(std::make_shared<Gloamrun::Item>(id, count));
}

void UserData::UnlockItem(int id)
{
    ClaimItem(id, 1);
    OnGetItem(id);
}

void UserData::ClaimItem(const Gloamrun::Item& item, Callback<> onContinue)
{
    // Counted before the signal and the story events, so that both already find the item with the
    // player.
    ClaimItem(item.Id, item.Count);
    OnGetItem(item.Id);
    // An item without a configuration has no events, but it is still announced.
    if (const ItemConfig* config = Game::Config->Get<ItemDatabase>()->FindItemConfig(item.Id))
        RunEvents(config->OnGetEvents);
    PlayerEvents::ItemAnnounced(item, std::move(onContinue));
}

bool UserData::UseItem(int id, int count)
{
    Gloamrun::Item* item = FindItem(id);
    if (!item)
        return false;
    // Too few means that nothing is taken: with 2 owned, a use of 3 leaves 2. A `UniqueItem` is
    // only marked and keeps its count.
    if (item->Count >= count)
        item->Use(count);
    // Compares addresses, not ids, so another entry with the same id stays.
    if (item->Count <= 0)
        std::erase_if(Item, [item](const auto& owned) { return owned.get() == item; });
    return true;
}

void UserData::AddSoulFragments(DrawIdeaPerson person, int64_t count)
{
    DrawIdeaFragments[person] += static_cast<int>(count);
    const SoulFragmentConfig* config = Game::Config->Get<SoulFragmentDatabase>()->SoulFragmentLibrary.Find(person);
    // One blank research entry is made for each configured award: three awards give three entries,
    // and a character without a configuration gets an empty list.
    SoulResearchs.Add(person, {.researchDatas = std::vector<ResearchData>(config ? config->SoulAwards.size() : 0)});
}

int UserData::GetSkillLevel(int skillId) const
{
    // A skill that the player does not own reads as level 0, the default of `CharacterSkill`.
    return CharacterSkills.GetOr(skillId).Level;
}

bool UserData::UnlockSkill(int skillId)
{
    // The honor below is earned only when the skill is newly added, so unlocking it again gives
    // none.
    if (!CharacterSkills.Add(skillId, {.Id = skillId, .Level = 1}))
        return false;
    AnalyzeData.AddHonor(HonorForSkill);
    return true;
}

void UserData::UpgradeSkill(int skillId)
{
    // A skill that is not owned is left alone; upgrading does not create it.
    if (CharacterSkill* skill = CharacterSkills.Find(skillId))
        ++skill->Level;
}

bool UserData::CheckEquipHasSameSkill(int skillId) const
{
    return EquipCharacterSkill.CheckSKillAIsSame(skillId) || EquipCharacterSkill.CheckSKillBIsSame(skillId);
}

} // namespace Gloamrun
