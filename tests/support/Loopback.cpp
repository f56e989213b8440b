/*
 * Makes a certificate with the openssl program, and steps frames against the real clock.
 */
#include "support/Loopback.h"

#include "support/ChildProcess.h"
#include "support/Frames.h"

#include <chrono>
#include <thread>

namespace Testing {

LoopbackCertificate::LoopbackCertificate()
{
    // Destroying a ChildProcess kills the program, so its output is read to the end first.
    ChildProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
                  "/CN=Loopback", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", KeyFile(), "-out", File()})
        .ReadToEnd();
}

bool StepUntilAnswered(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // A frame's step is game time; the pause gives the other thread real time to work in.
        std::this_thread::sleep_for(2ms);
        StepFrames();
    }
    return true;
}

} // namespace Testing
