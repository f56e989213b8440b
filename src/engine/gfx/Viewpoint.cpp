/*
 * Picks the live viewpoint among the enabled ones and moves the main camera to it in the camera
 * phase of the frame. Viewpoints enter and leave a shared list as they are enabled and disabled;
 * the rig compares the live one with the one it last showed and starts a glide when they differ.
 */
#include "engine/gfx/Viewpoint.h"

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Screen.h"
#include "engine/scene/Binding.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

REGISTER_TYPES(Viewpoint);

namespace {

// Within -1 to 1. The waves' frequencies have no common measure, so the shake does not repeat.
Vec2 Tremor()
{
    const auto wave = [](double radiansPerSecond) { return std::sin(Time::Now() * radiansPerSecond); };
    return Vec2(0.6 * wave(47.3) + 0.4 * wave(79.1), 0.6 * wave(58.7) + 0.4 * wave(35.9));
}

// Moves the main camera to the live viewpoint.
class CameraRig {
public:
    static CameraRig& Get()
    {
        // Never deleted, because the listener in the frame loop keeps a pointer to it.
        static CameraRig& rig = *new CameraRig;
        return rig;
    }

    std::vector<Viewpoint*> Enabled; // The latest first.

private:
    CameraRig()
    {
        FrameLoop::On(FramePhase::Camera).Add(Forever, [this] { Update(); });
    }

    void Update()
    {
        Viewpoint* live = Viewpoint::Live();
        if (!live)
            return;
        Camera& camera = Camera::Main();
        if (m_Shown != live) {
            m_BlendStart = camera;
            // The first viewpoint is shown at once, as there is nothing to glide from.
            m_Blend = m_Shown ? 0 : 1;
            m_Shown = live;
        }
        m_Blend = live->BlendSeconds > 0 ? Clamp01(m_Blend + Time::Delta() / live->BlendSeconds) : 1;

        const float remaining = 1 - glm::smoothstep(0.0f, 1.0f, m_Blend);
        const Vec2 shake = Tremor() * std::max(live->ShakeAmplitude, 0.0f);
        // The target is computed anew in each frame, so a glide also lands on something that
        // moves. With BlendSeconds at 0.5, 0.1 seconds bring m_Blend to 0.2, and about 0.9 of the
        // start remains.
        camera.Position = Lerp(live->Center(), m_BlendStart.Position, remaining) + shake;
        camera.Size = Lerp(live->Size, m_BlendStart.Size, remaining);
    }

    Handle<Viewpoint> m_Shown;
    Camera m_BlendStart;
    float m_Blend = 1;
};

} // namespace

Viewpoint* Viewpoint::Live()
{
    const std::vector<Viewpoint*>& enabled = CameraRig::Get().Enabled;
    // Of equals, max_element gives the first, which is the latest enabled.
    return enabled.empty() ? nullptr : *std::ranges::max_element(enabled, {}, &Viewpoint::Priority);
}

Vec2 Viewpoint::Center() const
{
    const Vec2 wanted = (Follow ? *Follow : Object()).Position();
    if (!Confiner || !IsConfinerEnabled)
        return wanted;
    // How far the centre may stray: a confiner 40 high with Size 10 leaves 20 - 10 = 10 up and
    // down, and one 16 high leaves 0.
    const Vec2 freedom = glm::max(Confiner->Size() / 2.0f - Vec2{Size * Screen::Aspect(), Size}, Vec2{});
    return glm::clamp(wanted, Confiner->Center() - freedom, Confiner->Center() + freedom);
}

void Viewpoint::OnEnabled()
{
    std::vector<Viewpoint*>& enabled = CameraRig::Get().Enabled;
    enabled.insert(enabled.begin(), this);
}

void Viewpoint::OnDisabled()
{
    std::erase(CameraRig::Get().Enabled, this);
}

} // namespace Engine
