#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/data/Json.h"
#include "game/Gloamrun.h"

namespace Gloamrun {

// The parameters of each event, spelled as the analytics services know them.
NAMED_ENUM(ginitPara, initid, initname, initresult, initerror, network, updatepkgid, updatepkgsize);
NAMED_ENUM(gloginPara, username, joinguild, guildid, logintype);
NAMED_ENUM(gguidePara, guideid, guidedesc);
NAMED_ENUM(gmoneyflowPara, moneytype, moneyid, moneyname, addorreduce, mchange, moneyleft, reason, subreason);
NAMED_ENUM(gbuttonshowPara, ad_type, ad_position, ad_position_type, rit_id);
NAMED_ENUM(gbuttonclickPara, ad_type, ad_position, ad_position_type, rit_id);
NAMED_ENUM(gshowPara, ad_type, ad_position, ad_position_type, rit_id, rit_scene, rit_scene_describe);
NAMED_ENUM(gshowendPara, ad_type, ad_position, ad_position_type, rit_id, result);
NAMED_ENUM(scenemapPara, scenetype, sceneid, subsceneid, sceneresult, scenepoint, score, star, costtime, goal,
           leftgoal);
NAMED_ENUM(bufflevelPara, scenetype, sceneid, subsceneid, bufftype, buffid, buffname, uptype, bef, af, befscenepoint,
           afscenepoint, reason, subreason);
NAMED_ENUM(otherlevelPara, scenetype, sceneid, subsceneid, othertype, otherid, othername, uptype, bef, af,
           befscenepoint, afscenepoint, reason, subreason);
NAMED_ENUM(gtaskPara, tasktype, taskid, taskname, taskdesc, taskresult);
NAMED_ENUM(gunlockPara, unlocktype, unlockid, unlockname);
NAMED_ENUM(guibuttonclickPara, buttontype, buttonid, buttonidremarks, buttonname, buttonresult);

// Reports to the publisher's log and to the general analytics service. Nothing here waits or fails.
//     using enum gguidePara;
//     Analytics::EventGameGuide({{guideid, 3}, {guidedesc, name}});
namespace Analytics {

inline constexpr const char* ShowResultSuccess = "成功";
inline constexpr const char* ShowResultFailed = "失败";

template <NamedEnum Name>
struct Parameter {
    Name Key;
    Json Value;
};

template <NamedEnum Name>
using Parameters = std::vector<Parameter<Name>>;

// An event that names a parameter twice is dropped.
void Event(const std::string& key, const Json::Object& parameters);

void EventGameInit(const Parameters<ginitPara>& parameters);
void EventGameLogin(const Parameters<gloginPara>& parameters);
void EventGameGuide(const Parameters<gguidePara>& parameters);
void EventGameMoneyFlow(const Parameters<gmoneyflowPara>& parameters);
void EventGameButtonShow(const Parameters<gbuttonshowPara>& parameters);
void EventGameButtonClick(const Parameters<gbuttonclickPara>& parameters);
void EventGameShow(const Parameters<gshowPara>& parameters);
void EventGameShowEnd(const Parameters<gshowendPara>& parameters);
void EventSceneMap(const Parameters<scenemapPara>& parameters);
void EventBuffLevelUp(const Parameters<bufflevelPara>& parameters);
void EventOtherLevelUp(const Parameters<otherlevelPara>& parameters);
void EventGameTask(const Parameters<gtaskPara>& parameters);
void EventGameUnlock(const Parameters<gunlockPara>& parameters);
void EventGameUIButtonClick(const Parameters<guibuttonclickPara>& parameters);

// The four events of a rewarded-video offer, in the order in which they are sent.
struct AdOffer {
    std::string Position;
    // "货币", "养成" or "资源".
    std::string PositionType;

    void ButtonShown() const;
    void ButtonClicked() const;
    void VideoShown() const;
    void VideoEnded(bool wasWatched) const;
};

} // namespace Analytics
} // namespace Gloamrun
