/*
 * Builds the screen shown when the data folder is not this game's to use. Show makes it from a
 * template, picks a language without the settings service, and sets the text; the only action
 * offered is to quit. The order matters: language, then dictionary, then the texts looked up in
 * it.
 */
#include "game/FolderInUse.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "engine/host/DataFolder.h"
#include "engine/scene/Binding.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/settings/SettingComponent.h"

namespace Gloamrun {

REGISTER_TYPES(FolderInUse);

namespace {

constexpr const char* InUseKey = "[FolderInUse.Content]";
constexpr const char* CannotLockKey = "[FolderInUse.CannotLock]";

// As the start of the game chooses, but from the file itself: the store would set a damaged one aside.
Language LanguageOf(const LocalizationComponent& localization)
{
    std::string stored;
    try {
        const Json settings = Json::Parse(Files::Read(DataFolder::Path() / "Settings.json"));
        if (const Json& language = settings[SettingKey::Language]; settings.IsObject() && language.IsString())
            stored = language.AsString();
    } catch (const std::exception&) {
        // A missing or damaged file has no language, and is left as it is.
    }
    // An empty, unknown or unsupported name fails here and falls through to the system's language,
    // then to the default one.
    if (const std::optional<Language> language = ParseEnum<Language>(stored);
        language && localization.Supports(*language))
        return *language;
    const Language system = LocalizationComponent::SystemLanguage();
    const bool usesSystem = localization.UseSystemLanguageForFirstLaunch && localization.Supports(system);
    return usesSystem ? system : localization.DefaultSupportLanguage;
}

} // namespace

void FolderInUse::Show(DataFolder::Ownership ownership)
{
    SceneObject& screen = Assets::Require<Template>("FolderInUse")->Instantiate();
    LocalizationComponent& texts = screen.Require<LocalizationComponent>();
    texts.SetLanguage(LanguageOf(texts));
    texts.LoadLanguageDictionary();
    // Anything but InUse gets the message about locking.
    const char* key = ownership == DataFolder::Ownership::InUse ? InUseKey : CannotLockKey;
    screen.Require<FolderInUse>().Content->SetKey(key);
    // The folder's path is added only here, so someone starting the game from a terminal learns
    // which folder is meant.
    fmt::print(stderr, "{} ({})\n", texts.GetScriptString(key), DataFolder::Path().string());
}

void FolderInUse::OnCreated()
{
    // Asks the frame loop to stop instead of ending the process on the spot.
    Quit->OnClick.Add(this, FrameLoop::RequestQuit);
}

} // namespace Gloamrun
