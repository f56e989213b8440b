/*
 * Turns reward events into energy, currency drops and item pick-ups. Templates load
 * asynchronously, so the callbacks carry what they need, and a load that yields null shows
 * nothing. An item's path runs from OnItemRewardEvent through LayPickUp and the tap to PickUpItem,
 * which claims it last.
 */
#include "battle/core/RewardEvents.h"

#include "config/ConfigComponent.h"
#include "config/store/ItemDatabase.h"
#include "engine/scene/Template.h"
#include "framework/utility/Coroutine.h"
#include "game/Game.h"
#include "player/Item.h"
#include "player/UserData.h"
#include "render/scripts/CurrencyDrop.h"
#include "render/scripts/Props.h"
#include "story/Event.h"
#include "ui/core/ClickListener.h"

namespace Gloamrun {
namespace {

void ShowDrop(SceneObject& drop, const OnCurrencyDropEvent& event)
{
    drop.SetPosition(event.Translation);
    drop.Require<CurrencyDrop>().Create(event.CurrencyType, event.Count);
}

template <class Tapped>
void ShowPickUp(SceneObject& pickUp, Vec3 position, PickUpTap tap, Tapped tapped)
{
    pickUp.SetPosition(position);
    // Props mode demands the component; the other mode falls back to a click listener when the
    // template has none.
    Props* prop = tap == PickUpTap::Props ? &pickUp.Require<Props>() : pickUp.Get<Props>();
    if (!prop) {
        pickUp.GetOrAdd<ClickListener>().ClickCallback.Add(pickUp, std::move(tapped));
        return;
    }
    prop->OriginalPos = position;
    prop->OnCollected.Add(*prop, std::move(tapped));
}

} // namespace

void AddEnergy::Action() const
{
    UserData::Instance().AddCurrency(CurrencyType::Energy, Energy);
}

void OnCurrencyDropEvent::Action() const
{
    // Copies the event, which may be gone by the time the template arrives.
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
    // An unknown id lays nothing. Ownership is tested here, not again on the tap.
    if (!item || UserData::Instance().HasItem(Id))
        return;
    LayPickUp(*item, std::make_shared<Item>(Id, 1), Position);
}

void PickUpItem(const ItemConfig& config, std::shared_ptr<const Item> item)
{
    // The shared pointer in the callback keeps the item alive until the events are done.
    const auto claim = [item = std::move(item)] { UserData::Instance().ClaimItem(*item, nullptr); };
    Utility::Coroutine::Run(Event::RunEvent(config.OnPickUpEvents, {Forever, claim}));
}

void LayPickUp(const ItemConfig& config, std::shared_ptr<const Item> item, Vec3 position, PickUpTap tap)
{
    // Holds `config` by reference, so it has to outlive both the load and the tap, while `item` is
    // shared.
    const auto show = [&config, item = std::move(item), position, tap](SceneObject* pickUp) {
        if (pickUp)
            ShowPickUp(*pickUp, position, tap, [&config, item] { PickUpItem(config, item); });
    };
    InstantiateAsync(config.Prefab.Address, nullptr, {Forever, show});
}

} // namespace Gloamrun
