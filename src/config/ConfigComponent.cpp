/*
 * Loads the language's databases, then the common ones, and opens the main menu once both are
 * stored. Loading is deferred; a finished set is indexed by the type of its databases, and lookups
 * try the language's table before the common one. A change of language reloads only the first
 * table.
 */
#include "config/ConfigComponent.h"

#include "config/ConfigDocument.h"
#include "engine/assets/Assets.h"
#include "framework/core/BuildConfiguration.h"
#include "framework/core/Log.h"
#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/CenterControlComponent.h"
#include "game/Game.h"

namespace Gloamrun {

REGISTER_TYPES(ConfigComponent);

namespace {

// The Development set needs both the component's flag and a test build; otherwise the set is named
// after the current language.
std::string LanguageSet()
{
    const auto& localization = Service<LocalizationComponent>();
    if (localization.Development && BuildConfiguration::Instance().BuildForTest)
        return "Development";
    return EnumName(localization.GetLanguage());
}

void OpenMainMenu()
{
    if (!Game::CenterControl || !Game::CenterControl->IsLaunched())
        return;
    Game::CenterControl->LoadResource();
    Game::CenterControl->LoadMainMenu();
}

} // namespace

void ConfigComponent::Launcher()
{
    // The common set is requested only from the callback of the language set, so a language set
    // that fails also keeps the menu from opening.
    LoadLocConfig({this, [this] { LoadCommonConfig({this, OpenMainMenu}); }});
    Service<LocalizationComponent>().RegisterChangeLanguageFlowTask(this, [this] { return ReloadLanguageSet(); });
}

void ConfigComponent::LoadLocConfig(Callback<> onLoadComplete)
{
    Log::Debug("资源加载");
    // The table is emptied at once but filled later; in between, lookups find only common
    // databases.
    m_LocConfigs.clear();
    Assets::Defer({this, [this, onLoadComplete] {
                       LoadSet(LanguageSet(), m_LocConfigs);
                       onLoadComplete();
                   }});
}

void ConfigComponent::LoadCommonConfig(Callback<> onLoadComplete)
{
    Assets::Defer({this, [this, onLoadComplete] {
                       LoadSet("Common", m_CommonConfigs);
                       m_IsLoaded = true;
                       onLoadComplete();
                   }});
}

// Loads complete in order, so this also ends after one that fails.
Routine ConfigComponent::ReloadLanguageSet()
{
    LoadLocConfig();
    co_await Completion<>(Assets::Defer);
}

const Record* ConfigComponent::Find(std::type_index type) const
{
    for (const Table* table : {&m_LocConfigs, &m_CommonConfigs}) {
        if (const auto found = table->find(type); found != table->end())
            return found->second;
    }
    return nullptr;
}

void ConfigComponent::LoadSet(const std::string& set, Table& table)
{
    // Everything is read before anything is stored, because Read throws on bad data and would
    // otherwise leave half a set behind.
    std::vector<std::shared_ptr<Record>> databases;
    for (const auto& [name, files] : ConfigDocument::FilesOfSet(set))
        databases.push_back(ConfigDocument(name, files).Read());
    for (std::shared_ptr<Record>& database : databases)
        Store(std::move(database), table);
}

void ConfigComponent::Store(std::shared_ptr<Record> database, Table& table)
{
    // The key is the dynamic type of the record. The first database of a type in a table wins, and
    // a later one is dropped without a callback. The tables hold bare pointers, so ownership goes
    // to m_AllDatabases, which keeps replaced databases alive too. Callbacks run while the rest of
    // the set may still be waiting to be stored.
    const Record& stored = *database;
    if (!table.emplace(typeid(stored), &stored).second)
        return;
    m_AllDatabases.push_back(std::move(database));
    m_LoadSuccessCallback[typeid(stored)](stored);
}

} // namespace Gloamrun
