#pragma once

namespace Engine {

// The feel of scrolling along one axis: a position between 0 and a limit that follows a finger, resists beyond the
// ends, glides on when let go and springs back. In canvas units.
class ScrollMotion {
public:
    float Position = 0;
    float Velocity = 0;

    bool IsHeld() const { return m_IsHeld; }
    void Grab(float limit);
    // `moved` is the finger's whole way since `Grab`.
    void Pull(float moved, float limit);
    void Release() { m_IsHeld = false; }

    void Step(float seconds, float limit);
    // Eases towards a target in place of gliding; true once it is there.
    bool StepTowards(float target, float seconds);

private:
    bool m_IsHeld = false;
    float m_GrabbedAt = 0;
    float m_PositionBefore = 0;
};

} // namespace Engine
