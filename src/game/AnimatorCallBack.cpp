#include "game/AnimatorCallBack.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Binding.h"

namespace Gloamrun {

REGISTER_TYPES(AnimatorCallBack);

void AnimatorCallBack::InvokeCallBack()
{
    // A copy, because the callback may set another.
    const Callback<> callback = m_CallBack;
    callback();
}

void AnimatorCallBack::OnCreated()
{
    Object().Require<Animator>().StateEnded.Add(this, [this] { InvokeCallBack(); });
}

} // namespace Gloamrun
