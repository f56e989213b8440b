#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Journal.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace Engine {

// Loads assets by address, each once. A type says how it is loaded with
//     static std::shared_ptr<T> LoadAsset(const std::string& address);   // throws DataError
// and any other type is a record read from the ".json" file of that address.
class Assets {
public:
    // A failure is logged with the address and gives null.
    template <class T>
    static Asset<T> Load(const std::string& address)
    {
        Asset<T> asset;
        Guarded([&] { asset = Require<T>(address); });
        return asset;
    }

    // A failure throws `DataError`.
    template <class T>
    static Asset<T> Require(const std::string& address)
    {
        Asset<T> asset;
        asset.m_Entry = RequireEntry(typeid(T), address, LoadObject<T>);
        return asset;
    }

    // Asynchronous loads complete on a later frame, in the order of the requests, unless their owner is gone by then.
    template <class T>
    static void LoadAsync(std::string address, Callback<Asset<T>> done)
    {
        Defer({done.GetOwner(), [address = std::move(address), done] { done(Load<T>(address)); }});
    }

    // For routines: `const Asset<Sprite> icon = co_await Assets::Loading<Sprite>(address);`
    template <class T>
    static Completion<Asset<T>> Loading(const std::string& address)
    {
        return Completion<Asset<T>>([&](Callback<Asset<T>> done) { LoadAsync<T>(address, std::move(done)); });
    }

    // Loads the files that have all the labels, leaving out those that fail.
    template <class T>
    static std::vector<Asset<T>> LoadLabelled(const std::vector<std::string>& labels,
                                              std::string_view extension = ".json")
    {
        std::vector<Asset<T>> assets;
        for (const ContentFile* file : ContentFiles::WithLabels(labels, extension)) {
            if (Asset<T> asset = Load<T>(file->Address))
                assets.push_back(std::move(asset));
        }
        return assets;
    }

    template <class T>
    static void LoadLabelledAsync(std::vector<std::string> labels, Callback<std::vector<Asset<T>>> done)
    {
        Defer({done.GetOwner(), [labels = std::move(labels), done] { done(LoadLabelled<T>(labels)); }});
    }

    // Queues any work as an asynchronous load.
    static void Defer(Callback<> work);
    static bool IsLoading();
    // For the frame loop.
    static void CompleteLoads();
    static void DropPendingLoads();

    // How many holds there are on loaded assets, for finding leaks.
    static size_t HoldCount();
    // How many assets are cached, whether anything holds them or not.
    static size_t CachedCount();
    // Frees the assets that nothing holds. Until then they stay cached.
    static void DropUnused();
    static void DropUnused(std::type_index type);

private:
    using Loader = std::shared_ptr<const void> (*)(const std::string& address);
    struct Cache;

    template <class T>
    static std::shared_ptr<const void> LoadObject(const std::string& address)
    {
        if constexpr (requires { T::LoadAsset(address); }) {
            return std::shared_ptr<const T>(T::LoadAsset(address));
        } else {
            const ContentFile& file = ContentFiles::Require(address, ".json");
            return FromJson<std::shared_ptr<T>>(file.ReadJson(), file.Name);
        }
    }

    static Cache& SharedCache();
    static std::shared_ptr<const AnyAsset::Entry> RequireEntry(std::type_index type, const std::string& address,
                                                               Loader load);
};

// The whole of a file, for formats that their users parse. Its address includes the extension.
struct TextAsset {
    std::string Text;

    static std::shared_ptr<TextAsset> LoadAsset(const std::string& address);
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, Reader& reader)
    {
        asset.Release();
        if (!reader.Expect(json.IsString() || json.IsNull(), "an address") || json.AsString().empty())
            return;
        try {
            asset = Assets::Require<T>(json.AsString());
        } catch (const DataError& error) {
            reader.Fail(error.what());
        }
    }
    static Json Write(const Asset<T>& asset, Writer&) { return asset.Address(); }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& reference, const Json& json, Reader& reader)
    {
        if (!reader.Expect(json.IsString() || json.IsNull(), "an address"))
            return;
        reference.Address = json.AsString();
        if (reader.Mode() == ReadMode::CheckedContent) {
            Asset<T> asset;
            Codec<Asset<T>>::Read(asset, json, reader);
        }
    }
    static Json Write(const AssetRef<T>& reference, Writer&) { return reference.Address; }
};

} // namespace Engine
