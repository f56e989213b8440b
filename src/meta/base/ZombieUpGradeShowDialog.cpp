/*
 * Plays a level-up as one coroutine, which OnOpen starts from the data that Init has stored. A
 * step waits for the one before it, except where a tween is started without co_await and runs
 * beside the next step. The skins follow once the level panel has shrunk, each waiting for a tap,
 * and the dialog then closes itself and saves.
 */
#include "meta/base/ZombieUpGradeShowDialog.h"

#include "config/ConfigComponent.h"
#include "config/units/UnitSkinDatabase.h"
#include "game/CenterControlComponent.h"
#include "ui/core/Screens.h"

namespace Gloamrun {

REGISTER_TYPES(ZombieUpGradeShowDialog);

namespace {

constexpr double EatSeconds = 0.8;
constexpr float FlashSeconds = 0.3f;
constexpr float TypeSeconds = 1;
constexpr double ReadSeconds = 0.5;
constexpr float ScaleSeconds = 0.5f;

} // namespace

void ZombieUpGradeShowDialog::Init(const ZombieUpGradeShowData& data)
{
    m_Data = data;
    GetNewSkinPanel->SetActive(false);
}

void ZombieUpGradeShowDialog::OnOpen()
{
    Icon->SetSprite(m_Data.ZombieSprite);
    Title->SetText("");
    StartRoutine(this, Celebrate());
}

Routine ZombieUpGradeShowDialog::Celebrate()
{
    EatEffect->SetActive(true);
    co_await Seconds(EatSeconds);
    EatEffect->SetActive(false);
    co_await Tweens::Tint(Effect, Color::White(), FlashSeconds);
    // Not awaited, so the flash fades out while the title is typed. A NowLevel of 3 reads "Lv.3
    // ->  Lv.4".
    Tweens::Tint(Effect, Color::Clear(), FlashSeconds);
    co_await Tweens::Type(Title, fmt::format("Lv.{}  ->  Lv.{}", m_Data.NowLevel, m_Data.NowLevel + 1), TypeSeconds);
    co_await Seconds(ReadSeconds);
    co_await Tweens::Scale(Object().At("Dialog"), 0, ScaleSeconds);

    for (const int skinId : m_Data.UnLockSkinList)
        co_await PresentSkin(skinId);
    Dispose();
    CenterControlComponent::SaveGame();
}

Routine ZombieUpGradeShowDialog::PresentSkin(int skinId)
{
    const UnitSkinDataConfig* skins = Game::Config->Get<UnitSkinDatabase>()->FindUnitSkin(m_Data.ZombieId);
    if (const UnitSkinSpriteConfig* skin = skins ? skins->FindSkinSpriteConfig(skinId) : nullptr) {
        SkinIcon->SetSprite(skin->UnitSprites.at(0));
        Name->SetText(Localize(skin->SkinName));
        Desc->SetText(Localize(skin->Desc));
    }
    GetNewSkinPanel->SetLocalScale(0);
    GetNewSkinPanel->SetActive(true);
    const Tween growth = Tweens::Scale(GetNewSkinPanel, 1, ScaleSeconds);

    co_await Completion<>([this](Callback<> tapped) { EnterBtn->OnClick.Add(std::move(tapped)); });
    // Drops this skin's callback, so that the tap for the next skin doesn't complete it a second
    // time.
    EnterBtn->OnClick.Clear();
    // The player may tap while the panel is still growing, and that tween would then work against
    // the shrinking below.
    growth.Kill();
    co_await Tweens::Scale(GetNewSkinPanel, 0, ScaleSeconds);
}

} // namespace Gloamrun
