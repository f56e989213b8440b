/*
 * Collects a run of numbered sprites once on loading, then picks one by the elapsed time on each
 * update.
 */
#include "engine/motion/Flipbook.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/SceneSprite.h"
#include "engine/scene/Binding.h"
#include "engine/widgets/Image.h"

namespace Engine {

REGISTER_TYPES(Flipbook);

void Flipbook::OnLoaded()
{
    const size_t slash = Frames.find('/');
    const Asset<Atlas> atlas = Assets::Require<Atlas>(Frames.substr(0, slash));
    m_Sprites = {Assets::Require<Sprite>(Frames + "_0")};
    // The size is also the next number to look for, so the run starts at 1 here and ends at the
    // first gap.
    while (Asset<Sprite> next = atlas->Find(fmt::format("{}_{}", Frames.substr(slash + 1), m_Sprites.size())))
        m_Sprites.push_back(std::move(next));
}

void Flipbook::OnEnabled()
{
    m_Seconds = 0;
    Show();
}

void Flipbook::OnUpdate()
{
    m_Seconds += Time::Delta();
    Show();
}

void Flipbook::Show() const
{
    // Without sprites, the modulo and the `size() - 1` below would go wrong.
    if (m_Sprites.empty())
        return;
    const auto turn = static_cast<size_t>(m_Seconds * FramesPerSecond);
    // At 10 frames per second, 0.65 seconds is turn 6. Of four sprites, a loop shows number 2,
    // otherwise number 3 stays.
    const Asset<Sprite>& frame = m_Sprites[Loop ? turn % m_Sprites.size() : std::min(turn, m_Sprites.size() - 1)];
    if (SceneSprite* sprite = Object().Get<SceneSprite>()) {
        sprite->Sprite = frame;
    } else if (Image* image = Object().Get<Image>()) {
        image->SetSprite(frame);
        image->SetNativeSize();
    }
}

} // namespace Engine
