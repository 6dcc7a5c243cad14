#pragma once

#include "engine/scene/singleton.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class Dialog;
class TowerDefinitionSO;
struct TowerUpgradeCost;

namespace dev {

/// A tower's card in the older list. A tap on an unlocked one opens its upgrade.
class TowerCardUI final : public Fluent<TowerCardUI, RarityFrame> {
public:
    TowerCardUI();

    void Setup(const TowerDefinitionSO& definition, bool unlocked);

private:
    void Open() const;

    Image& iconImage;
    Label& nameText;
    LockOverlay& lockOverlay;
    std::string towerID;
    bool isUnlocked = false;
};

/// A card for every kind of tower, owned or not.
class TowerCollectionUIController final : public Component {
public:
    Ref<Widget> page, contentHolder;

    /// Fills the list, and shows it.
    void Populate() const;
};

/// Raises the older record of a tower, which no level reads, for gold and blueprints.
class UnifiedUpgradeUIManager final : public Singleton<UnifiedUpgradeUIManager> {
public:
    Ref<Dialog> panel;
    Ref<Image> iconImage, statusEffectIconImage;
    Ref<Label> levelText, targetTypeText, descriptionText, damageText, fireRateText, rangeText, critText;
    Ref<Label> blueprintCostText, goldCostText;
    Ref<Button> upgradeButton;

    void Open(const std::string& towerID);
    void Refresh();
    /// Does nothing unless all of the next level's price is held.
    void Upgrade();

private:
    int& Level() const;
    /// Null at the last level.
    const TowerUpgradeCost* NextCost() const;
    void ShowCost();

    Ref<const TowerDefinitionSO> currentTower;
};

TowerCollectionUIController& BuildTowerList(Object& screens, Object& dialogs);

} // namespace dev
} // namespace orsk
