#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpMessage.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// Where feedback is uploaded. The debug service uses whichever component of the scene implements this.
class LogServer {
public:
    // A failure is logged, and only `uploadFailed` hears of it.
    virtual Routine UploadLog(HttpForm form, Callback<> uploadSuccess, Callback<> uploadFailed = {}) = 0;

protected:
    ~LogServer() = default;
};

} // namespace QuorvexFramework
