#pragma once

#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "framework/core/QuorvexFrameworkComponent.h"
#include "framework/debug/LogServer.h"
#include "game/Gloamrun.h"

#include <memory>

namespace Gloamrun {

class NetworkClock;

// The game's link to its servers and to the time of the network, which all daily rules go by.
class ServerComponent : public QuorvexFrameworkComponent, public LogServer {
public:
    ServerComponent();
    ~ServerComponent() override;

    std::string Url() const;
    std::string LogUrl() const;

    // Each calls a function of the game server. online/ServerRecords.h has the records of the answers.
    PendingRequest Post(const std::string& func, HttpForm args) const;
    PendingRequest Get(const std::string& func) const;
    // Nothing waits for the answer.
    void UploadData(const std::string& text) const;
    void ValidateStr(const std::string& value) const;
    Routine UploadLog(HttpForm form, Callback<> uploadSuccess, Callback<> uploadFailed = {}) override;

    bool HasSynchronizeWebTime() const;
    // The earliest date while it is not known.
    DateTime NetworkTime() const;
    // The device's time while the network's is not known.
    DateTime UnTrustNow() const;
    // Takes the network's local time at this moment.
    void Synchronize(DateTime networkTime);

    void Launcher() override;

protected:
    void OnCreated() override;
    void OnFocus(bool hasFocus) override;

private:
    void FetchTime();

    std::unique_ptr<NetworkClock> m_Clock;
};

} // namespace Gloamrun
