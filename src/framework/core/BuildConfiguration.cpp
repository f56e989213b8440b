/*
 * Loads the build's settings on first use, shares them between threads, and answers questions
 * about version and channel. Load reads the asset and then lays the data folder's overlay over its
 * services. The result is kept behind a mutex until Forget drops it.
 */
#include "framework/core/BuildConfiguration.h"

#include "engine/assets/ContentFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Journal.h"
#include "engine/data/Fields.h"
#include "engine/host/DataFolder.h"

#include <charconv>
#include <mutex>
#include <optional>

namespace QuorvexFramework {
namespace {

BuildConfiguration Load()
{
    // The CMake default is set before the asset is read, so that a value in the asset replaces it.
    BuildConfiguration configuration{.BuildForTest = GLOAMRUN_BUILD_FOR_TEST};
    const ContentFile& asset = ContentFiles::Require("BuildConfiguration", ".json");
    ReadJson(configuration, asset.ReadJson(), asset.Name);

    const std::filesystem::path overlay = DataFolder::Path() / "Services.json";
    if (Files::Exists(overlay)) {
        try {
            configuration.Services.Merge(Json::Parse(Files::Read(overlay)));
        } catch (const std::exception&) {
            // The parser's message quotes the text, which holds secrets.
            Journal::Error("{} cannot be read as JSON and is ignored.", overlay.string());
        }
    }
    return configuration;
}

// Takes the text up to the next dot off the front. A server's answer may end in a line break.
std::optional<int> TakeVersionNumber(std::string_view& text)
{
    constexpr std::string_view blanks = " \t\r\n";
    std::string_view part = text.substr(0, text.find('.'));
    // The last part has no dot after it, so the removal is limited to what is left.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    part = part.substr(0, part.find_last_not_of(blanks) + 1);
    part.remove_prefix(std::min(part.find_first_not_of(blanks), part.size()));

    // Empty parts, trailing letters and numbers too large for an int all give no number: " 12\n"
    // gives 12, while "12b" gives nothing.
    int number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    return error == std::errc() && end == part.end() ? std::optional(number) : std::nullopt;
}

struct Loaded {
    std::mutex Mutex;
    std::optional<BuildConfiguration> Configuration;
};

Loaded& TheLoaded()
{
    // Never destroyed, so it can still be used while other static objects are being torn down.
    static auto& loaded = *new Loaded;
    return loaded;
}

} // namespace

BuildConfiguration& BuildConfiguration::Instance()
{
    // Any thread may be the first to ask.
    Loaded& loaded = TheLoaded();
    const std::scoped_lock lock(loaded.Mutex);
    // If Load throws, nothing is stored and the next call tries again.
    if (!loaded.Configuration)
        loaded.Configuration = Load();
    return *loaded.Configuration;
}

void BuildConfiguration::Forget()
{
    Loaded& loaded = TheLoaded();
    const std::scoped_lock lock(loaded.Mutex);
    // Destroys the configuration, so references obtained from Instance before this must not be
    // used afterwards.
    loaded.Configuration.reset();
}

std::string BuildConfiguration::VersionCode() const
{
    return fmt::format("{0}.{1}.{2}", MajorVer, MinorVer, PitchVer);
}

bool BuildConfiguration::IsNewOrEqualThan(std::string_view versionCode) const
{
    for (const int own : {MajorVer, MinorVer, PitchVer}) {
        const std::optional<int> other = TakeVersionNumber(versionCode);
        // The first part that differs decides. Version 1.4.2 is newer than "1.3.9" because 4
        // exceeds 3, but older than "1.x.3", where the middle is skipped and 2 is below 3.
        if (other && *other != own)
            return own > *other;
    }
    return true;
}

bool BuildConfiguration::IsDomestic() const
{
    // A channel added to the enumeration counts as domestic unless it is excluded here.
    return MarketPlatform != MarketPlatform::None && MarketPlatform != MarketPlatform::AndroidForeign;
}

} // namespace QuorvexFramework
