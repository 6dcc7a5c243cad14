/*
 * Builds a bench scene in which each level of a shop database gets a row with its number,
 * description, price and unlock button. BuildShopLevelScene hands the database to a TestShopUI,
 * whose Started adds the rows, and Innit fills each row from the database and the preferences. A
 * press on the button runs AssignAbility, which pays, runs the level's mechanic and stores the
 * flag that Innit reads the next time. The database has to outlive the rows, because their button
 * handlers keep a reference to it.
 */
#include "devtools/shop_levels/shop_level_screen.h"

#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "devtools/bench/bench.h"
#include "devtools/shop_levels/currency_debugger.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk::dev {
namespace {

// The key uses the zero-based index, so the row that shows "1" is stored as ShopLevel_0_Unlocked.
// Reordering the levels would pass their unlocks on to other levels.
std::string UnlockKey(int levelIndex) { return Format("ShopLevel_{0}_Unlocked", levelIndex); }

ShopLineGroupUI& AddShopLine(Object& parent, int levelIndex) {
    Box& plate = AddPlate(parent, Format("ShopLevel_{0}", levelIndex)).Row(Theme::Get().gap).FillWidth();
    auto& line = plate.object.Add<ShopLineGroupUI>();
    line.shopLevelText = AddLabel(plate, "Level", {}, TextStyle::Heading).Width(60);
    line.shopDescriptionText = AddLabel(plate, "Description").AlignLeft().Flex();
    line.requirementsGroupTransform = AddRow(plate, "Requirements");
    line.upgradeButton = AddButton(plate, "Unlock", "Unlock", Tone::Confirm).Compact();
    return line;
}

void AddPurse(Object& parent, const ResourceTypeSO& resource) {
    ResourceManager& wallet = *ResourceManager::Instance();
    IconValue& purse = AddCounter(parent, resource.resourceID, resource.resourceIcon);
    const auto show = [&] { purse.SetAmount(wallet.GetResourceAmount(&resource)); };
    wallet.OnResourceUpdated.Add(purse, show);
    // The event only reports later changes, so the counter asks once for the amount at the start.
    show();
}

} // namespace

void ShopLineGroupUI::Innit(ShopLevelDatabaseSO& db, int levelIndex) {
    ShopLevel& level = db.levels.at(levelIndex);
    shopLevelText->SetText(ToText(levelIndex + 1));
    shopDescriptionText->SetText(level.description);

    // The stored flag overwrites the one in the database, and any value but 1 counts as locked.
    level.isUnlocked = Services().Prefs().GetInt(UnlockKey(levelIndex)) == 1;
    upgradeButton->SetInteractable(!level.isUnlocked);
    upgradeButton->Does(*this, [this, &db, levelIndex] { AssignAbility(db, levelIndex); });

    for (const ResourceRequirement& row : level.requirements) {
        AddIconValue(*requirementsGroupTransform, "Requirement", row.ResourceType->resourceIcon).SetAmount(row.Amount);
    }
}

void ShopLineGroupUI::AssignAbility(const ShopLevelDatabaseSO& db, int levelIndex) {
    ResourceManager& wallet = *ResourceManager::Instance();
    if (!db.CanAffordLevel(levelIndex, wallet.ResourceDictionary())) {
        Log::Info("Not enough resources to unlock the shop level.");
        return;
    }
    Log::Info("Enough resources to unlock the shop level.");
    // The scope lasts until the method returns, so it spans the payment, the ability and the
    // stored flag.
    const PurchaseScope purchase;
    wallet.Spend(db.GetRequirementsForLevel(levelIndex), "ShopLevelUnlock");
    db.levels[levelIndex].levelMechanicAbility->ExecuteAbility(object);
    Services().Prefs().SetInt(UnlockKey(levelIndex), 1);
    upgradeButton->SetInteractable(false);
}

// The rows wait for Started because the database is assigned only after the component has been
// added.
void TestShopUI::Started() {
    for (int i = 0; i < Count(shopLevelDatabaseSO->levels); ++i) {
        AddShopLine(object, i).Innit(*shopLevelDatabaseSO, i);
    }
}

void BuildShopLevelScene() {
    MetaSaveManager::EnsureLoaded();
    auto& levels = Assets::Get<ShopLevelDatabaseSO>("ShopLevels");
    CurrencyDebugger& debugger = AddCurrencyDebugger(NewObject("CurrencyDebugger"));

    Canvas& canvas = NewCanvas("ShopLevels");
    AddWall(canvas);
    Box& panel = AddPanel(canvas, "Shop").At(Anchor::Left, {60, 0}).Width(1240);
    Group& purses = AddRow(panel, "Purses");
    AddPurse(purses, *debugger.testResource);
    AddPurse(purses, *debugger.testResource2);
    panel.object.Add<TestShopUI>().shopLevelDatabaseSO = levels;

    Bench bench("Shop levels", "G earns gold, D earns diamonds.");
    bench.Section("Currency debugger");
    bench.Offer("Pay Next Level", debugger, &CurrencyDebugger::TryUpgradeShop);
    bench.Offer("Log Status", debugger, &CurrencyDebugger::DebugCurrentShopLevel);
}

} // namespace orsk::dev
