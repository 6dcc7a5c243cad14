#pragma once

#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace orsk {

class AssetTypes;
class BetterDailyReward;
class Image;
class Label;
class RarityFrame;
class ResourceTypeSO;
class Sprite;
class Widget;
struct HomeScreen;

/// What each day of the cycle pays. The asset is "DailyRewards".
class DailyRewardTable final : public Asset {
public:
    struct DayConfig {
        Ref<const ResourceTypeSO> resource;
        int amount = 1;

        void Fields(Archive& a);
    };

    std::vector<DayConfig> days;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// One day's tile. A tap on the one that is due pays it.
class RewardSlotUI final : public Component {
public:
    Ref<BetterDailyReward> dailyReward;
    Ref<RarityFrame> clickButton;
    Ref<Image> icon;
    Ref<Label> amountText;
    Ref<Label> dayLabel;
    Ref<Object> claimedMark;
    Ref<Object> claimableHighlight;

    /// Of a claimed day, and of any other.
    float dimmedAlpha = 0.55f;
    float normalAlpha = 1;
    Event<RewardSlotUI&> OnCollected;

    /// Without an icon it shows the resource's own.
    void Setup(const Sprite* overrideIcon, const ResourceTypeSO& resource, int amt);
    void SetDayNumber(int dayNumber);
    void SetClaimed(bool claimed);
    void SetClickEnabled(bool canClick);
    void OnClickCollect();

private:
    void ApplyStateToButton();

    Ref<const ResourceTypeSO> resourceTypeSo;
    int amount = 1;
    bool isClaimed = false;
    bool clickEnabled = false;
};

/// The seven tiles of the daily reward.
class DailyRewardsPanel final : public Component {
public:
    Ref<BetterDailyReward> dailyReward;
    Ref<const DailyRewardTable> table;
    /// What `Show` and `ClosePanel` switch, and the menu's button too.
    Ref<Object> panel;
    Ref<Widget> container;

    /// Builds the tiles, and keeps them up to date from then on.
    void Innit();
    void RefreshStates();

    /// `onClosed` runs once, at the next `ClosePanel`.
    void Show(std::function<void()> onClosed);
    void ClosePanel();

private:
    void BuildGrid();

    std::vector<Ref<RewardSlotUI>> slots;
    std::function<void()> whenClosed;
    RoutineHandle refreshing;
};

/// The daily reward's rules and its hidden panel.
void BuildDailyReward(const HomeScreen& home);

void RegisterDailyRewardAssets(AssetTypes& types);

} // namespace orsk
