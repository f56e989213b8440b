/*
 * Keeps one list item per unlocked story line of the current chapter and sizes the panel around
 * them. Refresh drops the items when the chapter changes, creates or updates the rest from the
 * player's records, sorts them and ends in OnStoryUIOpenValueChanged, which measures the result
 * and animates the height. The More button goes straight to that last step, since opening or
 * closing changes no content.
 */
#include "ui/hud/ChapterStoryUI.h"

#include "config/ConfigComponent.h"
#include "config/levels/ChapterDatabase.h"
#include "engine/motion/WidgetTweens.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rect.h"
#include "framework/core/Log.h"
#include "framework/core/Registry.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/Localize.h"
#include "game/Game.h"
#include "player/UserData.h"
#include "ui/hud/MainStoryItem.h"

namespace Gloamrun {

REGISTER_TYPES(ChapterStoryUI);

namespace {

constexpr float PanelWidth = 470;
constexpr float CollapsedHeight = 350;
constexpr float ExpandedHeight = 1000;
constexpr float ResizeSeconds = 0.2f;

} // namespace

void ChapterStoryUI::OnCreated()
{
    More->OnClick.Add(this, [this] {
        IsStoryUIOpen = !IsStoryUIOpen;
        OnStoryUIOpenValueChanged();
    });
    Service<LocalizationComponent>().RegisterOnLanguageChangedCallback({this, [this] { Refresh(); }});
}

void ChapterStoryUI::Refresh()
{
    if (!UserData::HasInstance())
        return;
    UserData& player = UserData::Instance();
    const int index = player.CurrentChapterIndex;
    if (index != m_LastChapterIndex) {
        // Switched off first, so that they no longer count towards the height in this frame.
        for (const auto& [id, item] : m_MainStoryItems) {
            item->Object().SetActive(false);
            item->Object().Destroy();
        }
        m_MainStoryItems.clear();
    }
    const ChapterDatabase& campaign = *Game::Config->Get<ChapterDatabase>();
    // The index must fit both lists, as the stories come from one and the chapter's name from the
    // other.
    if (index < 0 || index >= std::ssize(campaign.ChapterStories) || index >= std::ssize(campaign.ChapterConfigs))
        return;

    ChapterIndex->SetText(Localize("[ChapterStoryUI.Chapter]", index + 1));
    ChapterName->SetKey(campaign.ChapterConfigs[index].Name);
    for (const MainStory& story : campaign.ChapterStories[index].MainStories) {
        const MainStoryDetail* detail = player.GetMainStoryDetail(story.Id);
        if (!detail)
            continue;
        // A story seen for the first time gets an empty handle here, which the next step fills;
        // later refreshes reuse the item.
        Handle<MainStoryItem>& item = m_MainStoryItems[story.Id];
        if (!item)
            item = ItemTemplate->Instantiate(&MainStoryRoot->Object()).Require<MainStoryItem>();
        item->Refresh(*detail);
    }
    SortItems();
    m_LastChapterIndex = index;
    OnStoryUIOpenValueChanged();
}

// Open lines come before finished ones, and main lines before side lines.
void ChapterStoryUI::SortItems()
{
    std::vector<MainStoryItem*> items;
    for (const auto& [id, item] : m_MainStoryItems)
        items.push_back(item.Get());
    // False sorts before true and the first member decides first: an open side line (false, true)
    // precedes a finished main line (true, false). The stable sort keeps equal lines in the map's
    // order.
    std::ranges::stable_sort(items, {},
                             [](const MainStoryItem* item) { return std::pair(item->IsComplete, !item->IsMain); });
    for (MainStoryItem* item : items)
        item->Object().MoveToLast();
}

void ChapterStoryUI::OnStoryUIOpenValueChanged()
{
    // Has to come before the size is read, because items may just have been added, removed or
    // moved.
    MainStoryRoot->RebuildLayout();
    More->Object().At("Arrow").SetLocalScale(Vec2{1, IsStoryUIOpen ? -1 : 1});

    const float contentHeight = std::clamp(MainStoryRoot->Size().y, 0.0f, ExpandedHeight);
    // Content 600 high gives 350 collapsed and 600 open; content 1200 high is held to 1000 when
    // open.
    const float height = IsStoryUIOpen ? contentHeight : std::min(contentHeight, CollapsedHeight);
    // A quick second tap would otherwise leave two tweens driving the same size.
    Tweens::KillAll(ScrollViewLayoutElement);
    Tweens::MinSize(ScrollViewLayoutElement, {PanelWidth, height}, ResizeSeconds);
    Log::Debug("{}", contentHeight);
}

} // namespace Gloamrun
