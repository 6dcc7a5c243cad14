#pragma once

#include "core/rarity/rarity_type.h"
#include "engine/ui/widget.h"

namespace orsk {

class AwakeningView;
class Dialog;
class HeroInnitSO;
class HeroUpgradeSwipePanelController;
class IconValue;
class PriceView;
class ProgressBar;
class Showcase;
class ToneButton;
struct HeroSaveData;

/// A hero's rarity as a row of one to four stars.
class HeroStarDisplay final : public Fluent<HeroStarDisplay> {
public:
    HeroStarDisplay();

    static int GetStarCountForRarity(RarityType rarity) { return static_cast<int>(rarity) + 1; }
    void SetStars(int starCount);
    void SetStars(RarityType rarity) { SetStars(GetStarCountForRarity(rarity)); }
};

/// The page on which a hero is levelled, awakened and equipped, or, while it is not owned, unlocked.
class HeroUpgradePanelView final : public Component {
public:
    Ref<Dialog> dialog;
    Ref<Showcase> showcase;
    Ref<HeroStarDisplay> starDisplay;

    Ref<ToneButton> overallTabButton, awakenTabButton, traitsButton;
    Ref<Widget> overallTabContent;
    Ref<AwakeningView> awakenTabContent;
    Ref<HeroUpgradeSwipePanelController> swipePanelController;

    Ref<Widget> ownedRoot;
    Ref<ProgressBar> experienceBar;
    Ref<IconValue> books;
    Ref<PriceView> price;
    Ref<ToneButton> upgradeButton, equipButton;

    Ref<Widget> lockedUnlockInfoRoot;
    Ref<IconValue> lockedUnlockShards;
    Ref<ToneButton> lockedUnlockButton;

    void Show(const HeroInnitSO& hero);
    /// "Overall"; any other name is the awakening tab.
    void SwitchTab(std::string_view tabName);

    // What the buttons do.
    void LevelUp();
    void Equip() const;
    void TryUnlockHeroFromLockedView();
    void OpenTraits() const;
    void BackToInfo() const;

private:
    HeroSaveData& Record() const;
    void ApplyLockedViewOnlyUI();
    void PopulateOverallTab();
    void UpdateUpgradeCosts();

    Ref<const HeroInnitSO> currentHero;
};

HeroUpgradePanelView& BuildHeroUpgradePanel(Object& canvas);

} // namespace orsk
