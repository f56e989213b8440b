/*
 * Turns four kinds of player event into banners at the top of the HUD. The listeners are attached
 * at program start; each one makes the fitting tip, fills it and hands it to the HUD's top-tip
 * queue. From there RunFlowchart drives the tip through its showing and disposes it. OnInit does
 * the reporting and Refresh only the drawing, because Refresh runs again when the tip's turn
 * comes.
 */
#include "ui/dialogs/TopTips.h"

#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/phone/AchievementDatabase.h"
#include "config/phone/QuestDatabase.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Rect.h"
#include "game/ResourceComponent.h"
#include "online/AnalyticsEvents.h"
#include "player/PlayerEvents.h"
#include "player/progress/AchievementBase.h"
#include "player/progress/PictorialBook.h"
#include "player/progress/Quest.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"
#include "ui/hud/TopTip.h"

#include <stdexcept>

namespace Gloamrun {

REGISTER_TYPES(AchievementTip, DailyQuestTip, PictorialBookTip, PictorialBookCollectionTip);

namespace {

constexpr float ShowSeconds = 1;
constexpr float HideSeconds = 1.5f;
// Counted from the start of the slide, as Show does not wait for its tween: of these 2.5 seconds
// the banner moves for 1 and stands for 1.5. With GoneSeconds a tip takes 3.5 seconds in all.
constexpr double StaySeconds = 2.5;
constexpr double GoneSeconds = 1;

// The result is a constant 1, because a tip is made only for something already accomplished.
void ReportTask(const std::string& type, const std::string& id, const std::string& name, const std::string& desc)
{
    using enum gtaskPara;
    Analytics::EventGameTask({{tasktype, type}, {taskid, id}, {taskname, name}, {taskdesc, desc}, {taskresult, 1}});
}

// Makes the tip under the HUD's top-tip column and queues it. Without a HUD there is nobody to tell.
template <class Tip, class Value>
void Queue(const char* address, Value value)
{
    // Returning here also means that no analytics event is sent, since the tip's OnInit is what
    // reports it.
    Main* hud = Game::MainHUD();
    if (!hud || !hud->TopTip)
        return;
    Tip& tip = Make<Tip>(Assets::Require<Template>(address), hud->TopTip->Object());
    tip.Init(std::move(value));
    hud->TopTip->AddUIObjectBase(tip);
}

// The completing records raise these whether or not a HUD listens.
const bool s_IsListening = [] {
    // The bool exists only to run this lambda once during static initialization. The listeners
    // belong to no object and stay for the whole run, so each event looks the HUD up afresh in
    // Queue.
    PlayerEvents::QuestCompleted.Add(Forever, [](std::shared_ptr<QuestBase> quest) {
        Queue<DailyQuestTip>("Item/DailyQuestTip", std::move(quest));
    });
    PlayerEvents::AchievementCompleted.Add(Forever, [](std::shared_ptr<AchievementBase> achievement) {
        Queue<AchievementTip>("Item/AchievementTip", std::move(achievement));
    });
    PlayerEvents::BookEntryFound.Add(
        Forever, [](PictorialBookType type, std::shared_ptr<PictorialBookBasicItem> entry) {
            // A tip holds a single value, so the book's type and the entry travel together in one
            // struct. The shared pointer keeps the entry alive while the tip waits in the queue.
            Queue<PictorialBookTip>("Item/PictorialBookTip", PictorialBookTipData{type, std::move(entry)});
        });
    PlayerEvents::BookSetCompleted.Add(
        Forever, [](PictorialBookType type, std::shared_ptr<PictorialBookBaseCollection> set) {
            Queue<PictorialBookCollectionTip>("Item/PictorialBookCollectionTip",
                                              PictorialBookCollectionTipData{type, std::move(set)});
        });
    return true;
}();

} // namespace

template <class T>
void TopTipObject<T>::Show()
{
    Tweens::MoveAnchored(this->Object(), ShownAt, ShowSeconds);
    PlayUISound(AudioEnum::UISound_AchievementTip);
}

template <class T>
void TopTipObject<T>::Hide()
{
    Tweens::MoveAnchored(this->Object(), HiddenAt, HideSeconds);
}

template <class T>
Routine TopTipObject<T>::RunFlowchart()
{
    // Written again as it comes out: the language may have changed while it waited its turn.
    this->Refresh();
    Show();
    co_await Seconds(StaySeconds);
    Hide();
    co_await Seconds(GoneSeconds);
    this->Dispose();
}

// The member bodies stand in this source file, so each value type needs its instantiation here; a
// tip with a new value type would otherwise fail to link.
template class TopTipObject<std::shared_ptr<AchievementBase>>;
template class TopTipObject<std::shared_ptr<QuestBase>>;
template class TopTipObject<PictorialBookTipData>;
template class TopTipObject<PictorialBookCollectionTipData>;

namespace {

// What differs between the kinds of achievement. Config is null when the database does not know
// the guid; Category goes to analytics as it stands, while Key is looked up for the player's
// language.
struct AchievementWording {
    const AchievementConfigBase* Config = nullptr;
    const char* Category = nullptr;
    const char* Key = nullptr;
};

// A new achievement type needs a case here, or making its tip throws.
AchievementWording WordingOf(const AchievementBase& achievement)
{
    switch (achievement.Type) {
    case AchievementType::Collection:
        return {Game::Config->Get<CollectionDatabase>()->FindAchievementConfigBase(achievement.Guid), "收藏品",
                "[AchievementTip.d5079f4fc8ec3f7635b534503cec3821]"};
    case AchievementType::MemorialDay:
        return {Game::Config->Get<AchievementDatabase>()->FindAchievementConfigBase(achievement.Guid), "成就",
                "[AchievementTip.9dce3270bb92556233f60982c74ca467]"};
    default:
        throw std::out_of_range("achievement type");
    }
}

} // namespace

// Reports the title and description as they stand in the configuration, without Localize, so the
// event does not vary with the player's language. Without a configuration nothing is reported.
void AchievementTip::OnInit()
{
    const AchievementWording wording = WordingOf(*Value);
    if (wording.Config)
        ReportTask(wording.Category, Value->Guid, wording.Config->Title, wording.Config->Desc);
}

void AchievementTip::Refresh()
{
    const AchievementWording wording = WordingOf(*Value);
    if (!wording.Config)
        return;
    Icon->SetSprite(Game::Resource->GetSmallTrophySprite(Value->TrophyType));
    // Localized twice: the title first, then the sentence that takes it in.
    Content->SetText(Localize(wording.Key, Localize(wording.Config->Title)));
}

void DailyQuestTip::OnInit()
{
    if (const QuestConfigBase* config = Value->FindConfig())
        ReportTask("日常任务", Value->Guid, config->Title, config->Desc);
}

void DailyQuestTip::Refresh()
{
    // A quest without a configuration leaves the text untouched, but the banner still runs its
    // course.
    if (const QuestConfigBase* config = Value->FindConfig())
        Content->SetText(Localize("[DailyQuestTip.a843b08cdc78ed752f832077147bb117]", Localize(config->Title)));
}

void PictorialBookTip::Refresh()
{
    // The outer Value is the tip's data and the inner one the found entry, which is read without a
    // null test and so must be present. This tip has no OnInit of its own and reports nothing.
    Content->SetText(Localize("[PictorialBookTip.d0ccf73da7fc64380f29abe1f57ccc43]",
                              EnumLabel::GetPictorialBookTypeLabel(Value.Type), Value.Value->GetName()));
}

void PictorialBookCollectionTip::OnInit()
{
    const PictorialBookBaseCollection& set = *Value.Value;
    ReportTask("图鉴", set.Id, set.GetName(), set.GetDesc());
}

void PictorialBookCollectionTip::Refresh()
{
    // Bound by reference, as the set stays owned by the shared pointer in the tip's data; it must
    // not be null.
    const PictorialBookBaseCollection& set = *Value.Value;
    Content->SetText(Localize("[PictorialBookCollectionTip.e38acffaaa7875bd3cb53b299f8d1d96]",
                              EnumLabel::GetPictorialBookTypeLabel(Value.Type), set.GetName()));
}

} // namespace Gloamrun
