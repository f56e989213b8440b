// What the story hands out, plays and shows must exist: the items, skills and levels of its commands, the sounds,
// map animations and pictures that they name, and the posts, topics and news of its events.

#include "check/References.h"
#include "config/levels/ChapterDatabase.h"
#include "config/phone/BlogDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentFiles.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneReference.h"
#include "engine/scene/Template.h"
#include "engine/widgets/WidgetGroup.h"
#include "framework/audio/AudioEnum.h"
#include "ui/core/ClickListener.h"

namespace Gloamrun {
namespace {

// The first id of the filler range, for posts and topics alike: 99999 belongs to the story, 100000
// is filler.
constexpr int FirstFillerId = 100000;
constexpr const char* LevelMap = "Scene/Level/LevelMap";

// A command in shorthand gives its first field as the value of its type's key, or by name when that value is null.
const Json* FieldOf(const Json& command, std::string_view type, std::string_view field, bool isFirst)
{
    // With Id as the first field, {"GetItem": 7} and {"GetItem": null, "Id": 7} both give 7. A
    // field that is not the first is looked up by its name alone, even when the shorthand is used.
    if (const Json* shorthand = command.Find(type); isFirst && shorthand && !shorthand->IsNull())
        return shorthand;
    return command.Find(field);
}

// Refers to the file and to the JSON being walked without owning them, so a visitor must not keep
// it after it returns.
struct StoryCommand {
    const ContentFile& File;
    const Json& Command;
    std::string Place;

    // A name alone takes all defaults.
    bool Is(std::string_view type) const
    {
        // An object is recognised by having the type as a key, whatever the value, so a null there
        // still counts.
        return Command.IsObject() ? Command.Find(type) != nullptr : Command.AsString() == type;
    }
    const Json* Field(std::string_view type, std::string_view field, bool isFirst = false) const
    {
        return FieldOf(Command, type, field, isFirst);
    }
};

// Visits the commands of this object's flowchart block by block, then goes down into its children.
// An object without a flowchart is not the end of the walk, since a child may have one.
void ForEachCommand(const ContentFile& file, const Json& value, const std::string& place,
                    const std::function<void(const StoryCommand&)>& visit)
{
    if (const Json* blocks = value.Find("Flowchart") ? value["Flowchart"].Find("Blocks") : nullptr) {
        for (const auto& [block, commands] : blocks->Members()) {
            for (size_t i = 0; i < commands.Items().size(); ++i)
                visit({file, commands.Items()[i], PlaceBelow(PlaceBelow("Blocks", block), i)});
        }
    }
    for (const auto& child : value["Children"].Items())
        ForEachCommand(file, child, place, visit);
}

// A literal whole number; a variable ("@Name") is the flowchart's business.
std::optional<int> LiteralId(const Json* value)
{
    // Nothing is returned for a missing field and for a variable alike; a caller that must tell
    // them apart has to look at the value itself, as the LoadLevel check does.
    if (!value || !value->IsNumber())
        return std::nullopt;
    return static_cast<int>(value->AsInteger());
}

// Looks for the Animator on the root of the level map only. Without one the set is empty, and
// every animation that a story names is then reported.
std::set<std::string> LevelMapAnimations()
{
    std::set<std::string> names;
    SceneObject& map = Assets::Require<Template>(LevelMap)->InstantiateInactive();
    if (const Animator* animator = map.Get<Animator>())
        for (const auto& [name, state] : animator->States)
            names.insert(name);
    // The names were copied into the set, so they outlive the map.
    map.Destroy();
    return names;
}

// Builds the story itself, because only its objects can tell whether a path leads to one with the
// right component.
void CheckPicture(ContentCheck& check, const StoryCommand& at)
{
    const Json* group = at.Field("ShowImage", "Group", true);
    const Json* listener = at.Field("ShowImage", "ClickListener");
    // Waiting is the default: a command without WaitClick needs a ClickListener just as one with
    // true does, and only an explicit false lets it go without.
    const Json* waits = at.Field("ShowImage", "WaitClick");
    check.ReportErrorsOf([&] {
        SceneObject& story = Assets::Require<Template>(at.File.Address)->InstantiateInactive();
        // Null for a path that is left out or is not a string, so both tests below treat that like
        // a path that leads nowhere.
        const auto find = [&story](const Json* path) -> SceneObject* {
            return path && path->IsString() ? SceneReference{path->AsString(), {}}.Find(story) : nullptr;
        };
        SceneObject* shown = find(group);
        if (!shown || !shown->Get<WidgetGroup>())
            check.Report(at.File.Name, at.Place + ".Group", "names no object of the story with a WidgetGroup");
        SceneObject* tapped = find(listener);
        if ((!waits || waits->AsBool()) && (!tapped || !tapped->Get<ClickListener>()))
            check.Report(at.File.Name, at.Place + ".ClickListener",
                         "names no object of the story with a ClickListener, so the story waits for ever");
        story.Destroy();
    });
}

const ContentRule storyCommands([](ContentCheck& check) {
    // Gathered once before the walk, so that the level map is not built again for each command
    // that plays an animation.
    const std::set<std::string> animations = LevelMapAnimations();
    const ChapterDatabase& campaign = check.Get<ChapterDatabase>();
    const auto report = [&check](const StoryCommand& at, std::string_view field, std::string_view reason) {
        check.Report(at.File.Name, at.Place + "." + std::string(field), reason);
    };
    // A command has one type, so the first match decides; types not named here pass without a
    // check.
    const auto visit = [&](const StoryCommand& at) {
        if (at.Is("GetItem")) {
            const std::optional<int> id = LiteralId(at.Field("GetItem", "Id", true));
            if (!id || !check.Get<ItemDatabase>().FindItemConfig(*id))
                report(at, "Id", fmt::format("there is no item {}", id.value_or(0)));
        } else if (at.Is("GetCharacterSkill")) {
            const std::optional<int> id = LiteralId(at.Field("GetCharacterSkill", "Id", true));
            if (!id || !check.Get<CharacterSkillDatabase>().GetCharacterSkillConfig(*id))
                report(at, "Id", fmt::format("there is no skill {}", id.value_or(0)));
        } else if (at.Is("LoadLevel")) {
            const Json* value = at.Field("LoadLevel", "LevelId", true);
            const std::optional<int> id = LiteralId(value);
            // Stays null for a variable as well as for an unknown id, so the tests below must look
            // at the id first. Leaving the field out is reported, "@Next" passes, an unknown
            // number has no level, and a known level must still have a map file.
            const LevelDataConfig* level = id ? campaign.FindLevelDataConfig(*id) : nullptr;
            if (!value || (!id && !value->AsString().starts_with('@')))
                report(at, "LevelId", "must name the level to go on to");
            else if (id && !level)
                report(at, "LevelId", fmt::format("there is no level {}", *id));
            else if (level && !ContentFiles::Find(level->Scene, ".json"))
                report(at, "LevelId", fmt::format("level {} has no map to go on to", *id));
        } else if (at.Is("PlayAudio")) {
            // Not asked for as the first field, so the sound has to stand under AudioAsset by
            // name; a value given in shorthand is not read.
            const Json* sound = at.Field("PlayAudio", "AudioAsset");
            if (!sound || !ParseEnum<AudioEnum>(sound->AsString()))
                report(at, "AudioAsset", "there is no such sound");
        } else if (at.Is("PlayLevelSceneUnlockAnimator")) {
            const Json* name = at.Field("PlayLevelSceneUnlockAnimator", "AnimationName", true);
            if (!name || !animations.contains(name->AsString()))
                report(at, "AnimationName", "the level map has no such animation");
        } else if (at.Is("ShowImage")) {
            CheckPicture(check, at);
        }
    };
    // Files labelled Speakers are left out, as in the rule that checks how flowcharts end.
    for (const ContentFile* file : ContentFiles::WithLabels({"story"}, ".json")) {
        if (!file->HasLabel("Speakers"))
            check.ReportErrorsOf([&] { ForEachCommand(*file, file->ReadJson(), "", visit); });
    }
});

const ContentRule marketItems([](ContentCheck& check) {
    check.ForEachOfType("UnlockBlackMarketItem", [&](const Place& at) { ExpectItem(check, IdAt(at["Id"]), at["Id"]); });
});

// The "story" kinds post what the story has written, the "invalid" ones the filler.
const ContentRule posts([](ContentCheck& check) {
    const BlogDatabase& blogs = check.Get<BlogDatabase>();
    // The two flags say what the event must name: filler or story, topic or post. Posts and topics
    // are looked up separately, so an id known as a post does not pass for a topic.
    const auto expect = [&](const char* type, const char* field, bool isFiller, bool isTopic) {
        check.ForEachOfType(type, [&](const Place& at) {
            const int id = IdAt(at[field]);
            const bool isFound =
                isTopic ? blogs.FindTrendingConfig(id) != nullptr : blogs.FindBlogConfig(id) != nullptr;
            // An unknown id gets this one fault, without a second about its range. A post 100003
            // that does exist is reported for AddStoryBlog as a filler post and passes for
            // AddInvalidBlog.
            const char* kind = isTopic ? "topic" : "post";
            if (!isFound)
                at[field].Report(fmt::format("there is no {} {}", kind, id));
            else
                at[field].Expect((id >= FirstFillerId) == isFiller,
                                 fmt::format("is a {} {}", id >= FirstFillerId ? "filler" : "story", kind));
        });
    };
    expect("AddStoryBlog", "Blog", false, false);
    expect("AddInvalidBlog", "Blog", true, false);
    expect("AddStoryTrendingEvent", "Trending", false, true);
    expect("AddInvalidTrendingEvent", "Trending", true, true);
});

const ContentRule news([](ContentCheck& check) {
    check.ForEachOfType("ShowNews", [](const Place& at) {
        ExpectFields(at["NewsConfig"], {"Title", "Type", "Content"});
        // ConfirmLabel is checked here but is not among the required fields, so it may be left
        // out. Empty text passes for that reason, while "Hello" is reported and "[Hello]" is
        // accepted; whether the key has a translation is not looked up here.
        for (const char* field : {"Title", "Type", "Content", "ConfirmLabel"}) {
            const std::string text = at["NewsConfig"][field].Data().AsString();
            at["NewsConfig"][field].Expect(text.empty() || text.starts_with('['), "must be a localization key");
        }
    });
});

} // namespace
} // namespace Gloamrun
