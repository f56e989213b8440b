#pragma once

#include "engine/core/Callback.h"
#include "game/Gloamrun.h"

#include <filesystem>

namespace Gloamrun {

enum class StandIn {
    GameServer,
    CloudSave,
    GiftCodes,
    Time,
    SdkStart,
    Account,
    AgeLimit,
    Payment,
    AdLoad,
    AdShow,
    Count
};

// `Fail` is a service that cannot be reached, `Stall` one that stays silent, and `Refuse` one that answers no.
enum class Fault { None, Fail, Stall, Refuse };

// What the stand-ins for the outside services share.
namespace StandIns {

// For tests. It holds for requests from now on.
void SetFault(StandIn service, Fault fault);
Fault FaultOf(StandIn service);

// On the next frame calls `success`, or `failure` while the service fails or refuses, or neither while it stalls.
void Answer(StandIn service, Callback<> success, Callback<> failure = {});

// What a failure of the SDK's stand-in reports.
inline constexpr int FailureCode = -1;
inline constexpr const char* FailureText = "The service is not available";
inline constexpr int CancelledCode = -2;
inline constexpr const char* CancelledText = "Cancelled by the player";

// Where they keep their state.
std::filesystem::path Folder();

} // namespace StandIns

} // namespace Gloamrun
