/*
 * Runs the upgrade window, whose tabs show ability, physique and skill rows in one shared scroll
 * list. Switching a tab on leads to ShowPage, which records the current type, rebuilds the header
 * and refreshes the rows. Rows are made once, found again by object name and hidden when another
 * page is shown. CurrentUpgradeType tells the language handler and OnShow which page to redraw.
 * The stored row handles let OnUpdate mark each tab that has something to buy.
 */
#include "meta/store/StoreWindow.h"

#include "battle/core/TimeSystem.h"
#include "config/ConfigComponent.h"
#include "config/EnumLabel.h"
#include "config/UpgradeDatabase.h"
#include "config/skills/CharacterSkillDatabase.h"
#include "engine/core/Format.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Toggle.h"
#include "game/CenterControlComponent.h"
#include "meta/base/BaseScreens.h"
#include "meta/base/UpgradeItem.h"
#include "meta/team/CharacterSkillUpgradeItem.h"
#include "online/AnalyticsEvents.h"
#include "player/UserData.h"
#include "ui/core/Screens.h"
#include "ui/hud/Main.h"

namespace Gloamrun {

REGISTER_TYPES(StoreWindow);

namespace {

constexpr float BattleSlowdown = 0.2f;
// Where the list's top right corner lies below the header, with and without the preview of the next unlock.
constexpr Vec2 ListCornerWithPreview{1060, -556};
// The corner lies 220.2 higher than with the preview, so the list takes up the room the hidden
// preview leaves.
constexpr Vec2 ListCornerWithoutPreview{1060, -335.8f};
// Above the tabs.
constexpr Vec2 ListCornerBelow{20, 170};
constexpr Color ActiveLabel = Color::FromBytes(216, 210, 203);
constexpr Color ActiveShadow = Color::FromBytes(49, 71, 88);
constexpr Color IdleLabel = Color::FromBytes(43, 46, 51);
constexpr Color IdleShadow = Color::FromBytes(74, 86, 104);

// Matched to Toggles by index, so the order here must follow the order of the tabs in the scene:
// the first toggle opens Ability. Building has no tab.
constexpr std::array PageTypes{UpgradeType::Ability, UpgradeType::Physique, UpgradeType::Skill};

const char* HeaderIcon(UpgradeType type)
{
    switch (type) {
    case UpgradeType::Ability:
        return "Icons/icon_playerPower";
    case UpgradeType::Physique:
        return "Icons/icon_playerBody";
    case UpgradeType::Skill:
        return "Icons/icon_playerSkill";
    case UpgradeType::Building:
        return "Icons/icon_playerBuilding";
    }
    // Reached only by a value that none of the cases names.
    throw std::out_of_range("upgradeType");
}

} // namespace

// Binds each toggle to the page type of the same index and stops at the shorter of the two lists,
// so a missing or extra toggle does no harm here. This must be done before OnStarted switches the
// first tab on, since that relies on the handler.
void StoreWindow::OnCreated()
{
    for (size_t i = 0; i < Toggles.size() && i < PageTypes.size(); ++i) {
        // The type is copied into the handler, because the loop index is gone by the time it runs.
        // The toggle is captured as a reference to the object itself, not to the handle.
        Toggles[i]->OnChanged.Add(this, [this, type = PageTypes[i], &toggle = *Toggles[i]](bool isOn) {
            if (isOn) {
                // The first switch-on comes from OnStarted and not from a tap. The exchange clears
                // the flag at that moment, so that one stays silent and later ones play the sound.
                if (!std::exchange(m_IsFirstTab, false))
                    PlayUISound(AudioEnum::UISound_IronBtn);
                ShowPage(type);
            }
            RefreshLabelStyle(toggle, isOn);
        });
    }
    ExitButton->OnClick.Set(this, [] { Windows::CloseWindows<StoreWindow>(); });
}

void StoreWindow::OnInit()
{
    UpgradeItems = {{UpgradeType::Ability, {}}, {UpgradeType::Physique, {}}};
    CharacterSkillUpgradeItems = {{UpgradeType::Skill, {}}};
    // The texts are localized when they are set, so a change of language has to write the rows of
    // the current page and the header again.
    RegisterUIMessageReceiver(MessageKey::ChangeLanguage, {this, [this](const std::any&) {
                                                               if (CurrentUpgradeType == UpgradeType::Skill)
                                                                   RefreshCharacterSkill();
                                                               else
                                                                   RefreshUpgradeItem(CurrentUpgradeType);
                                                               RefreshUpgradeHeader(CurrentUpgradeType);
                                                           }});
}

void StoreWindow::OnStarted()
{
    // These calls create the rows of pages that have not been opened yet, so that their tabs can
    // already be marked. Each call also hides the rows of the one before; switching the first tab
    // on below settles which rows are seen.
    RefreshUpgradeItem(UpgradeType::Ability);
    RefreshUpgradeItem(UpgradeType::Physique);
    RefreshUpgradeItem(UpgradeType::Skill);
    // All labels start in the idle style. The handler then gives the active style to the tab that
    // is switched on.
    for (size_t i = 0; i < Toggles.size(); ++i)
        RefreshLabelStyle(*Toggles[i], false);
    if (!Toggles.empty()) {
        // A toggle that the scene already has on is first turned off without running its handlers.
        // SetOn(true) is then a real change and its handler shows the first page.
        if (Toggles.front()->IsOn())
            Toggles.front()->SetOnSilently(false);
        Toggles.front()->SetOn(true);
    }
    // Rows exist only for unlocked lines, so a new unlock needs another pass to create its row.
    // Building lines have no page in this window and are ignored.
    UserData::Instance().OnUnlockUpgrade.Add(this, [this](const UpgradeEffectConfig& line) {
        switch (line.UpgradeType) {
        case UpgradeType::Ability:
        case UpgradeType::Physique:
        case UpgradeType::Skill:
            RefreshUpgradeItem(line.UpgradeType);
            return;
        case UpgradeType::Building:
            return;
        }
        throw std::out_of_range("UpgradeType");
    });
}

void StoreWindow::ShowPage(UpgradeType type)
{
    // Recorded first, so that a later language change or OnShow redraws the page that was chosen
    // last.
    CurrentUpgradeType = type;
    RefreshUpgradeHeader(type);
    // The HUD's skills accompany the skill page only; the other pages switch them off.
    if (type == UpgradeType::Skill) {
        RefreshCharacterSkill();
        Game::MainHUD()->RefreshSkill();
    } else {
        RefreshUpgradeItem(type);
        Game::MainHUD()->SetSkillActive(false);
    }
}

void StoreWindow::OnShow(const std::any&)
{
    // Held under the Store owner. OnHide releases it under the same owner, so the two calls must
    // stay paired.
    TimeSystem::Hold(ClockOwner::Store, BattleSlowdown);
    PlayUISound(AudioEnum::UISound_PanelOpen);
    if (CurrentUpgradeType == UpgradeType::Skill)
        Game::MainHUD()->RefreshSkill();
    else
        RefreshUpgradeItem(CurrentUpgradeType);
    SlideTeamButton(true);
    using enum guibuttonclickPara;
    Analytics::EventGameUIButtonClick({{buttontype, "底部Button"}, {buttonname, "打开强化界面"}, {buttonresult, 1}});
}

void StoreWindow::OnHide(const std::any&)
{
    TimeSystem::Release(ClockOwner::Store);
    // During a level the skills come back whichever page was open. Outside a level they are
    // hidden, even if the skill page had shown them.
    if (CenterControlComponent::IsLevelStart)
        Game::MainHUD()->RefreshSkill();
    else
        Game::MainHUD()->SetSkillActive(false);
    PlayUISound(AudioEnum::UISound_PanelClose);
    SlideTeamButton(false);
}

void StoreWindow::RefreshUpgradeItem(UpgradeType upgradeType)
{
    // Upgrade rows and skill rows share this parent, so all of them are hidden first and only the
    // ones that belong to the page are switched on again.
    SceneObject& content = ItemScrollRect->Content->Object();
    for (SceneObject* row : content.Children())
        row->SetActive(false);
    const UserData& player = UserData::Instance();
    for (const UpgradeEffectConfig& line : Game::Config->Get<UpgradeDatabase>()->UpgradeEffectConfigs) {
        if (line.UpgradeType != upgradeType || !player.IsUnlockUpgrade(line.Id))
            continue;
        const std::string name = std::to_string(line.Id);
        const SceneObject* found = content.Find(name);
        UpgradeItem* row = found ? found->Get<UpgradeItem>() : nullptr;
        if (!row) {
            row = &Make<UpgradeItem>(ItemPrefab, content);
            row->Object().Name = name;
            // The handle is stored as well, so that HasAffordableRow can go through a page's rows
            // without searching the scene.
            UpgradeItems[line.UpgradeType].push_back(*row);
            // Added only when the row is created. Done on each refresh, the handlers would pile up
            // and one upgrade would be counted several times.
            row->OnUpgrade.Add(this, [this, type = line.UpgradeType] {
                RefreshUpgradeHeader(type);
                UserData::Instance().CountDeed("UpgradeCharacter", 1);
            });
        }
        // Also done for a row that was found, since the loop above has just hidden it.
        row->Object().SetActive(true);
        row->MaxLimitUpgradeLevel = std::numeric_limits<int>::max();
        row->UpdateData(&line);
    }
}

void StoreWindow::RefreshCharacterSkill()
{
    SceneObject& content = ItemScrollRect->Content->Object();
    for (SceneObject* row : content.Children())
        row->SetActive(false);
    const UserData& player = UserData::Instance();
    for (const CharacterSkillConfig& skill : Game::Config->Get<CharacterSkillDatabase>()->Configs) {
        // Skills the player does not have get no row.
        if (!player.CharacterSkills.Find(skill.Id))
            continue;
        const std::string name = fmt::format("Skill{}", skill.Id);
        const SceneObject* found = content.Find(name);
        CharacterSkillUpgradeItem* row = found ? found->Get<CharacterSkillUpgradeItem>() : nullptr;
        if (!row) {
            row = &Make<CharacterSkillUpgradeItem>(CharacterSkillItemPrefab, content);
            row->Object().Name = name;
            // Stored only on creation, so a skill has one handle here however often the page is
            // refreshed.
            CharacterSkillUpgradeItems[UpgradeType::Skill].push_back(*row);
        }
        row->Object().SetActive(true);
        row->UpdateData(&skill);
    }
}

// Uses the same name format as RefreshCharacterSkill, and the two must change together. The result
// is null as long as that method has not made a row for the skill.
CharacterSkillUpgradeItem* StoreWindow::FindSkillRow(int skillId) const
{
    const SceneObject* found = ItemScrollRect->Content->Object().Find(fmt::format("Skill{}", skillId));
    return found ? found->Get<CharacterSkillUpgradeItem>() : nullptr;
}

void StoreWindow::RefreshUpgradeHeader(UpgradeType upgradeType)
{
    SceneObject& header = *Header;
    Label& level = header.At("Level").Require<Label>();
    Label& desc = header.At("Desc").Require<Label>();
    SceneObject& upgrade = header.At("Upgrade");
    if (upgradeType == UpgradeType::Ability || upgradeType == UpgradeType::Physique) {
        // The header works with the total level of the whole type, not with the level of a single
        // line.
        const int total = UserData::Instance().UpgradeTypeTotalLevel.GetOr(upgradeType);
        level.SetText(fmt::format("Lv.{}", total));
        std::vector<const UpgradeEffectConfig*> lines;
        for (const UpgradeEffectConfig& line : Game::Config->Get<UpgradeDatabase>()->UpgradeEffectConfigs) {
            if (line.UpgradeType == upgradeType)
                lines.push_back(&line);
        }
        // Sorting puts the nearest unlock first, and lines of equal level keep their configured
        // order. With levels 10, 5 and 20 and a total of 10, the sorted order is 5, 10, 20 and the
        // next one is 20, because a level equal to the total no longer counts as ahead.
        std::ranges::stable_sort(lines, {}, &UpgradeEffectConfig::UnlockLevel);
        const auto next = std::ranges::find_if(lines, [total](const auto* line) { return line->UnlockLevel > total; });
        // No line lies above the total, so there is nothing to preview. This also covers a type
        // without any lines.
        if (next == lines.end()) {
            desc.SetKey("[StoreWindow.fbdcf22ab3847ffc8f2297e2d750749b]");
            upgrade.SetActive(false);
        } else if ((*next)->NeedHide) {
            // A line marked NeedHide is not announced: the preview goes and the description is
            // blanked, so no text from an earlier page remains.
            upgrade.SetActive(false);
            desc.SetText("");
        } else {
            const UpgradeEffectConfig& line = **next;
            desc.SetText(Localize("[StoreWindow.7719749a813092f9850313f5410363ff]",
                                  EnumLabel::GetUpgradeTypeLabel(upgradeType), line.UnlockLevel, Localize(line.Title)));
            upgrade.FindDescendant("Icon")->Require<Image>().SetSprite(line.Icon);
            upgrade.At("Title").Require<Label>().SetText(Localize(line.Title));
            upgrade.At("Desc").Require<Label>().SetText(Localize(line.Label));
            // Switched on again explicitly, because the skill page or an earlier state may have
            // hidden it.
            upgrade.SetActive(true);
        }
        upgrade.At("Tree").Require<Button>().OnClick.Clear();
    } else if (upgradeType == UpgradeType::Skill) {
        level.SetText("");
        desc.SetKey("[StoreWindow.8fdcdfe39dee7955747912f989516462]");
        upgrade.SetActive(false);
    }
    header.At("Icon").Require<Image>().LoadSprite(HeaderIcon(upgradeType));

    // Held by the left edge, so that the corner's x is the list's right edge.
    Rect& list = ItemScrollRect->GetRect();
    list.SetAnchors({0, 0}, {0, 1});
    // Has to follow the branches above, since it reads whether they left the preview on. With the
    // preview the list's top lies at -556, without it at -335.8.
    list.SetOffsets(ListCornerBelow, upgrade.IsActiveSelf() ? ListCornerWithPreview : ListCornerWithoutPreview);
}

void StoreWindow::RefreshLabelStyle(Toggle& toggle, bool isActive)
{
    Label& label = toggle.Object().At("Label").Require<Label>();
    label.SetColor(isActive ? ActiveLabel : IdleLabel);
    label.SetShadowColor(isActive ? ActiveShadow : IdleShadow);
}

// True when at least one row of the type can be upgraded right now, meaning it is affordable and
// not yet at its maximum. The handle and its Value are tested first, so a row that is gone or has
// no data is passed over before its methods are called.
bool StoreWindow::HasAffordableRow(UpgradeType type) const
{
    if (type == UpgradeType::Skill) {
        // Looked up with find, because operator[] would insert a missing type and cannot be used
        // in a const method.
        const auto found = CharacterSkillUpgradeItems.find(type);
        return found != CharacterSkillUpgradeItems.end() &&
               std::ranges::any_of(found->second, [](const Handle<CharacterSkillUpgradeItem>& row) {
                   return row && row->Value && row->GetCanAfford() && !row->IsMax();
               });
    }
    const auto found = UpgradeItems.find(type);
    return found != UpgradeItems.end() && std::ranges::any_of(found->second, [](const Handle<UpgradeItem>& row) {
               return row && row->Value && row->GetCanAfford() && !row->IsMax();
           });
}

void StoreWindow::OnUpdate()
{
    // Checked on each update, so the marks follow the balance however it changes, without a
    // message from the place that changed it.
    for (size_t i = 0; i < Toggles.size() && i < PageTypes.size(); ++i) {
        SceneObject& tip = Toggles[i]->Object().At("Tip");
        const bool shows = HasAffordableRow(PageTypes[i]);
        // The mark is touched only when its state differs, which avoids switching the object on
        // every update.
        if (tip.IsActiveSelf() != shows)
            tip.SetActive(shows);
    }
}

} // namespace Gloamrun
