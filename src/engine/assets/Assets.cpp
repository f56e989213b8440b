/*
 * Keeps one process-wide cache of loaded objects, keyed by type and address, and a queue of
 * postponed work. `RequireEntry` answers from the cache or runs the type's loader and stores the
 * result, and a loader may come back into it for the assets it refers to. `Defer` stamps work with
 * the current frame and `CompleteLoads` runs it on a later one. The cache is itself one holder of
 * each entry, which the counting and dropping functions allow for.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Time.h"

#include <deque>
#include <map>
#include <set>

namespace Engine {

struct Assets::Cache {
    using Key = std::pair<std::type_index, std::string>;

    struct Request {
        int64_t Frame;
        Callback<> Work;
    };

    std::map<Key, std::shared_ptr<const AnyAsset::Entry>> Loaded;
    std::set<Key> BeingLoaded;
    std::deque<Request> Requests;
};

const std::string& AnyAsset::Address() const
{
    static const std::string none;
    return m_Entry ? m_Entry->Address : none;
}

const void* AnyAsset::RequiredObject() const
{
    if (!m_Entry)
        throw std::logic_error("An asset was used that is not loaded");
    return Object();
}

// Never destroyed: by the time statics are, the drawing and sound devices are closed.
Assets::Cache& Assets::SharedCache()
{
    static Cache& cache = *new Cache;
    return cache;
}

std::shared_ptr<const AnyAsset::Entry> Assets::RequireEntry(std::type_index type, const std::string& address,
                                                            Loader load)
{
    Cache& cache = SharedCache();
    const Cache::Key key{type, address};
    if (const auto found = cache.Loaded.find(key); found != cache.Loaded.end())
        return found->second;

    // A loader that comes back to its own key, directly or through other assets, would otherwise
    // recurse without end.
    if (!cache.BeingLoaded.insert(key).second)
        throw DataError(fmt::format("\"{}\" needs itself to load", address));
    std::shared_ptr<const void> object;
    try {
        object = load(address);
    } catch (...) {
        // If the key stayed, the next attempt would report a cycle in place of the real failure.
        cache.BeingLoaded.erase(key);
        throw;
    }
    cache.BeingLoaded.erase(key);

    if (!object)
        throw DataError(fmt::format("no asset \"{}\"", address));
    // Only a success is cached, so a failed address is tried afresh next time.
    return cache.Loaded[key] = std::make_shared<AnyAsset::Entry>(AnyAsset::Entry{address, std::move(object)});
}

void Assets::Defer(Callback<> work)
{
    SharedCache().Requests.push_back({Time::FrameCount(), std::move(work)});
}

bool Assets::IsLoading()
{
    return !SharedCache().Requests.empty();
}

void Assets::CompleteLoads()
{
    auto& requests = SharedCache().Requests;
    while (!requests.empty() && requests.front().Frame < Time::FrameCount()) {
        // Taken off the queue before it runs, because the work may add requests or clear them all.
        const Callback<> work = std::move(requests.front().Work);
        requests.pop_front();
        Guarded(work);
    }
}

void Assets::DropPendingLoads()
{
    SharedCache().Requests.clear();
}

size_t Assets::HoldCount()
{
    size_t holds = 0;
    // One count is the cache's own: an entry with a count of 3 has 2 holds.
    for (const auto& [key, entry] : SharedCache().Loaded)
        holds += entry.use_count() - 1;
    return holds;
}

void Assets::DropUnused()
{
    // Dropping one asset can free its hold on another.
    while (std::erase_if(SharedCache().Loaded, [](const auto& loaded) { return loaded.second.use_count() == 1; }) > 0) {
    }
}

void Assets::DropUnused(std::type_index type)
{
    std::erase_if(SharedCache().Loaded,
                  [type](const auto& loaded) { return loaded.first.first == type && loaded.second.use_count() == 1; });
}

size_t Assets::CachedCount()
{
    return SharedCache().Loaded.size();
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(const std::string& address)
{
    return std::make_shared<TextAsset>(TextAsset{ContentFiles::Require(address, "").ReadAll()});
}

} // namespace Engine
