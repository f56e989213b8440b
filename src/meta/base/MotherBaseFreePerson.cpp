/*
 * Places a resident in the base and plays a chat when it is tapped. Init decides whether a chat is
 * offered; a tap withdraws the offer and moves the camera, and StartChat then picks one of the
 * remaining chats at random and loads it. The resident's record is looked up in UserData by unit
 * id at each use, and it is there that a chat is marked as had.
 */
#include "meta/base/MotherBaseFreePerson.h"

#include "config/ConfigComponent.h"
#include "config/Constant.h"
#include "config/base/MotherBaseFreePersonChatDatabase.h"
#include "config/units/UnitDatabase.h"
#include "engine/assets/Assets.h"
#include "engine/core/Lists.h"
#include "engine/gfx/SceneSprite.h"
#include "framework/core/Log.h"
#include "framework/utility/Random.h"
#include "meta/base/MotherBaseBuilding.h"
#include "meta/base/MotherBaseController.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/HUDComponent.h"

namespace Gloamrun {

REGISTER_TYPES(MotherBaseFreePerson);

namespace {

constexpr float ChatCameraSize = 7.5f;

} // namespace

// The id must be a key of the dictionary, as it is when RefreshMotherBaseFreePerson passes it to
// Init.
MotherBaseFreePersonData& MotherBaseFreePerson::Data() const
{
    return *UserData::Instance().MotherBaseFreePersonChatDic.Find(m_UnitId);
}

void MotherBaseFreePerson::Init(int unitId)
{
    m_UnitId = unitId;
    const MotherBaseFreePersonData& data = Data();
    Object().SetLocalPosition(Vec3{data.Position.x, data.Position.y, data.Position.y * Constant::YRatio});
    // The chance is drawn once per Init. A resident that has chatted, or has no chats left, offers
    // none whatever the draw.
    SetCanClick(Utility::Random::Probability(double{data.ChatProbability}) && !data.HasChatting && !data.Guids.empty());
    if (const UnitDataConfig* unit = Game::Config->Get<UnitDatabase>()->FindUnit(unitId))
        Object().At("Figure").Require<SceneSprite>().Sprite = unit->Sprite;
}

void MotherBaseFreePerson::SetCanClick(bool canClick)
{
    m_IsCanClick = canClick;
    CanChatTip->SetActive(canClick);
}

void MotherBaseFreePerson::OnPointerClick(PointerEvent&)
{
    Log::Debug("正在被点击{}", m_IsCanClick ? "True" : "False");
    // While a call rings or a building counts down, the base answers no tap: the end of either unlocks the HUD, which
    // would leave a chat begun meanwhile playing with the HUD open. The resident keeps the offer for later.
    if (!m_IsCanClick || !MotherBaseBuilding::CanClick)
        return;
    // Withdrawn before the glide, so that a second tap on the way does not start another chat.
    SetCanClick(false);
    MotherBaseController::Focus(Object(), ChatCameraSize).OnEnd(this, &MotherBaseFreePerson::StartChat);
}

void MotherBaseFreePerson::StartChat()
{
    const std::vector<std::string>& guids = Data().Guids;
    if (guids.empty())
        return;
    // A copy, because the chat loads later and RemoveFirst then changes the list that this came
    // from.
    const std::string guid = guids[Utility::Random::GetRandom(static_cast<int>(guids.size()))];
    const AssetRef<Template>* chat = Game::Config->Get<MotherBaseFreePersonChatDatabase>()->FindGameObject(guid);
    if (!chat)
        return;
    const auto play = [this, guid](Asset<Template> flowchart) {
        // The record changes only once the chat has loaded and started. After a failed load the
        // guid stays in the list and can be picked another time.
        if (!flowchart)
            return;
        Game::HUD->StartFlowchart(flowchart);
        Data().HasChatting = true;
        RemoveFirst(Data().Guids, guid);
    };
    Assets::LoadAsync<Template>(chat->Address, {this, play});
}

} // namespace Gloamrun
