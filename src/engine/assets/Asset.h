#pragma once

#include <memory>
#include <string>

namespace Engine {

// A hold on a loaded asset of any type. Dropping or releasing the last hold lets the asset go.
class AnyAsset {
public:
    // Empty for a null asset and for one that was made in code.
    const std::string& Address() const;

    // Releasing twice is harmless.
    void Release() { m_Entry.reset(); }

    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const AnyAsset&) const = default;

protected:
    friend class Assets;

    struct Entry {
        std::string Address;
        std::shared_ptr<const void> Object;
    };

    const void* Object() const { return m_Entry ? m_Entry->Object.get() : nullptr; }
    const void* RequiredObject() const;

    std::shared_ptr<const Entry> m_Entry;
};

// A loaded, read-only asset, or null. As a field it is an address in the data and is loaded with its record.
template <class T>
class Asset : public AnyAsset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}

    // Wraps something that was made in code.
    explicit Asset(std::shared_ptr<const T> object)
    {
        if (object)
            m_Entry = std::make_shared<Entry>(Entry{{}, std::move(object)});
    }

    const T* Get() const { return static_cast<const T*>(Object()); }
    // Following a null asset throws.
    const T* operator->() const { return static_cast<const T*>(RequiredObject()); }
    const T& operator*() const { return *operator->(); }
};

// The address of an asset that is loaded only when it is needed. The content check makes sure that it exists.
template <class T>
struct AssetRef {
    std::string Address;

    explicit operator bool() const { return !Address.empty(); }
    bool operator==(const AssetRef&) const = default;
};

} // namespace Engine
