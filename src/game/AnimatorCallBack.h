#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// Calls back whenever the animator on its object has played a state to the end.
class AnimatorCallBack : public Component {
public:
    FIELDS()

    void SetCallBack(Callback<> callback) { m_CallBack = std::move(callback); }
    void InvokeCallBack();

protected:
    void OnCreated() override;

private:
    Callback<> m_CallBack;
};

} // namespace Gloamrun
