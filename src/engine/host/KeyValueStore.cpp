#include "engine/host/KeyValueStore.h"

#include "engine/core/Files.h"
#include "engine/core/Journal.h"
#include "engine/host/DataFolder.h"
#include "engine/scene/FrameLoop.h"

#include <optional>

namespace Engine {
namespace {

constexpr int Indent = 2;

std::optional<KeyValueStore> s_Shared;

void CloseShared()
{
    if (s_Shared)
        s_Shared->Flush();
    s_Shared.reset();
}

} // namespace

KeyValueStore& KeyValueStore::Shared()
{
    [[maybe_unused]] static const ListenerId closing = FrameLoop::OnShutDown().Add(Forever, CloseShared);
    return s_Shared ? *s_Shared : s_Shared.emplace(DataFolder::Path() / "Settings.json");
}

KeyValueStore::KeyValueStore(std::filesystem::path file, OnDamage onDamage, ShapeCheck check) : m_File(std::move(file))
{
    const auto leaveUnread = [this](const std::exception& error) {
        m_IsUnread = true;
        Journal::Error("The store cannot be read, so the defaults are used. It is left as it is. {}", error.what());
    };
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::status(m_File, unknown).type();
    // A folder that cannot be examined is not mistaken for one without the file.
    if (type != std::filesystem::file_type::not_found && Files::IsReadFailure(unknown)) {
        leaveUnread(std::filesystem::filesystem_error("cannot examine", m_File, unknown));
        return;
    }
    if (type == std::filesystem::file_type::not_found) {
        m_WasMissing = true;
        return;
    }
    // Whatever it is, it is nobody's store, and a write would only fail.
    if (type != std::filesystem::file_type::regular) {
        m_IsUnread = m_IsNoFile = true;
        return;
    }
    try {
        Json values = Json::Parse(Files::Read(m_File), m_File.string());
        if (!values.IsObject())
            throw DataError(m_File.string() + ": expected an object");
        if (check)
            check(values);
        m_Values = std::move(values);
    } catch (const std::exception& error) {
        // Only what was read and found wanting is damage.
        if (Files::IsReadFailure(error)) {
            leaveUnread(error);
            return;
        }
        // It may hold the only copy of a guest's account id, so no later damage may replace it.
        m_WasDamaged = true;
        m_DamageToSetAside = error.what();
        if (onDamage == OnDamage::SetAside && !SetAsideDamage(false).empty())
            m_DamageToSetAside.clear();
    }
}

std::filesystem::path KeyValueStore::SetAsideDamage(bool keepsCopy)
{
    std::filesystem::path keptAs;
    try {
        keptAs = keepsCopy ? Files::KeepCopy(m_File) : Files::SetAside(m_File);
        Journal::Error("The store is damaged, so the defaults are used. {} It is kept as {}.", m_DamageToSetAside,
                       keptAs.string());
    } catch (const std::filesystem::filesystem_error& failure) {
        Journal::Error("The store is damaged, so the defaults are used. {} {}", m_DamageToSetAside, failure.what());
    }
    return keptAs;
}

void KeyValueStore::Set(std::string_view key, Json value)
{
    m_Values.Set(key, std::move(value));
    m_HasChanges = true;
}

void KeyValueStore::Remove(std::string_view key)
{
    m_Values.Take(key);
    m_HasChanges = true;
}

void KeyValueStore::Clear()
{
    m_Values = Json::Object{};
    m_HasChanges = true;
}

bool KeyValueStore::Flush()
{
    if (m_IsUnread && m_HasChanges) {
        if (m_IsNoFile)
            Journal::Error("{} is no file, so the store is not written there.", m_File.string());
        else
            Journal::Error("{} could not be read, so it is not written over.", m_File.string());
        return false;
    }
    // The copy comes first, so that the damaged file or the new one is there whatever the moment of a kill.
    std::filesystem::path keptAs;
    if (m_HasChanges && !m_DamageToSetAside.empty() && (keptAs = SetAsideDamage(true)).empty())
        return false;
    Guarded([this] {
        if (m_HasChanges)
            Files::WriteAtomically(m_File, m_Values.ToText(Indent));
        m_HasChanges = false;
    });
    if (!keptAs.empty()) {
        // A failed write left the damaged file in its place, and the next try keeps it again.
        std::error_code ignored;
        if (m_HasChanges)
            std::filesystem::remove(keptAs, ignored);
        else
            m_DamageToSetAside.clear();
    }
    return !m_HasChanges;
}

} // namespace Engine
