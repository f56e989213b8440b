#pragma once

#include "engine/assets/Asset.h"
#include "framework/core/MessageComponent.h"

#include <vector>

namespace QuorvexFramework {

// Base of screens, panels and list items. It remembers the assets and message receivers that it took, so that closing
// it frees them in one call.
class QuorvexMonoBehavior : public Component {
public:
    void AddReleaseDependency(AnyAsset asset);

    ListenerId RegisterUIMessageReceiver(const std::string& messageKey, MessageReceiver receiver);
    void RemoveUIMessageReceiver(const std::string& messageKey, ListenerId receiver);
    static void SendUIMessage(const std::string& messageKey, const std::any& userData = {});

    // Leaves the scene object to the caller.
    void Release();

private:
    std::vector<AnyAsset> m_AsyncOperationHandles;
    std::vector<std::pair<std::string, ListenerId>> m_RegisteredUIMessageReceivers;
};

} // namespace QuorvexFramework
