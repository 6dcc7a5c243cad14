/*
 * Lists every tower as a card and lets a tap open a dialog that raises the tower's level for gold
 * and blueprints. The cards find the dialog through its singleton, so `BuildTowerList` creates
 * both together. The level lives in the player's save and also picks the next price from the
 * tower's stages. After a purchase the progress is saved and the whole dialog is drawn again from
 * that level.
 */
#include "devtools/older_collection/tower_list.h"

#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "core/stats/status_effect_icon_library.h"
#include "engine/text/strings.h"
#include "widgets/kit.h"

#include <algorithm>

namespace orsk::dev {
namespace {

constexpr Vec2 CardSize{280, 340};

ResourceManager& Wallet() { return *ResourceManager::Instance(); }
const ResourceTypeSO* Gold() { return Wallet().GetByID(ResourceIds::Gold); }
const TowerDatabaseSO& Towers() { return *MetaSaveManager::Instance()->towerDatabase; }

// Gold and every blueprint row must be covered. A price without blueprints depends on the gold
// alone, since `all_of` is true for an empty list.
bool CanPay(const TowerUpgradeCost& cost) {
    return Wallet().HasEnoughResource(Gold(), cost.goldCost) &&
           std::ranges::all_of(cost.blueprintCosts, [](const BlueprintCost& row) {
               return Wallet().HasEnoughResource(row.Blueprint, row.amount);
           });
}

void BuildUpgradePanel(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "OlderTowerUpgrade", {}, 1300);
    // The view sits on the dialog's own object and nothing is returned, because
    // `TowerCardUI::Open` reaches it through `Instance()`.
    auto& view = dialog.object.Add<UnifiedUpgradeUIManager>();
    view.panel = dialog;
    Group& top = AddRow(dialog.body, "Top").FillWidth();
    view.iconImage = AddIcon(top, "Icon", {}, 380);
    // Made a child of the tower's icon, so that it stays in that icon's corner.
    view.statusEffectIconImage = AddIcon(*view.iconImage, "Status", {}, 90).At(Anchor::BottomLeft);
    Box& facts = AddInset(top, "Facts").Flex().Gap(Theme::Get().smallGap);
    view.levelText = AddLabel(facts, "Level", {}, TextStyle::Heading);
    view.targetTypeText = AddLabel(facts, "Target");
    view.damageText = AddLabel(facts, "Damage");
    view.fireRateText = AddLabel(facts, "FireRate");
    view.rangeText = AddLabel(facts, "Range");
    view.critText = AddLabel(facts, "Crit");
    view.descriptionText = AddParagraph(dialog.body, "Description");
    view.blueprintCostText = AddLabel(dialog.footer, "Blueprints");
    view.goldCostText = AddLabel(dialog.footer, "GoldCost");
    view.upgradeButton =
        AddButton(dialog.footer, "Upgrade", "Upgrade", Tone::Confirm).Does(view, &UnifiedUpgradeUIManager::Upgrade);
}

} // namespace

TowerCardUI::TowerCardUI()
    : iconImage(AddImage(object, "Icon").Fill()), nameText(AddLabel(object, "Name").FillWidth()),
      lockOverlay(AddLockOverlay(object)) {
    Sized(CardSize.x, CardSize.y).Column().Padding(Theme::Get().padding).Does(*this, &TowerCardUI::Open);
}

void TowerCardUI::Setup(const TowerDefinitionSO& definition, bool unlocked) {
    towerID = definition.towerID;
    isUnlocked = unlocked;
    iconImage.SetSprite(definition.towerIcon);
    nameText.SetText(definition.towerName);
    lockOverlay.SetActive(!unlocked);
}

// A locked card only writes to the log. `Populate` sets up its cards as unlocked, so from that
// list each one opens the dialog.
void TowerCardUI::Open() const {
    isUnlocked ? UnifiedUpgradeUIManager::Instance()->Open(towerID) : Log::Info("Tower locked!");
}

void TowerCollectionUIController::Populate() const {
    // Old cards are removed first, so pressing the menu button again rebuilds the list instead of
    // doubling it.
    contentHolder->object.DestroyChildren();
    for (const TowerDefinitionSO* tower : Towers().All()) {
        AddWidget<TowerCardUI>(*contentHolder, "Card_" + tower->towerID).Setup(*tower, true);
    }
    page->SetActive(true);
}

// Returns a reference into the save, so the increment in `Upgrade` changes the stored record
// itself. `currentTower` must be set first.
int& UnifiedUpgradeUIManager::Level() const { return PlayerSave().towers[currentTower->towerID].level; }

// The current level is the index of the stage to buy next. With three stages, level 0 pays for
// `stages[0]` and level 2 for `stages[2]`, while level 3 gives null. A negative level gives null
// as well, which keeps the index in range.
const TowerUpgradeCost* UnifiedUpgradeUIManager::NextCost() const {
    const std::vector<TowerUpgradeStage>& stages = currentTower->upgradeStages;
    return Level() >= 0 && Level() < Count(stages) ? &stages[Level()].TowerUpgradeCost : nullptr;
}

void UnifiedUpgradeUIManager::Open(const std::string& towerID) {
    // Has to come before `Refresh`, since the title, level, stats and price are all read from this
    // tower.
    currentTower = Towers().Get(towerID);
    panel->Open();
    Refresh();
}

// Redraws the whole dialog from the definition and the saved level, so it can be called after any
// change to either the level or the tower.
void UnifiedUpgradeUIManager::Refresh() {
    panel->title.SetText(currentTower->towerName);
    iconImage->SetSprite(currentTower->towerIcon);
    const Sprite* effect = StatusEffectIconLibrary::Get().GetIcon(currentTower->statusEffectType);
    // The badge is hidden both when the library has no icon and when the tower has no effect, even
    // if an icon exists for that case.
    statusEffectIconImage->SetSprite(effect).SetActive(effect &&
                                                       currentTower->statusEffectType != StatusEffectType::None);
    levelText->SetText("Level {0} / {1}", Level(), Count(currentTower->upgradeStages));
    targetTypeText->SetText("Hedef: {0}", currentTower->targetType);
    descriptionText->SetText(currentTower->description);

    const TowerStats stats = currentTower->GetStatsAtLevel(Level());
    damageText->SetText("Damage: {0}", stats.Damage);
    fireRateText->SetText("Attack Speed: {0}", stats.FireRate);
    rangeText->SetText("Range: {0}", stats.Range);
    critText->SetText("Crit Chance: {0}%", stats.critChance);
    ShowCost();
}

void UnifiedUpgradeUIManager::ShowCost() {
    const TowerUpgradeCost* cost = NextCost();
    // A null price is tested before it is read, so at the last level the button is simply
    // disabled.
    upgradeButton->SetInteractable(cost && CanPay(*cost));
    if (!cost) {
        blueprintCostText->SetText("Max level");
        goldCostText->SetText("");
        return;
    }
    goldCostText->SetText("Gold: {0}/{1}", Wallet().GetResourceAmount(Gold()), cost->goldCost);
    std::vector<std::string> lines;
    lines.reserve(cost->blueprintCosts.size());
    for (const BlueprintCost& row : cost->blueprintCosts) {
        // Held comes before needed: a row that asks for 5 with 2 held ends in "2/5". Each
        // blueprint gets its own line.
        lines.push_back(
            Format("{0}: {1}/{2}", row.Blueprint->resourceName, Wallet().GetResourceAmount(row.Blueprint), row.amount));
    }
    blueprintCostText->SetText(Join(lines, "\n"));
}

void UnifiedUpgradeUIManager::Upgrade() {
    // The price is checked again here, so the purchase doesn't rely on the button's state, which
    // is as old as the last `ShowCost`.
    const TowerUpgradeCost* cost = NextCost();
    if (!cost || !CanPay(*cost)) {
        return;
    }
    // Lives until the method returns, so the spending, the new level and the save all fall within
    // it.
    const PurchaseScope purchase;
    Wallet().Spend(Gold(), cost->goldCost, "resource_spend");
    for (const BlueprintCost& row : cost->blueprintCosts) {
        Wallet().Spend(row.Blueprint, row.amount, "resource_spend");
    }
    // Raised after the spending, since the level decides which price `NextCost` returns. `Refresh`
    // then shows the new level's stats and the price after it.
    ++Level();
    SaveProgress();
    Refresh();
}

// The page is returned without cards; they appear when `Populate` is called. The upgrade dialog is
// built here so that it exists before any card can be tapped.
TowerCollectionUIController& BuildTowerList(Object& screens, Object& dialogs) {
    Page& page = AddPage(screens, "TowerList", "Towers");
    auto& list = page.object.Add<TowerCollectionUIController>();
    list.page = page;
    list.contentHolder = AddScrollGrid(page.body, "Cards", {}, CardSize).content;
    BuildUpgradePanel(dialogs);
    return list;
}

} // namespace orsk::dev
