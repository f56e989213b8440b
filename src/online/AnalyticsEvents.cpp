/*
 * Turns typed event parameters into named JSON and reports them to two receivers. The EventGame
 * functions and their siblings each pick an event key and hand over to Send, which names the
 * parameters and calls Event. AdOffer builds its parameters with Describe and goes the same way.
 * Reporting does not let a standard exception from either receiver reach the caller.
 */
#include "online/AnalyticsEvents.h"

#include "online/PluginHost.h"
#include "online/TandrelSdk.h"

namespace Gloamrun::Analytics {
namespace {

constexpr const char* RewardedVideo = "激励视频";

template <class Name>
void Send(const char* key, const Parameters<Name>& parameters)
{
    Json::Object named;
    // The enumerator's own name becomes the key in the report, so renaming an enumerator changes
    // what is sent.
    for (const auto& [name, value] : parameters)
        named.push_back({EnumName(name), value});
    Event(key, named);
}

// What all four events of an offer begin with, and then `more`.
template <class Name>
Parameters<Name> Describe(const AdOffer& offer, const Parameters<Name>& more = {})
{
    // Each enum used here must have these four enumerators, or the call does not compile.
    Parameters<Name> parameters{{Name::ad_type, RewardedVideo},
                                {Name::ad_position, offer.Position},
                                {Name::ad_position_type, offer.PositionType},
                                {Name::rit_id, ""}};
    // The additions must not repeat one of the four names above, because Event drops a report with
    // a repeated name.
    parameters.insert(parameters.end(), more.begin(), more.end());
    return parameters;
}

} // namespace

void Event(const std::string& key, const Json::Object& parameters)
{
    // Starts as an object, so an event without parameters still sends an object.
    Json map = Json::Object{};
    for (const auto& [name, value] : parameters) {
        // A repeated name gives up the whole event before either receiver is called, not just the
        // second value.
        if (map.Find(name))
            return;
        map.Set(name, value);
    }
    try {
        constexpr int count = 1;
        constexpr int sum = 0;
        // This receiver takes the parameters as JSON text, the plugin below as a JSON value. If
        // this call throws, the plugin call is skipped as well.
        Tandrel::Sdk::Instance().Analytics().Event(key, map.ToText());
        PluginHost::Instance().Call(PluginHost::Analytics, "recordEvent", {key, map, count, sum});
    } catch (const std::exception&) {
        // A lost report is no concern of the player's.
    }
}

void EventGameInit(const Parameters<ginitPara>& parameters)
{
    Send("tandrel_game_init", parameters);
}

void EventGameLogin(const Parameters<gloginPara>& parameters)
{
    Send("tandrel_game_login", parameters);
}

void EventGameGuide(const Parameters<gguidePara>& parameters)
{
    Send("tandrel_game_guide", parameters);
}

void EventGameMoneyFlow(const Parameters<gmoneyflowPara>& parameters)
{
    Send("tandrel_game_moneyflow", parameters);
}

void EventGameButtonShow(const Parameters<gbuttonshowPara>& parameters)
{
    Send("tandrel_game_button_show", parameters);
}

void EventGameButtonClick(const Parameters<gbuttonclickPara>& parameters)
{
    Send("tandrel_game_button_click", parameters);
}

void EventGameShow(const Parameters<gshowPara>& parameters)
{
    Send("tandrel_game_show", parameters);
}

void EventGameShowEnd(const Parameters<gshowendPara>& parameters)
{
    Send("tandrel_game_show_end", parameters);
}

void EventSceneMap(const Parameters<scenemapPara>& parameters)
{
    Send("tandrel_game_scenemap", parameters);
}

void EventBuffLevelUp(const Parameters<bufflevelPara>& parameters)
{
    Send("tandrel_game_bufflevelup", parameters);
}

void EventOtherLevelUp(const Parameters<otherlevelPara>& parameters)
{
    Send("tandrel_game_otherlevelup", parameters);
}

void EventGameTask(const Parameters<gtaskPara>& parameters)
{
    Send("tandrel_game_task", parameters);
}

void EventGameUnlock(const Parameters<gunlockPara>& parameters)
{
    Send("tandrel_game_unlock", parameters);
}

void EventGameUIButtonClick(const Parameters<guibuttonclickPara>& parameters)
{
    Send("tandrel_game_buttonclick", parameters);
}

void AdOffer::ButtonShown() const
{
    EventGameButtonShow(Describe<gbuttonshowPara>(*this));
}

void AdOffer::ButtonClicked() const
{
    EventGameButtonClick(Describe<gbuttonclickPara>(*this));
}

void AdOffer::VideoShown() const
{
    // Six parameters go out here: the four common ones and these two.
    EventGameShow(Describe<gshowPara>(*this, {{gshowPara::rit_scene, ""}, {gshowPara::rit_scene_describe, ""}}));
}

void AdOffer::VideoEnded(bool wasWatched) const
{
    // The outcome is sent as one of two fixed result values, so an unwatched video is reported
    // too, with ShowResultFailed.
    const char* result = wasWatched ? ShowResultSuccess : ShowResultFailed;
    EventGameShowEnd(Describe<gshowendPara>(*this, {{gshowendPara::result, result}}));
}

} // namespace Gloamrun::Analytics
