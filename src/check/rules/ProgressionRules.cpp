/*
 * Holds the rules for what a player builds up: starting stats, upgrade lines, skills, buildings of
 * the base, soul research and the chats there. Most of them compare the content with itself or
 * with an enum, so that nothing the code expects is left out. The skill rule goes further: it
 * reads the English texts and makes a real copy of each skill object to ask its script whether it
 * takes the configured values. That copy belongs to the rule, which has to destroy it again.
 */
#include "check/References.h"
#include "config/NumericalSetup.h"
#include "config/UpgradeDatabase.h"
#include "config/VariableDatabase.h"
#include "config/base/MotherBaseBuildingDatabase.h"
#include "config/base/MotherBaseFreePersonChatDatabase.h"
#include "config/base/SoulFragmentDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "config/skills/CharacterSkillPara.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationXml.h"
#include "units/skills/SkillLogic.h"

namespace Gloamrun {

namespace {

// The prison's tutorial hands out both.
constexpr int TutorialSkillId = 1;
// The skills rule treats this id as the exception in three ways: its prompt flag, the placeholder
// in its label and the type of its Para.
constexpr int EnergySkillId = 3;
constexpr size_t CharacterPoses = 3;
constexpr size_t DrawingGuideSteps = 6;

void ExpectUpgradeCurrency(CurrencyType type, const Place& at)
{
    // Relies on the order of the enum: everything up to Money passes. A currency added before
    // Money would be accepted without any change here, and the message would no longer list them
    // all.
    at.Expect(type <= CurrencyType::Money, "upgrades cost Energy, Blood, Brain or Money");
}

const ContentRule stats([](ContentCheck& check) {
    using enum StatType;
    const auto& defaults = check.Get<VariableDatabase>().DefaultStatValue;
    const Place root = check.Database<VariableDatabase>().At["DefaultStatValue"];
    // Applies one condition to several stats. Contains is asked before At, so a stat without a
    // default is reported like one with a wrong value, and is never looked up. The calls below add
    // up: the first demands 0 or more of each stat, and the later ones only narrow that. A chance
    // therefore lies from 0 to 1, and ZombieMaxLevel above 0 and no higher than the constant in
    // NumericalSetup.
    const auto expect = [&](const auto& stats, auto holds, std::string_view reason) {
        for (const StatType stat : stats)
            root[EnumName(stat)].Expect(defaults.Contains(stat) && holds(defaults.At(stat)), reason);
    };
    expect(
        EnumValues<StatType>(), [](float value) { return value >= 0; }, "needs a default of 0 or more");
    expect(
        std::array{ZombieBasicAttributesTimes, ZombieMeleeDamagePercentage, ZombieHealthPercentage,
                   ZombieSpeedPercentage, HumanBasicAttributesTimes},
        [](float value) { return value == 1; }, "a factor must be 1");
    expect(
        std::array{EnergyIncreasePerSecond, EnergyMaxLimit, BloodMaxLimit, BrainMaxLimit, InitialEnergy,
                   ZombieMaxLevel},
        [](float value) { return value > 0; }, "must be above 0");
    expect(
        std::array{AdditionalSummon, SummonNoCost, ProbabilityOfInfection}, [](float value) { return value <= 1; },
        "a chance is a fraction");
    expect(
        std::array{ZombieMaxLevel}, [](float value) { return value <= NumericalSetup::ZombieMaxLevel; },
        "lies above the highest level");
});

// Adds up the highest levels of all lines of a type, which is the most that a player can reach in
// it: lines with 5 and 3 levels give 8.
int TotalLevels(const std::vector<UpgradeEffectConfig>& lines, UpgradeType type)
{
    int total = 0;
    for (const UpgradeEffectConfig& line : lines)
        total += line.UpgradeType == type ? line.MaxLevel : 0;
    return total;
}

const ContentRule upgrades([](ContentCheck& check) {
    const auto& lines = check.Get<UpgradeDatabase>().UpgradeEffectConfigs;
    const Place list = check.Database<UpgradeDatabase>().At["UpgradeEffectConfigs"];
    int position = 0;
    std::set<UpgradeType> openAtStart;
    for (const auto& [line, at] : Each(lines, list)) {
        // The counter moves on with each line, whatever its id is, so one wrong id gives one
        // report and does not make the lines after it look wrong too.
        at["Id"].Expect(line.Id == position++, "must be the position in the list");
        ExpectFields(at, {"Icon", "Title", "Label", "MaxLevel", "UpgradeFormula", "UpgradeCostFormula"});
        ExpectUpgradeCurrency(line.CostCurrencyType, at["CostCurrencyType"]);
        at["UpgradeType"].Expect(line.UpgradeType != UpgradeType::Skill, "the skill tab lists no upgrade lines");
        // With 8 levels in total, an UnlockLevel of 8 is within reach and 9 is not.
        const bool isReachable = line.UnlockLevel <= TotalLevels(lines, line.UpgradeType);
        // Comparing the two truths tests both directions: a building's line that can be reached is
        // as wrong as another line that cannot.
        at["UnlockLevel"].Expect(isReachable == (line.UpgradeType != UpgradeType::Building),
                                 "must be out of reach for a building's line, and within reach for any other");
        if (line.UnlockLevel == 0)
            openAtStart.insert(line.UpgradeType);
    }
    list.Expect(openAtStart.contains(UpgradeType::Ability) && openAtStart.contains(UpgradeType::Physique),
                "needs an Ability and a Physique line that are open from the start");
});

// The English text of a key, or nothing.
std::string EnglishText(const std::string& key)
{
    // Reads the files anew on each call and stops at the first one that has the key. The text is
    // returned as a copy, because the dictionary it was found in ends with the loop's pass.
    for (const ContentFile* file : ContentFiles::WithLabels({"Localization", EnumName(Language::English)}, ".xml")) {
        LocalizationXml dictionary(Language::English);
        dictionary.ParseLocalizationXml(file->ReadAll());
        if (const LocalizationXml::Value* found = dictionary.KeyValue.Find(key))
            return found->Content;
    }
    return {};
}

int CountPlaceholders(const std::string& text)
{
    int count = 0;
    // Counts opening braces only, and goes on one character after each find: "{0} of {1}" gives 2.
    // A text without any, or the empty one for an unknown key, gives 0.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        ++count;
    return count;
}

const ContentRule skills([](ContentCheck& check) {
    const auto [skills, root] = check.Database<CharacterSkillDatabase>();
    UniqueValues ids;
    for (const auto& [skill, at] : Each(skills.Configs, root["Configs"])) {
        ids.Add(skill.Id, at["Id"]);
        ExpectFields(at, {"Icon", "Name", "Label", "Detail", "MaxLevel", "UpgradeCostFormula"});
        ExpectUpgradeCurrency(skill.CostCurrencyType, at["CostCurrencyType"]);
        const bool givesEnergy = skill.Id == EnergySkillId;
        // The equality works both ways: the energy skill must have the flag, and any other must
        // not.
        at["IsPromptUse"].Expect(skill.IsPromptUse == givesEnergy, "is for the energy skill alone");
        // Below the top level only the energy skill has values to compare; any other placeholder fails to format.
        at["Label"].Expect(CountPlaceholders(EnglishText(skill.Label)) == (givesEnergy ? 1 : 0),
                           givesEnergy ? "needs exactly one placeholder" : "must have no placeholder");
        // More entries than MaxLevel are allowed. Together with the count from 1 below, this makes
        // sure that each level up to the top has its entry: a MaxLevel of 3 needs the levels 1, 2
        // and 3.
        ExpectAtLeast(skill.MaxLevel, at["SkillUpgradeConfigs"]);
        // Stays null if the reference names no file or making the copy fails. Everything below
        // tests for that, so the remaining fields of the skill are still checked.
        SceneObject* skillObject = nullptr;
        if (at["SkillLogicReference"].Expect(ContentFiles::Find(skill.SkillLogicReference.Address, ".json"),
                                             "must name the skill object that a cast brings in"))
            check.ReportErrorsOf([&] {
                skillObject = &Assets::Require<Template>(skill.SkillLogicReference.Address)->InstantiateInactive();
            });
        const SkillLogicBase* logic = skillObject ? skillObject->Get<SkillLogicBase>() : nullptr;
        // Passes when there is no object at all, because that fault has already been reported;
        // only an object that lacks the script is meant here.
        at["SkillLogicReference"].Expect(!skillObject || logic, "the skill object needs its skill's script");
        int level = 0;
        for (const auto& [entry, entryAt] : Each(skill.SkillUpgradeConfigs, at["SkillUpgradeConfigs"])) {
            entryAt["Level"].Expect(entry.Level == ++level, "the levels must count up from 1");
            // A Para must exist, and it must be an AddEnergyPara exactly when the skill is the
            // energy skill. Both mistakes are caught: the wrong type there, and the energy type on
            // another skill.
            entryAt["Para"].Expect(entry.Para &&
                                       (dynamic_cast<AddEnergyPara*>(entry.Para.get()) != nullptr) == givesEnergy,
                                   "must be set, to AddEnergyPara for the energy skill alone");
            // Asks the script itself, so a new kind of Para needs no change in this rule. An entry
            // without a Para has been reported above and must not be dereferenced here.
            if (entry.Para && logic)
                entryAt["Para"].Expect(logic->Accepts(*entry.Para), "is of another kind than the skill object takes");
        }
        // Must come after the loop, since logic points to a part of this object.
        if (skillObject)
            skillObject->Destroy();
    }
    ExpectSkill(check, TutorialSkillId, root["Configs"]);
    ExpectSkill(check, EnergySkillId, root["Configs"]);
});

void CheckBuilding(ContentCheck& check, const MotherBaseBuildingConfig& building, const Place& place)
{
    ExpectFields(place, {"Icon", "Name", "UpgradeConfigs"});
    for (const auto& [item, at] : Each(building.ItemRequires, place["ItemRequires"])) {
        // The id is looked up in the list that ItemRequire names, not among all items, so an item
        // that exists but is not in that list is reported.
        ExpectItem(check, item.Id, ItemRequire::GetItemList(check.Get<ItemDatabase>()), at["Id"]);
        at["Count"].Expect(item.Count == 1, "building uses exactly one");
    }
    for (const auto& [id, at] : Each(building.UpgradeItemIds, place["UpgradeItemIds"]))
        ExpectUpgrade(check, id, at);
    // Counts the entries, not the levels they claim: for levels 1, 3, 3 only the second is
    // reported, because the third is again where it belongs.
    int level = 0;
    for (const auto& [entry, at] : Each(building.UpgradeConfigs, place["UpgradeConfigs"])) {
        at["Level"].Expect(entry.Level == ++level, "the levels must count up from 1");
        for (const auto& [id, idAt] : Each(entry.UpgradeItem, at["UpgradeItem"]))
            ExpectUpgrade(check, id, idAt);
    }
}

const ContentRule buildings([](ContentCheck& check) {
    const auto [buildings, root] = check.Database<MotherBaseBuildingDatabase>();
    // Starts from the enum, since a loop over the table could not notice a building that is
    // missing from it.
    for (const MotherBaseBuildingType type : EnumValues<MotherBaseBuildingType>()) {
        const Place at = root["Tables"][EnumName(type)];
        // The result decides whether to go on: At is called only for a type that the table
        // contains.
        if (at.Expect(buildings.Tables.Contains(type), "the building is missing"))
            CheckBuilding(check, buildings.Tables.At(type), at);
    }
});

const ContentRule souls([](ContentCheck& check) {
    const auto [souls, root] = check.Database<SoulFragmentDatabase>();
    ExpectAtLeast(DrawingGuideSteps, root["TipContents"]);
    for (const DrawIdeaPerson person : EnumValues<DrawIdeaPerson>()) {
        const Place place = root["SoulFragmentLibrary"][EnumName(person)];
        ExpectFields(place, {"Name", "SoulSpriteOrdinary", "SoulSpriteGold", "CharacterSprite", "SoulAwards"});
        ExpectAtLeast(CharacterPoses, place["CharacterSprites"]);
        // Held as a value of its own, so that the awards stay alive while the loop below refers to
        // them.
        const SoulFragmentConfig soul = souls.SoulFragmentLibrary.GetOr(person);
        for (const auto& [reward, at] : Each(soul.SoulAwards, place["SoulAwards"])) {
            const GoalRewardType type = reward.Award.Type;
            at["Award"].Expect(type == GoalRewardType::UnlockZombie || type == GoalRewardType::Skill,
                               "research gives a zombie or a skill");
        }
    }
});

const ContentRule chats([](ContentCheck& check) {
    const auto [chats, root] = check.Database<MotherBaseFreePersonChatDatabase>();
    // Shared by all styles, so the same guid under two styles is reported as well.
    UniqueValues guids;
    for (const auto& [style, list] : chats.PersonChatLibrary) {
        for (const auto& [chat, at] : Each(list, root["PersonChatLibrary"][EnumName(style)])) {
            guids.Add(chat.Guid, at["Guid"]);
            ExpectFields(at, {"Chat"});
        }
    }
});

} // namespace

} // namespace Gloamrun
