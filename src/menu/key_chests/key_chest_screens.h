#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/ease.h"
#include "widgets/rewards/reward_display.h"

namespace orsk {

class IAdService;
class Image;
class KeyChestConfigSO;
class Label;
class ToneButton;
class Widget;

/// Rocks a chest open while the game is paused, then hands its rewards to the reward pop-up.
class ChestOpeningAnimationPanel final : public Singleton<ChestOpeningAnimationPanel> {
public:
    Ref<Widget> panelRoot;
    Ref<Image> chestImage;
    Ref<const Sprite> openedChestSprite;

    float rotationDuration = 0.3f;
    float rightRotationAngle = 45;
    float leftRotationAngle = 90;
    float explosionScale = 1.2f;
    float explosionDuration = 0.4f;
    float spriteChangeDelay = 0.2f;
    Ease footStepEase = Ease::OutQuad;
    Ease explosionEase = Ease::OutBack;

    /// Without an `openedSprite` it keeps the one it has.
    void Show(const KeyChestConfigSO& config, const Sprite* openedSprite, RewardDisplayList rewards);
    void Hide();

private:
    Routine PlayOpeningAnimation(RewardDisplayList rewards);

    float _storedTimeScale = 1;
    RoutineHandle opening;
};

/// Hidden until `Show`.
ChestOpeningAnimationPanel& AddChestOpeningAnimation(Object& canvas);

/// A key chest on a tile of its own, with a button for each way to open it.
class KeyChestSlotUI final : public Component {
public:
    Ref<Image> chestIconImage;
    Ref<Label> chestNameText;
    Ref<ToneButton> keyButton, adButton, diamondButton;

    void Setup(const KeyChestConfigSO& config, IAdService* adService);
    void RefreshButtonStates();

    void OnKeyButtonClicked();
    void OnAdButtonClicked();
    void OnDiamondButtonClicked();

private:
    void Enabled() override;
    void Disabled() override;
    void OnResourceChanged(const ResourceTypeSO& resource, int change);

    Ref<const KeyChestConfigSO> _config;
    Ref<IAdService> _adService;
};

/// Already set up.
KeyChestSlotUI& AddKeyChestSlot(Object& parent, const KeyChestConfigSO& config, IAdService* adService);

} // namespace orsk
