#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Dialog;
class Image;
class Label;
class PriceButton;
class ResourceTypeSO;
class Sprite;
class Widget;
struct ChestRewardEntry;

/// Shows what a locked chest may hold, and offers to unlock it or to throw it away.
class ChestDetailPopupUI final : public Singleton<ChestDetailPopupUI> {
public:
    using Action = std::function<void()>;

    Ref<Widget> panelRoot;
    Ref<Image> chestIcon;
    Ref<Label> chestNameText;
    Ref<Label> durationText;
    Ref<Widget> rewardContainer;

    void Show(const Sprite* icon, std::string_view chestName, float durationSeconds,
              const std::vector<ChestRewardEntry>& rewards, Action onUnlock, Action onDelete);
    void Hide();
    void OnUnlockClicked() { onUnlockCallback(), Hide(); }
    void OnDeleteClicked() { onDeleteCallback(), Hide(); }

private:
    Action onUnlockCallback;
    Action onDeleteCallback;
};

/// Offers to open a chest at once, for diamonds, when no slot is free for it.
class ChestSlotFullPopupUI final : public Singleton<ChestSlotFullPopupUI> {
public:
    using Action = std::function<void()>;

    Ref<Dialog> panelRoot;
    Ref<Image> chestIcon;
    Ref<Label> messageText;
    Ref<PriceButton> unlockButton;
    Ref<const ResourceTypeSO> diamondType;
    float animationDuration = 0.5f;

    /// `onUnlock` runs once the diamonds have been paid.
    void Show(const Sprite* icon, std::string_view message, Action onSkip, Action onUnlock, int diamondCount);
    void Hide();
    void OnSkipClicked() { Hide(), onSkipCallback(); }
    void OnUnlockClicked();

private:
    Action onSkipCallback;
    Action onUnlockCallback;
    int price = 0;
};

void BuildChestPopups(Object& canvas);

} // namespace orsk
