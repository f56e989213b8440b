#pragma once

#include <cstdint>

namespace Engine {

// The two clocks of the frame loop, in seconds: real time, and engine time, which is real time scaled and with
// stalls cut short. Both stand still within a frame. The battle keeps a third clock of its own.
class Time {
public:
    static constexpr int TargetFrameRate = 30;
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestStep = 0.1f;

    static float Delta() { return s_Delta; }
    static double Now() { return s_Now; }
    static float RealDelta() { return s_RealDelta; }
    static double RealNow() { return s_RealNow; }
    static int64_t FrameCount() { return s_FrameCount; }

    static float Scale() { return s_Scale; }
    static void SetScale(float scale) { s_Scale = scale < 0 ? 0 : scale; }

private:
    friend class FrameLoop;

    inline static float s_Delta = 0;
    inline static double s_Now = 0;
    inline static float s_RealDelta = 0;
    inline static double s_RealNow = 0;
    inline static int64_t s_FrameCount = 0;
    inline static float s_Scale = 1;
};

} // namespace Engine
