/*
 * Counts frames and real seconds, and turns them into a rate whenever the interval runs out.
 */
#include "framework/debug/FpsCounter.h"

#include "framework/core/Log.h"

namespace QuorvexFramework {

void FpsCounter::SetUpdateInterval(float seconds)
{
    if (seconds <= 0)
        return Log::Error("Update interval is invalid.");
    m_UpdateInterval = seconds;
    Reset();
}

void FpsCounter::Update(float realElapseSeconds)
{
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft > 0)
        return;
    m_CurrentFps = m_Accumulator > 0 ? static_cast<float>(m_Frames) / m_Accumulator : 0;
    m_Frames = 0;
    m_Accumulator = 0;
    // Adding carries the overshoot along: with -0.03 left and an interval of 0.5, the next one
    // lasts 0.47 seconds.
    m_TimeLeft += m_UpdateInterval;
}

void FpsCounter::Reset()
{
    m_CurrentFps = m_Accumulator = m_TimeLeft = 0;
    m_Frames = 0;
}

} // namespace QuorvexFramework
