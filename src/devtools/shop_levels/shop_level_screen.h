#pragma once

#include "devtools/shop_levels/shop_level.h"
#include "engine/scene/component.h"

namespace orsk {
class Button;
class Label;
class Widget;
} // namespace orsk

namespace orsk::dev {

/// The row of one shop level. The preferences remember that it is unlocked.
class ShopLineGroupUI final : public Component {
public:
    Ref<Label> shopLevelText;
    Ref<Label> shopDescriptionText;
    Ref<Widget> requirementsGroupTransform;
    Ref<Button> upgradeButton;

    void Innit(ShopLevelDatabaseSO& db, int levelIndex);
    /// Pays for the level, runs its mechanic and unlocks it. The wallet is not saved.
    void AssignAbility(const ShopLevelDatabaseSO& db, int levelIndex);
};

/// Fills its object with a row for each shop level.
class TestShopUI final : public Component {
public:
    Ref<ShopLevelDatabaseSO> shopLevelDatabaseSO;

private:
    void Started() override;
};

/// The prototype of a shop with levels, beside the currency debugger.
void BuildShopLevelScene();

} // namespace orsk::dev
