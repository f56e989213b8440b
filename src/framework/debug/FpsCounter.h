#pragma once

namespace QuorvexFramework {

// Averages the frame rate over a fixed interval of real time.
class FpsCounter {
public:
    explicit FpsCounter(float updateInterval) { SetUpdateInterval(updateInterval); }

    float UpdateInterval() const { return m_UpdateInterval; }
    // Also resets the counter.
    void SetUpdateInterval(float seconds);

    float CurrentFps() const { return m_CurrentFps; }
    void Update(float realElapseSeconds);
    void Reset();

private:
    float m_UpdateInterval = 0;
    float m_CurrentFps = 0;
    int m_Frames = 0;
    float m_Accumulator = 0;
    float m_TimeLeft = 0;
};

} // namespace QuorvexFramework
