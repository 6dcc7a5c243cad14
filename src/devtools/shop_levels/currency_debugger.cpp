/*
 * Adds test resources to the wallet on key presses and pays through the shop's levels one after
 * another. An upgrade checks that the level exists, checks the whole price, spends row by row and
 * only then advances the index. The wallet and the level list are used without null checks, so
 * both must exist first.
 */
#include "devtools/shop_levels/currency_debugger.h"

#include "core/save/purchase_scope.h"

namespace orsk::dev {

void CurrencyDebugger::Update() {
    // Key::None, the default, switches a slot off, so its resource may then stay unset.
    if (debugKey1 != Key::None && Input::DevKeyDown(debugKey1)) {
        ResourceManager::Instance()->Earn(testResource, testResourceAmount);
    }
    if (debugKey2 != Key::None && Input::DevKeyDown(debugKey2)) {
        ResourceManager::Instance()->Earn(testResource2, testResource2Amount);
    }
}

void CurrencyDebugger::TryUpgradeShop() {
    if (!shopLevelDatabaseSO->HasLevel(currentShopLevel)) {
        Log::Info("Shop is already at maximum level!");
        return;
    }
    Log::Info("Attempting to upgrade shop to level {0}...", currentShopLevel + 1);
    ResourceManager& wallet = *ResourceManager::Instance();
    // Tests every row before the first Spend(), so a shortfall in a later row does not leave the
    // price half paid.
    const bool affordable = shopLevelDatabaseSO->CanAffordLevel(currentShopLevel, wallet.ResourceDictionary());
    LogRequirements();
    Log::Info("  CAN AFFORD: {0}", affordable ? "YES" : "NO");
    if (!affordable) {
        Log::Info("  NOT ENOUGH RESOURCES FOR UPGRADE!");
        return;
    }

    // Lives until the function returns, and so spans all the spending below.
    const PurchaseScope purchase;
    for (const ResourceRequirement& row : shopLevelDatabaseSO->GetRequirementsForLevel(currentShopLevel)) {
        wallet.Spend(row.ResourceType, row.Amount, "ShopUpgrade");
        Log::Info("  • Spent {0} {1}", row.Amount, row.ResourceType->resourceName);
    }
    // The index grows only after payment. With three levels, indices 0 to 2 can be paid for, and
    // reaching 3 means that the shop is at its maximum.
    Log::Info("  SUCCESS: Shop upgraded to Level {0}!", ++currentShopLevel);
    if (!shopLevelDatabaseSO->HasLevel(currentShopLevel)) {
        Log::Info("  SHOP IS NOW AT MAXIMUM LEVEL!");
    }
}

void CurrencyDebugger::DebugCurrentShopLevel() const {
    Log::Info("=== CURRENT SHOP STATUS ===");
    Log::Info("Current Level: {0}", currentShopLevel);
    if (shopLevelDatabaseSO->HasLevel(currentShopLevel)) {
        Log::Info("Description: {0}", shopLevelDatabaseSO->levels[currentShopLevel].description);
        Log::Info("Requirements:");
        LogRequirements();
    } else {
        Log::Info("Shop is at maximum level!");
    }
    Log::Info("============================");
}

void CurrencyDebugger::LogRequirements() const {
    for (const ResourceRequirement& row : shopLevelDatabaseSO->GetRequirementsForLevel(currentShopLevel)) {
        // Each row is compared with the full amount held. With 100 held and two rows of 60 of one
        // resource, both get a tick, yet CanAffordLevel() says no.
        const int held = ResourceManager::Instance()->GetResourceAmount(row.ResourceType);
        Log::Info("  • {0}: {1}/{2} {3}", row.ResourceType->resourceName, held, row.Amount,
                  held >= row.Amount ? "✓" : "✗");
    }
}

CurrencyDebugger& AddCurrencyDebugger(Object& owner) {
    auto& debugger = owner.Add<CurrencyDebugger>();
    debugger.testResource = Assets::Get<ResourceTypeSO>("Gold");
    debugger.testResourceAmount = 500;
    debugger.debugKey1 = Key::G;
    debugger.testResource2 = Assets::Get<ResourceTypeSO>("Diamond");
    debugger.testResource2Amount = 50;
    debugger.debugKey2 = Key::D;
    debugger.shopLevelDatabaseSO = Assets::Get<ShopLevelDatabaseSO>("ShopLevels");
    return debugger;
}

} // namespace orsk::dev
