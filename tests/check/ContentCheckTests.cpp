/*
 * Lays deliberately faulty files over the game's content and expects the content check to report
 * each fault. The helpers wrap a small JSON or XML fragment into a whole file and pair it with the
 * finding it must cause; the table collects these pairs, and the one parameterized test runs the
 * check once for each. Most fragments are correct apart from the fault they show, or carry several
 * faults that separate rows look for. The paths and indices in the findings follow from how the
 * helpers nest the fragments, so the two have to change together.
 */
#include "check/BrokenContent.h"
#include "check/ContentCheck.h"
#include "support/TestContent.h"

#include <gmock/gmock.h>

namespace Testing {

// This body also serves the tables that other test files instantiate for BrokenContentTest, so a
// change here reaches the battle story cases too. It therefore uses nothing but the fields of the
// parameter.
TEST_P(BrokenContentTest, IsFound)
{
    // Declared first so that it is still alive while the check below runs; the files are added
    // through it.
    const TemporaryContent content;
    content.Add(GetParam().File, GetParam().Text);
    // The second file is optional and its name defaults to empty, in which case nothing more is
    // added. Its text counts only together with a name.
    if (!GetParam().OtherFile.empty())
        content.Add(GetParam().OtherFile, GetParam().OtherText);
    // One finding that contains the text is enough, and further findings do not fail the case.
    // That lets a row quote only the telling part of a message, but a very short text proves
    // little: "screens/Broken.json" is met by any finding that mentions that file.
    EXPECT_THAT(Gloamrun::ContentCheck::Run(), testing::Contains(testing::HasSubstr(GetParam().Finding)));
}

namespace {

// One more file of a database, joined after the game's own.
BrokenContent Extra(const std::string& database, std::string text, const std::string& finding)
{
    // The path serves both as the place of the file and as the start of the finding. Indices in a
    // finding thus count within this file, not within the joined database: ItemConfigs[0] is the
    // first entry of the fragment, however many items the game has.
    const std::string file = "config/Common/" + database + "/zz.json";
    return {file, std::move(text), file + ": " + finding};
}

// A story, and a level on an existing map that plays it as the battle starts.
BrokenContent PlayedStory(const std::string& scene, const std::string& story, const std::string& finding)
{
    // The level gives the story a map, so that names in it can be looked up in the scene as well
    // as in the story itself. The event refers to the story without its folder and extension:
    // "Broken/Played" stands for story/Broken/Played.json.
    return {"story/Broken/Played.json", story, "story/Broken/Played.json: " + finding,
            "config/Common/ChapterDatabase/zz.json",
            R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": ")" + scene +
                R"(", "OnEnterEvents": [{"$type": "ShowFlowChat", "Flowchart": "Broken/Played"}]})"};
}

// Takes the inside of a JSON array: one command or several with commas between them, but not none,
// since the text goes on with a comma. The first one given is Blocks.Start[0] in a finding. The
// closing DestroySelf keeps the story from also being reported for ending without it.
std::string Commands(const std::string& commands)
{
    return R"({"Flowchart": {"Blocks": {"Start": [)" + commands + R"(, "DestroySelf"]}}})";
}

// A story whose cut-scene has the one clip.
std::string CutScene(const std::string& clip)
{
    // The flowchart does nothing but end, so what is found comes from the clips, under
    // "Cut.Tracks.Only" and the clip's index. Several clips may be passed with commas between
    // them, as the camera case with two jumps does; their index is their place in the text, not in
    // time.
    return R"({"Flowchart": {"Blocks": {"Start": ["DestroySelf"]}},
               "Children": [{"Name": "Cut", "Sequencer": {"Tracks": {"Only": [)" +
           clip + "]}}}]}";
}

// Unlike Extra, this puts no path in front of the finding, so the caller gives the text as it
// should appear. The name decides what is tested: an empty "DataDictionary" leaves [Unit.Shambler]
// without text, while "Second" brings a key that another dictionary has as well.
BrokenContent Dictionary(const std::string& name, const std::string& strings, std::string finding)
{
    return {"text/Localization/ChineseSimplified/" + name + ".xml",
            R"(<Dictionaries><Dictionary Language="ChineseSimplified">)" + strings + "</Dictionary></Dictionaries>",
            std::move(finding)};
}

// Stories and events that name what is not there, each with more than one fault.
const char* const Gifts =
    R"({"Flowchart": {"Blocks": {"Start": [{"GetItem": 999}, {"GetCharacterSkill": null, "Id": 99}, "DestroySelf"]}}})";
// The second command is a bare string and so names no level at all, which is a different finding
// from an unknown level. Both are reported under LevelId, the field behind the value written next
// to the command's name.
const char* const Onwards =
    R"({"Flowchart": {"Blocks": {"Start": [{"LoadLevel": 77777}, "LoadLevel", "DestroySelf"]}}})";
// Here too the finding uses the field's name: the value of PlayLevelSceneUnlockAnimator is
// reported as AnimationName, while AudioAsset is written out and keeps its own.
const char* const Noises = R"({"Flowchart": {"Blocks": {"Start": [{"PlayAudio": "Sound", "AudioAsset": "Sound_Kazoo"},
    {"PlayLevelSceneUnlockAnimator": "Chapter9"}, "DestroySelf"]}}})";
// Both objects exist in the story, so the names themselves can be resolved. What they lack are the
// components, a WidgetGroup on Picture and a ClickListener on Tap, and the rows look for exactly
// that.
const char* const Picture =
    R"({"Flowchart": {"Blocks": {"Start": [{"ShowImage": "Picture", "ClickListener": "Picture/Tap"},
    "DestroySelf"]}}, "Children": [{"Name": "Picture", "Children": [{"Name": "Tap"}]}]})";
// The three events fail for different reasons: a filler post, a post that does not exist and a
// story topic. The rows tell them apart by index 0, 1 and 2, so a new event belongs at the end.
const char* const MisplacedPosts = R"({"$in": "ChapterConfigs[1].Levels", "OnEnterEvents": [
    {"$type": "AddStoryBlog", "Blog": 100000}, {"$type": "AddInvalidBlog", "Blog": 123456},
    {"$type": "AddInvalidTrendingEvent", "Trending": 1}]})";
// Only Title is in order. Type is absent, and Content is plain text where a key in brackets is
// required, which gives two findings for one event.
const char* const ShortNews = R"({"$in": "ChapterConfigs[1].Levels",
    "OnExitEvents": [{"$type": "ShowNews", "NewsConfig": {"Title": "[News.FarmRecallTitle]", "Content": "Moo"}}]})";

// Each row stands for one finding, so a text with two faults appears in two rows. Many rows lean
// on the game's own content: ids such as 999 and 77777 must stay unused, Headmaster and Butler
// must stay in their maps, and (22, 27) must stay the middle of Chapter4/ServiceEntrance. Where an
// item lacks its id, the expected proposal follows the highest one in the fragment: 90000 gives
// 90001. In the row with two camera jumps, the clip at time 3 comes first in the text and still
// decides where the rig ends, hence Only[0].
const BrokenContent Cases[] = {
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Nmae": ""}]})", "ItemConfigs[0].Nmae: unknown field"),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Icon": "Icons/nothing"}]})", "ItemConfigs[0].Icon: "),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Prefab": "Props/Nothing"}]})", "ItemConfigs[0].Prefab: no asset"),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Id": 50}]})", "ItemConfigs[0].Id: 50 is used twice"),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Prefab": "Props/CurrencyDropIcon"}]})",
          "ItemConfigs[0].Prefab: a pick-up needs Props"),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Name": "Hat"}]})", "ItemConfigs[0].Name: must be a localization key"),
    Extra("ItemDatabase", R"({"ItemConfigs": [{"Id": 90000}, {"Name": "[Item.Photo]"}]})",
          "ItemConfigs[1].Id: a new item needs an id: give it 90001"),
    Extra("StoreDatabase", R"({"ItemProdcuts": [{"Guid": "zz", "ItemPara": [{"ItemId": 999}]}]})",
          "ItemProdcuts[0].ItemPara[0].ItemId: there is no item 999; pick one of [Item.BloodBlueprint] (1), "),
    Extra("WalletDatabase", R"({"ExchangeCoins": [{"Name": "[Item.Photo]"}]})",
          "ExchangeCoins[0].Guid: a product needs a key, such as "),
    Extra("StoreDatabase", R"({"GiftPackProdcuts": [{"GoalRewards": [{"Type": "UnlockZombie", "Para": 1}]}]})",
          "GiftPackProdcuts[0].GoalRewards[0].Para: there is no zombie 1"),
    Extra("UnitDatabase", R"({"ZombieUnitDataConfigs": [{"UnitId": 19999}]})",
          "ZombieUnitDataConfigs[0].UnitId: the kind has no skin record"),
    Extra("ChapterDatabase",
          R"({"$in": "ChapterConfigs[1].Levels",
              "OnEnterEvents": [{"$type": "RefreshTessikComicsHeroUnLockStateEvent", "BossId": 0}]})",
          "OnEnterEvents[0].BossId: must be a kind marked IsBoss"),
    Extra("StaticUnitDatabase", R"({"TreeUnitDataConfigs": [{"EffectOnDestroy": {"EffectName": "shining"}}]})",
          "TreeUnitDataConfigs[0].EffectOnDestroy.EffectName: there is no such particle"),
    Extra("UpgradeDatabase", R"({"UpgradeEffectConfigs": [{"UpgradeType": "Building"}]})",
          "UpgradeEffectConfigs[0].UnlockLevel: must be out of reach"),
    Extra("QuestDatabase", R"({"Values": [{"QuestConfigs": [{"$type": "KeyQuestConfig", "RewardList": ["x"]}]}]})",
          "Values[0].QuestConfigs[0].RewardList[0]: there is no such reward set"),
    Extra("AchievementDatabase",
          R"({"AchievementConfigBases": [{"$type": "CountAchievementConfig", "CountQuestType": "Kills"}]})",
          "AchievementConfigBases[0].CountQuestType: the game keeps no such counter"),
    Extra("ChapterDatabase", R"({"$in": "ChapterConfigs[1].Levels", "UnlockLevel": [77777]})",
          "UnlockLevel[0]: there is no level 77777"),
    Extra("ChapterDatabase", R"({"$in": "ChapterConfigs[1].Levels"})", "GoldStage: must be null"),
    Extra("ChapterDatabase", R"({"$in": "ChapterStories[1].MainStories", "Id": "zz", "Content": "[Chapter.Finale2]"})",
          "Id: no event completes the chapter's last story, so the next chapter never opens"),
    Extra("ChapterDatabase", R"({"$in": "ChapterStories[1].MainStories", "Id": "zz", "Content": "[Chapter.Finale2]"})",
          "Id: no event unlocks this story"),
    Extra("ChapterDatabase",
          R"({"$in": "ChapterConfigs[1].Levels", "LevelType": "EndLess",
              "GoldStage": null, "SliverStage": null, "CopperStage": null})",
          "Goals: an endless level needs a goal that can fail"),
    {"config/Common/ChapterDatabase/zz.json",
     R"({"$in": "ChapterConfigs[1].Levels", "Id": 906, "Scene": "Chapter2/HighStreet",
         "Goals": [{"Id": "zz", "SubGoals": [{"Id": "Nothing", "GoalType": "KillTarget"}]}]})",
     "level 906: nothing is bound to the sub-goal \"Nothing\""},
    {"config/Common/VariableDatabase.json", R"({"SayDialogs": {"Right": "Dialogue/SayDialogRight"}})",
     "config/Common/VariableDatabase.json: SayDialogs.Left: must not be empty"},
    {"config/Common/ChallengeLevelDatabase.json",
     R"({"Values": [{"LevelStyle": "EndLess", "LevelDatas": [{"LevelConfig": {"Id": 9999, "Scene": "Chapter1/QuietLane",
         "LevelType": "EndLess", "GoldStage": null, "SliverStage": null, "CopperStage": null}}]}]})",
     "Values: needs a group of Normal levels"},
    {"config/Common/ChallengeLevelDatabase.json",
     R"({"Values": [{"LevelStyle": "EndLess", "LevelDatas": [{"LevelConfig": {"Id": 9999, "Scene": "Chapter1/QuietLane",
         "LevelType": "EndLess", "GoldStage": null, "SliverStage": null, "CopperStage": null}}]}]})",
     "Scene: the map needs an endless spawner with this level's LevelID"},
    Dictionary("DataDictionary", "", "Name: [Unit.Shambler] has no ChineseSimplified text"),
    Dictionary("Second", R"(<String Key="[Unit.Shambler]" Value="x"/>)", "[Unit.Shambler]: the key stands in another"),
    {"screens/Broken.json", R"({"NoSuchComponent": {}})", "screens/Broken.json"},
    {"story/Broken/Lingers.json", R"({"Flowchart": {"Blocks": {"Start": [{"Wait": 1}]}}})",
     "story/Broken/Lingers.json: Blocks.Start: the flowchart can end here without DestroySelf"},
    {"story/Broken/Unsaid.json",
     R"({"Flowchart": {"Blocks": {"Start": [{"Say": "[Story.NeverWritten]"}, "DestroySelf"]}}})",
     "Blocks.Start[0].Say: [Story.NeverWritten] has no English text"},
    {"screens/Broken/Hurried.json",
     R"({"Sequencer": {"Tracks": {"Talk": [{"Dialogue": {"Sentences": [{"Time": 2}, {"Time": 1}]}}]}}})",
     "Sentences[1].Time: must be above 1"},
    Extra("ChapterDatabase",
          R"({"$in": "ChapterConfigs[0].Levels", "Id": 907, "Scene": "Chapter1/EarlyRelease",
              "OnEnterEvents": [{"$type": "SetActive", "Path": {"Value": "Map/NoSuchGate"}, "Active": true}]})",
          "OnEnterEvents[0].Path: there is no such object in Chapter1/EarlyRelease"),
    PlayedStory("Chapter2/HighStreet", Commands(R"({"MoveCameraTo": "NoSuchSign", "Time": 1})"),
                "Blocks.Start[0]: \"NoSuchSign\" names nothing in the story or in Chapter2/HighStreet"),
    PlayedStory("Chapter1/NightSchool", Commands(R"({"CameraFollowEntityTarget": "Headmaster", "Time": 1})"),
                "Blocks.Start[0]: \"Headmaster\" in Chapter1/NightSchool goes once it has converted"),
    PlayedStory("Chapter4/ServiceEntrance", CutScene(R"({"AddPassenger": "Lorri", "UnitId": 5, "Count": 1})"),
                "Cut.Tracks.Only[0]: \"Lorri\" names nothing in the story or in Chapter4/ServiceEntrance"),
    PlayedStory("Chapter4/ServiceEntrance", CutScene(R"({"AddPassenger": "Butler", "UnitId": 5, "Count": 1})"),
                "Cut.Tracks.Only[0]: \"Butler\" in Chapter4/ServiceEntrance is no vehicle placed on the map"),
    PlayedStory("Chapter4/ServiceEntrance", CutScene(R"({"Dialogue": {"Sentences": []}})"),
                "Cut.Tracks.Only[0]: names no object"),
    // The rig ends where the cut-scene's last jump put it, whatever the order of the clips in their tracks.
    PlayedStory("Chapter4/ServiceEntrance", CutScene(R"({"MoveCameraTarget": [21.5, 8, 0]})"),
                "Cut.Tracks.Only[0]: leaves the camera rig at (21.5, 8), away from the middle (22, 27) of "
                "Chapter4/ServiceEntrance"),
    PlayedStory("Chapter4/ServiceEntrance",
                CutScene(R"({"MoveCameraTarget": [21.5, 8, 0], "At": 3}, {"MoveCameraTarget": [22, 27, 0], "At": 1})"),
                "Cut.Tracks.Only[0]: leaves the camera rig at (21.5, 8)"),
    // A cut-scene of the map itself, which an event switches on.
    {"maps/Broken/Tiny.json",
     TinyMap("Cut", R"({"Sequencer": {"PlayOnEnable": true, "Tracks": {"Only": [{"MoveCameraTarget": [1, 1, 0]}]}}})"),
     "maps/Broken/Tiny.json: Cut.Tracks.Only[0]: leaves the camera rig at (1, 1), away from the middle (2, 2)",
     "config/Common/ChapterDatabase/zz.json",
     R"({"$in": "ChapterConfigs[1].Levels", "Id": 908, "Scene": "Broken/Tiny", "OnEnterEvents": [
        {"$type": "SetActive", "Path": {"Value": "Cut"}, "Active": true}]})"},
    {"story/Broken/Dud.json",
     R"({"Flowchart": {"Blocks": {"Start": [{"CreateMissile": "Shell"}, "DestroySelf"]}},
         "Children": [{"Name": "Shell", "Include": "Props/Missile", "Active": false}]})",
     "story/Broken/Dud.json: Blocks.Start[0]: a missile needs a StartPoint and an AttackPoint apart"},
    Extra("ChapterDatabase",
          R"({"$in": "ChapterConfigs[1].Levels", "Id": 909, "Scene": "Chapter2/HighStreet",
              "OnEnterEvents": [{"$type": "ShowSceneFlowChat", "FlowchartKey": "Nothing"}]})",
          "OnEnterEvents[0].FlowchartKey: the map of Chapter2/HighStreet holds no story of this key"),
    {"screens/Skills/Rally.json", R"({"ShareOfBlood": {}, "Children": [{"Name": "Range"}]})",
     "Configs[0].SkillUpgradeConfigs[0].Para: is of another kind than the skill object takes"},
    {"screens/Skills/Rally.json", R"({"Name": "Nothing"})",
     "Configs[0].SkillLogicReference: the skill object needs its skill's script"},
    {"story/Broken/Gifts.json", Gifts, "story/Broken/Gifts.json: Blocks.Start[0].Id: there is no item 999"},
    {"story/Broken/Gifts.json", Gifts, "story/Broken/Gifts.json: Blocks.Start[1].Id: there is no skill 99"},
    {"story/Broken/Onwards.json", Onwards, "Blocks.Start[0].LevelId: there is no level 77777"},
    {"story/Broken/Onwards.json", Onwards, "Blocks.Start[1].LevelId: must name the level to go on to"},
    {"story/Broken/Noises.json", Noises, "Blocks.Start[0].AudioAsset: there is no such sound"},
    {"story/Broken/Noises.json", Noises, "Blocks.Start[1].AnimationName: the level map has no such animation"},
    {"story/Broken/Picture.json", Picture, "Blocks.Start[0].Group: names no object of the story with a WidgetGroup"},
    {"story/Broken/Picture.json", Picture,
     "Blocks.Start[0].ClickListener: names no object of the story with a ClickListener"},
    Extra(
        "MotherBaseBuildingDatabase",
        R"({"Tables": {"BlackMarket": {"OnConstructCompleteEvents": [{"$type": "UnlockBlackMarketItem", "Id": 999}]}}})",
        "Tables.BlackMarket.OnConstructCompleteEvents[0].Id: there is no item 999"),
    Extra("ChapterDatabase", MisplacedPosts, "OnEnterEvents[0].Blog: is a filler post"),
    Extra("ChapterDatabase", MisplacedPosts, "OnEnterEvents[1].Blog: there is no post 123456"),
    Extra("ChapterDatabase", MisplacedPosts, "OnEnterEvents[2].Trending: is a story topic"),
    Extra("ChapterDatabase", ShortNews, "OnExitEvents[0].NewsConfig.Type: must not be empty"),
    Extra("ChapterDatabase", ShortNews, "OnExitEvents[0].NewsConfig.Content: must be a localization key"),
    Extra("ChapterDatabase",
          R"({"$in": "ChapterConfigs[0].Levels", "Id": 908, "Scene": "Chapter1/NeighbourhoodWatch",
              "OnEnterEvents": [{"$type": "ShowSceneFlowChat", "FlowchartKey": "Nobody"}]})",
          "OnEnterEvents[0].FlowchartKey: there is no such flowchart in Chapter1/NeighbourhoodWatch"),
};

// Tests are numbered by their place in the table, so a row inserted in the middle renumbers those
// after it; a failure also prints the expected finding, which identifies the row better. Each row
// costs a complete run of the check.
INSTANTIATE_TEST_SUITE_P(Configuration, BrokenContentTest, testing::ValuesIn(Cases));

} // namespace
} // namespace Testing
