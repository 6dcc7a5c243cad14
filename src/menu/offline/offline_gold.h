#pragma once

#include "engine/data/asset.h"
#include "engine/scene/singleton.h"

namespace orsk {

class AssetTypes;
class Label;
class ProgressBar;
class ResourceTypeSO;
class RewardItemUI;
class Widget;
struct HomeScreen;

/// The asset "OfflineGold".
class OfflineGoldSettings final : public Asset {
public:
    Ref<const ResourceTypeSO> gold;
    float goldPerSecond = 0.5f;
    /// How many hours of production the store holds.
    float maxGoldAccumulationHours = 8;

    float MaxAwardSeconds() const { return maxGoldAccumulationHours * 3600; }
    float Cap() const { return goldPerSecond * MaxAwardSeconds(); }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// Fills a store of gold as time passes, whether the player is there or not, and shows it on a tab.
class OfflineProgressGenerator final : public Singleton<OfflineProgressGenerator> {
public:
    Ref<const OfflineGoldSettings> settings;
    Ref<Widget> offlineTab;
    Ref<Label> goldPerHourText;
    Ref<Label> timeAccumulatedText;
    Ref<ProgressBar> progressFillImage;
    Ref<RewardItemUI> goldRewardItemUI;

    /// Credits the time away, and starts the tick.
    void Innit();
    void OpenOfflineProgressTab();
    void CloseOfflineProgressTab();
    void CollectGold();
    float GetGoldPerSecond() const { return settings->goldPerSecond; }

private:
    void Created() override;

    void OnPause(bool paused);
    void CatchUp();
    void UpdateProgress();
    /// Adds that much production, and counts on from now.
    void Credit(double seconds) const;
    void UpdateUI();

    RoutineHandle ticking;
};

/// The generator and its hidden tab.
void BuildOfflineGold(const HomeScreen& home);

void RegisterOfflineGoldAssets(AssetTypes& types);

} // namespace orsk
