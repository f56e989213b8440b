#pragma once

#include "engine/core/Signal.h"
#include "framework/core/QuorvexFrameworkComponent.h"

#include <any>
#include <map>
#include <string>

namespace QuorvexFramework {

using MessageReceiver = Callback<const std::any&>;

// The keys in use, with what each message carries.
namespace MessageKey {
inline constexpr char ChangeLanguage[] = "ChangeLanguage"; // The new `Language`.
inline constexpr char UpdateDiamond[] = "UpdateDiamond";   // The player's diamonds, a double.
inline constexpr char RefreshTeam[] = "RefreshTeam";       // Nothing.
inline constexpr char OnPurchase[] = "OnPurchase";         // The product id, a std::string.
} // namespace MessageKey

// The message bus, through which screens hear of changes without knowing who makes them.
class MessageComponent : public QuorvexFrameworkComponent {
public:
    ListenerId RegisterUIMessageReceiver(const std::string& messageKey, MessageReceiver receiver);
    void RemoveUIMessageReceiver(const std::string& messageKey, ListenerId receiver);

    // Calls at once, in order, the receivers that are registered when it begins. An exception from one reaches the
    // sender.
    void SendUIMessage(const std::string& messageKey, const std::any& userData = {}) const;

private:
    std::map<std::string, Signal<const std::any&>> m_MessageReceivers;
};

} // namespace QuorvexFramework
