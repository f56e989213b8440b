/*
 * Keeps accounts in an ordered map from name to details, in the one instance that Load installs. A
 * name is registered once: AddAccount refuses a second entry, and the lookup answers with a
 * pointer into the map, not a copy.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/data/FieldList.h"
#include "framework/core/Singleton.h"
#include "game/Gloamrun.h"

#include <stdexcept>
#include <string>

namespace Gloamrun {

struct AccountDetailInfo {
    std::string Guid;
    FIELDS(Guid)
};

// A register of accounts by name.
class Account : public Singleton<Account> {
public:
    // Null changes nothing.
    static void Load(std::shared_ptr<Account> account) { Install(std::move(account)); }

    bool ContainAccount(const std::string& account) const { return m_Values.Contains(account); }
    // Null for an unknown one.
    const AccountDetailInfo* TryGetAccountInfo(const std::string& account) const { return m_Values.Find(account); }

    void AddAccount(const std::string& account, AccountDetailInfo info)
    {
        // Checked first, because the indexed assignment below would silently replace the details
        // kept under that name.
        if (ContainAccount(account))
            throw std::invalid_argument("The account is already registered.");
        m_Values[account] = std::move(info);
    }

    FIELDS(m_Values)

private:
    OrderedMap<std::string, AccountDetailInfo> m_Values;
};

} // namespace Gloamrun
