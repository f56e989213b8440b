#pragma once

#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "game/Gloamrun.h"

namespace Engine {
class SceneSprite;
class WorldText;
} // namespace Engine

namespace Gloamrun {

// A line of speech that follows a unit for a while, once the loading cover is out of the way.
class ChatTextItem : public Component {
public:
    Entity Parent;
    float Lifetime = 0; // Battle seconds.
    Handle<SceneSprite> Bubble;
    Handle<WorldText> Chat;
    float ChatLength = 0;
    FIELDS(Lifetime, Bubble, Chat, ChatLength)

    void Init(Entity parent, std::string content);

protected:
    void OnUpdate() override;

private:
    // False when the unit is gone.
    bool FollowParent();
    // False while it must wait unseen.
    bool ShowWhenFree() const;
};

} // namespace Gloamrun
