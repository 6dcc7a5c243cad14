/*
 * Plays the opening of a chest on an overlay, and keeps the buttons of the chest tiles in step
 * with the wallet. Showing the overlay stops game time, so the animation runs on real time and
 * restores the speed before the reward pop-up takes over. A tile passes its clicks to
 * KeyChestManager and refreshes its buttons afterwards, and again when a resource that pays for
 * its chest changes.
 */
#include "menu/key_chests/key_chest_screens.h"

#include "core/resources/resource_manager.h"
#include "core/time/time_scale_manager.h"
#include "engine/audio/audio.h"
#include "engine/draw/sprite.h"
#include "menu/key_chests/key_chest_config.h"
#include "menu/key_chests/key_chest_manager.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {

namespace {

// The scene's TimeScaleManager sets the speed where there is one; otherwise the engine's scale is
// set directly.
void SetGameSpeed(float speed) {
    TimeScaleManager* owner = TimeScaleManager::Instance();
    owner ? owner->SetTimeScale(speed) : Time::SetScale(speed);
}

} // namespace

void ChestOpeningAnimationPanel::Show(const KeyChestConfigSO& config, const Sprite* openedSprite,
                                      RewardDisplayList rewards) {
    if (openedSprite) {
        openedChestSprite = openedSprite;
    }
    // A second call during the animation must not read the speed again: without a TimeScaleManager
    // it would store the 0 set below, and `Hide` would leave the game frozen.
    if (!opening) {
        _storedTimeScale = TimeScaleManager::Instance() ? TimeScaleManager::Instance()->StoredTimeScale : Time::Scale();
    }
    SetGameSpeed(0);

    panelRoot->SetActive(true);
    // An animation cut short can leave the chest tilted, swollen or still moving, so its tweens
    // are killed before the picture, scale and rotation are reset.
    Tween::KillAll(chestImage->object);
    chestImage->SetSprite(config.chestIcon.Get());
    chestImage->object.SetLocalScale(1);
    chestImage->object.SetLocalRotation({});
    Run(opening, PlayOpeningAnimation(std::move(rewards)));
}

// Also the last act of the animation itself. It relies on the speed that `Show` stored.
void ChestOpeningAnimationPanel::Hide() {
    opening.Stop();
    SetGameSpeed(_storedTimeScale);
    panelRoot->SetActive(false);
}

// With the default settings it takes 2.6 seconds: four turns of 0.3, a burst of 0.4, a wait of
// 0.2, a fade of 0.3 and a hold of 0.5.
Routine ChestOpeningAnimationPanel::PlayOpeningAnimation(RewardDisplayList rewards) {
    // The angle is where the turn ends, so 0 brings the chest upright again. Without `RealTime`
    // the tween would stand still, as the game speed is 0.
    const auto turn = [this](float degrees, Ease ease) {
        return Tween::Turn(*chestImage, {0, 0, degrees}, rotationDuration).Eased(ease).RealTime();
    };
    co_await turn(rightRotationAngle, footStepEase);
    co_await turn(0, footStepEase);
    co_await turn(-leftRotationAngle, footStepEase);
    co_await turn(0, Ease::InQuad);

    Audio::Play("ChestOpen");
    // Each half of the burst gets half the duration: by default 0.2 seconds up to 1.2 times the
    // size, then 0.2 back.
    co_await Tween::Scale(*chestImage, explosionScale, explosionDuration / 2).Eased(explosionEase).RealTime();
    co_await Tween::Scale(*chestImage, 1, explosionDuration / 2).RealTime();
    co_await RealSeconds(spriteChangeDelay);

    if (openedChestSprite) {
        chestImage->SetSprite(openedChestSprite.Get());
    }
    // The new picture starts half transparent and fades in, which softens the swap.
    chestImage->SetAlpha(0.5f);
    co_await WidgetTween::Alpha(*chestImage, 1, 0.3f).RealTime();
    co_await RealSeconds(0.5);

    // Comes before the check, so that the game resumes even when there is nothing to show, as
    // after a roll that gave an empty list.
    Hide();
    if (!rewards.empty()) {
        RewardPopupController::Ensure().Show(std::move(rewards));
    }
}

ChestOpeningAnimationPanel& AddChestOpeningAnimation(Object& canvas) {
    Group& holder = AddGroup(canvas, "ChestOpening").Cover();
    auto& panel = holder.object.Add<ChestOpeningAnimationPanel>();
    // Only this overlay is switched on and off. The panel component sits on the holder, which
    // stays active.
    Group& root = AddGroup(holder, "Overlay").Cover().Inactive();
    AddBackdrop(root);
    AddHalo(root, Theme::Get().trim).Sized(900);
    panel.panelRoot = root;
    panel.chestImage = AddIcon(root, "Chest", {}, 440);
    return panel;
}

// Must run before any button is used, since the handlers read `_config`. A null `adService` is
// allowed and leaves the advert button disabled.
void KeyChestSlotUI::Setup(const KeyChestConfigSO& config, IAdService* adService) {
    _config = config;
    _adService = adService;
    chestIconImage->SetSprite(config.chestIcon.Get());
    chestNameText->SetText(config.displayName);
    // A chest that takes no diamonds hides the button altogether; a player who merely cannot use
    // it now sees it disabled.
    diamondButton->SetActive(config.allowDiamondFallback);
    RefreshButtonStates();
}

void KeyChestSlotUI::RefreshButtonStates() {
    // The number is the price and not what the player owns: a cost of 3 reads "USE KEY x3".
    keyButton->SetText(Format("USE KEY x{0}", _config->keyCost)).SetInteractable(_config->HasKeys());
    adButton->SetInteractable(_config->canUnlockWithAd && _adService && _adService->IsRewardedAdReady());
    diamondButton->SetText(Format("USE DIAMOND {0}", _config->diamondCost));
    // The strategy also refuses a player who has enough keys, so this button and the key button
    // are not both enabled.
    diamondButton->SetInteractable(DiamondUnlockStrategy().CanUnlock(*_config));
}

void KeyChestSlotUI::OnKeyButtonClicked() {
    KeyChestManager::Instance()->OpenChestWithKey(*_config);
    RefreshButtonStates();
}

void KeyChestSlotUI::OnAdButtonClicked() {
    KeyChestManager::Instance()->OpenChestWithAd(*_config);
    RefreshButtonStates();
}

void KeyChestSlotUI::OnDiamondButtonClicked() {
    KeyChestManager::Instance()->OpenChestWithDiamond(*_config);
    RefreshButtonStates();
}

void KeyChestSlotUI::Enabled() {
    ResourceManager::Instance()->OnResourceChanged.Add(*this, &KeyChestSlotUI::OnResourceChanged);
}

void KeyChestSlotUI::Disabled() {
    // The wallet may already be gone when the scene is torn down.
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->OnResourceChanged.RemoveAll(*this);
    }
}

void KeyChestSlotUI::OnResourceChanged(const ResourceTypeSO& resource, int /*change*/) {
    // Changes to other resources cannot affect this chest's price, so they are ignored.
    if (_config->IsPaidWith(resource)) {
        RefreshButtonStates();
    }
}

KeyChestSlotUI& AddKeyChestSlot(Object& parent, const KeyChestConfigSO& config, IAdService* adService) {
    Box& plate = AddPlate(parent, config.chestID).Width(420).StretchChildren();
    auto& slot = plate.object.Add<KeyChestSlotUI>();
    slot.chestNameText = AddLabel(plate, "Name", {}, TextStyle::Heading);
    slot.chestIconImage = AddIcon(plate, "Icon", {}, 220);
    slot.keyButton = AddButton(plate, "Key", {}).Compact().Does(slot, &KeyChestSlotUI::OnKeyButtonClicked);
    slot.adButton = AddButton(plate, "Advert", "WATCH AD", Tone::Magic).Compact();
    slot.adButton->Does(slot, &KeyChestSlotUI::OnAdButtonClicked);
    slot.diamondButton = AddButton(plate, "Diamonds", {}, Tone::Premium).Compact();
    slot.diamondButton->Does(slot, &KeyChestSlotUI::OnDiamondButtonClicked);
    // Comes last because it writes into the labels, icon and buttons wired above, several of which
    // were made empty.
    slot.Setup(config, adService);
    return slot;
}

} // namespace orsk
