/*
 * Runs a countdown in place of a video and reports its course to the listener: Play hands it over,
 * OnUpdate advances the time, and End reports the close, after the reward if time ran out.
 */
#include "online/local/VideoCard.h"

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "framework/localization/Localize.h"

namespace Gloamrun {

REGISTER_TYPES(VideoCard);

void VideoCard::Play(Tandrel::AdListener listener)
{
    SceneObject* card = Instantiate("Online/VideoCard");
    if (!card)
        return listener.OnShowError();
    card->Require<VideoCard>().m_Listener = listener;
    listener.OnWillShow();
}

void VideoCard::OnCreated()
{
    Close->OnClick.Add(this, [this] { End(false); });
    ShowProgress();
}

void VideoCard::OnUpdate()
{
    // Capping the sum makes the comparison below exact: 4.99 plus 0.03 gives 5, not 5.02.
    m_Elapsed = std::min(m_Elapsed + Time::RealDelta(), Duration);
    ShowProgress();
    if (m_Elapsed == Duration)
        End(true);
}

void VideoCard::ShowProgress() const
{
    Progress->SetFill(m_Elapsed / Duration);
    // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when the time is over.
    Countdown->SetText(Localize("[VideoCard.Countdown]", static_cast<int>(std::ceil(Duration - m_Elapsed))));
}

void VideoCard::End(bool wasWatched)
{
    Object().Destroy();
    const Tandrel::AdListener listener = std::exchange(m_Listener, {});
    // The close must be reported whatever the reward's handler does, or no other video could be shown.
    if (wasWatched)
        Guarded(listener.OnCompleted);
    listener.OnClose();
}

} // namespace Gloamrun
