#pragma once

#include "devtools/shop_levels/shop_level.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace orsk::dev {

/// Earns two resources on two keys, and walks a list of shop levels by paying for each. It saves nothing.
class CurrencyDebugger final : public Component {
public:
    Ref<const ResourceTypeSO> testResource;
    int testResourceAmount = 0;
    Key debugKey1 = Key::None;
    Ref<const ResourceTypeSO> testResource2;
    int testResource2Amount = 0;
    Key debugKey2 = Key::None;

    Ref<const ShopLevelDatabaseSO> shopLevelDatabaseSO;
    /// The index of the next level to pay for.
    int currentShopLevel = 0;

    /// Only pays: the level is not unlocked, and its mechanic does not run.
    void TryUpgradeShop();
    void DebugCurrentShopLevel() const;

private:
    void Update() override;
    void LogRequirements() const;
};

/// G earns gold and D diamonds.
CurrencyDebugger& AddCurrencyDebugger(Object& owner);

} // namespace orsk::dev
