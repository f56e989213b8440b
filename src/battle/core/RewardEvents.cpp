#include "battle/core/RewardEvents.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "engine/scene/Template.h"
#include "framework/utility/Coroutine.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "render/scripts/CurrencyDrop.h"
#include "render/scripts/Props.h"
#include "story/Event.h"

namespace Gloamrun {
namespace {

void ShowDrop(SceneObject& drop, const OnCurrencyDropEvent& event)
{
    drop.SetPosition(event.Translation);
    drop.Require<CurrencyDrop>().Create(event.CurrencyType, event.Count);
}

void PickUp(const ItemConfig& item)
{
    const auto claim = [id = item.Id] { UserData::Instance().ClaimItem(Item(id, 1), nullptr); };
    Utility::Coroutine::Run(Event::RunEvent(item.OnPickUpEvents, {Forever, claim}));
}

void ShowPickUp(SceneObject& pickUp, const ItemConfig& item, Vec3 position)
{
    pickUp.SetPosition(position);
    Props& prop = pickUp.Require<Props>();
    prop.OriginalPos = position;
    prop.OnCollected.Add(prop, [&item] { PickUp(item); });
}

} // namespace

void AddEnergy::Action() const
{
    UserData::Instance().AddCurrency(CurrencyType::Energy, Energy);
}

void OnCurrencyDropEvent::Action() const
{
    InstantiateAsync("Props/CurrencyDrop", nullptr, {Forever, [event = *this](SceneObject* drop) {
                                                         if (drop)
                                                             ShowDrop(*drop, event);
                                                     }});
    if (CurrencyType == CurrencyType::Stardust)
        UserData::Instance().AnalyzeData.EventKey("StardustStarDustDrop", 1);
}

void OnItemRewardEvent::Action() const
{
    const ItemConfig* item = Game::Config->Get<ItemDatabase>()->FindItemConfig(Id);
    if (!item || UserData::Instance().HasItem(Id))
        return;
    const auto show = [item, position = Position](SceneObject* pickUp) {
        if (pickUp)
            ShowPickUp(*pickUp, *item, position);
    };
    InstantiateAsync(item->Prefab.Address, nullptr, {Forever, show});
}

} // namespace Gloamrun
