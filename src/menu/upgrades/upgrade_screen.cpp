/*
 * Switches the upgrade screen between its pages for towers, spells, a hero's details and a hero's
 * upgrades. A call to open something first hides the other pages, then tells the wanted page what
 * to show; heroes also pass through `SelectHero`, which sets the `currentHero` that the rest of
 * the path dereferences. Where a hero view is missing, the older hero page is raised through an
 * event instead. `BuildUpgradeScreen` creates the manager and then the pages, and fills in the
 * references that the opening methods use.
 */
#include "menu/upgrades/upgrade_screen.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "menu/collection/collection_screen.h"
#include "menu/heroes/hero_info_panel.h"
#include "menu/heroes/hero_upgrade_panel.h"
#include "menu/heroes/trait_panel.h"
#include "menu/upgrades/instance_page.h"
#include "menu/upgrades/showcase.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "widgets/kit.h"
#include "widgets/tooltips/tooltip.h"
#include "widgets/warnings/warnings.h"

namespace orsk {

// Unequipping closes the screen. The lambda drops the runtime data that the level-up event also
// carries, since the handler needs only the hero's definition.
void MetaUpgradeUIManager::Created() {
    EquipManager::OnUnequipped.Add(*this, &MetaUpgradeUIManager::Close);
    HeroStatUpgradeManager::OnHeroLevelUp.Add(
        *this, [this](const HeroRuntimeData&, const HeroInnitSO& hero) { OnHeroLevelUp(hero); });
}

// Only hides: the page that is kept is not switched on here, so the caller must show it
// afterwards. With null, all four go, which is how `Close` works and also what happens when a hero
// view is missing. References that are not set are skipped.
void MetaUpgradeUIManager::HidePagesExcept(const Component* page) {
    for (const Component* each : std::initializer_list<const Component*>{towerUpgradePanel, spellUpgradePanel,
                                                                         heroInfoPanelView, heroUpgradePanelView}) {
        if (each && each != page) {
            each->object.SetActive(false);
        }
    }
    if (TooltipBinder* tooltip = TooltipBinder::Instance()) {
        tooltip->Hide();
    }
}

void MetaUpgradeUIManager::Close() {
    HidePagesExcept(nullptr);
    OnClosed();
}

// Any type other than hero or spell is treated as a tower. Its `id` is tried as an instance first
// and as a definition second, so callers may pass either. If neither matches, the page that is
// open stays as it was, because nothing is hidden before a tower is found.
void MetaUpgradeUIManager::Open(std::string id, DefinitionType type) {
    if (type == DefinitionType::Hero) {
        OpenHero(std::move(id));
    } else if (type == DefinitionType::Spell) {
        HidePagesExcept(spellUpgradePanel);
        spellUpgradePanel->OpenOlderSpell(id);
    } else if (FindOwnedInstance(id, EntityType::Tower)) {
        OpenTowerInstance(std::move(id));
    } else if (std::string found = FindInstanceByDefinitionID(id, EntityType::Tower); !found.empty()) {
        OpenTowerInstance(std::move(found));
    } else {
        Log::Warning("[MetaUpgradeUI] No tower instance found for definition '{0}'", id);
    }
}

void MetaUpgradeUIManager::OpenTowerInstance(std::string instanceID) {
    HidePagesExcept(towerUpgradePanel);
    towerUpgradePanel->Open(instanceID);
}

void MetaUpgradeUIManager::OpenSpellInstance(std::string instanceID) {
    HidePagesExcept(spellUpgradePanel);
    spellUpgradePanel->Open(instanceID);
}

// The record is looked up before the payment, and `&&` stops at a missing one, so no gold goes
// without a level in return. With a record at level 1 and 10 gold paid, it goes to level 2, is
// saved, and the collection is redrawn.
void MetaUpgradeUIManager::ForceUpgradeTower() {
    constexpr int Price = 10;
    ResourceManager& wallet = *ResourceManager::Instance();
    TowerSaveData* archer = PlayerSave().towers.Find("Archer");
    // Lives until the function returns, so the payment, the new level and the save all happen
    // within it.
    const PurchaseScope purchase;
    if (archer && wallet.Spend(wallet.GetByID(ResourceIds::Gold), Price, "TutorialTowerUpgrade")) {
        ++archer->level;
        SaveProgress();
        CollectionUIController::Redraw();
    }
}

// ---- Heroes

bool MetaUpgradeUIManager::SelectHero(const std::string& id) {
    // Assigned before the checks, so an unknown id leaves `currentHero` null. Callers must look at
    // the result before they dereference it.
    currentHero = MetaSaveManager::Instance()->heroDatabase->Get(id);
    if (!currentHero) {
        Log::Error("[MetaUpgradeUI] Hero definition not found for '{0}'", id);
        return false;
    }
    if (!PlayerSave().heroes.Contains(id)) {
        Log::Error("[MetaUpgradeUI] Hero save data not found for '{0}'", id);
        return false;
    }
    return true;
}

void MetaUpgradeUIManager::OpenHero(std::string id) {
    if (SelectHero(id)) {
        HidePagesExcept(heroInfoPanelView);
        // Without a view the line above was given null and hid every page, which clears the way
        // for the older one.
        heroInfoPanelView ? heroInfoPanelView->Show(*currentHero) : OpenOlderHeroPage();
    }
}

// Takes the same path as `OpenHero`, with the upgrade page in place of the info page and the same
// fallback.
void MetaUpgradeUIManager::OpenHeroUpgrade(std::string id) {
    if (SelectHero(id)) {
        HidePagesExcept(heroUpgradePanelView);
        heroUpgradePanelView ? heroUpgradePanelView->Show(*currentHero) : OpenOlderHeroPage();
    }
}

// Needs a `currentHero`, so it is called only after `SelectHero` has returned true. Listeners get
// the hero before the trait list is filled.
void MetaUpgradeUIManager::OpenOlderHeroPage() {
    OnOlderHeroPage(*currentHero);
    BuildTraitList(*currentHero, DefinitionType::Hero);
}

// Unless the upgrade page is active, this goes to the info page of the hero that levelled, even if
// another page was showing. The collection is redrawn either way.
void MetaUpgradeUIManager::OnHeroLevelUp(const HeroInnitSO& hero) {
    // The upgrade panel redraws itself, and would only flicker if it were closed for a moment.
    if (!heroUpgradePanelView || !heroUpgradePanelView->object.IsActive()) {
        OpenHero(hero.HeroID);
    }
    CollectionUIController::Redraw();
}

void MetaUpgradeUIManager::TryIncreaseLevelCap(std::string heroID) {
    if (!TryRaiseHeroLevelCap(heroID)) {
        Warnings().ShowKaynakYetersizPanelCustom(
            Format("Not enough: {0}", HeroProgression::Get().levelCapIncreaseResource->resourceName));
        return;
    }
    CollectionUIController::Redraw();
    // Comes before the celebration, so that the info page has been given this hero by the time its
    // showcase plays. It is also the last use of `heroID`, which is moved from here.
    OpenHero(std::move(heroID));
    if (heroInfoPanelView) {
        heroInfoPanelView->showcase->Celebrate("Cap Raised!", "LevelUp");
    }
}

// Compares the text of the names, and each button is updated on every call, so the tab chosen
// before loses its mark. A name that matches none leaves no tab marked.
void MetaUpgradeUIManager::SetHighlightedTab(std::string_view tabName) {
    for (const auto& [button, name] :
         {std::pair{heroTabButton, "Hero"}, {awakenTabButton, "Awaken"}, {blessingTabButton, "Blessing"}}) {
        if (button) {
            Tabs::ShowChosen(*button, tabName == name);
        }
    }
}

void MetaUpgradeUIManager::BuildTraitList(const IDefinition& definition, DefinitionType type) {
    traitList->Show(definition, type);
}

// ---- The screen

UpgradeDialog AddUpgradeDialog(Object& canvas, std::string name) {
    const Theme& theme = Theme::Get();
    Dialog& dialog = AddDialog(canvas, std::move(name), {}, 1720, 970);
    dialog.ClosedBy(*MetaUpgradeUIManager::Instance(), &MetaUpgradeUIManager::Close);
    dialog.footer.SetActive(false);
    Group& columns = AddRow(dialog.body, "Columns").Fill().Gap(theme.margin);
    // Braced initialisers run from left to right, so the showcase joins the row before the details
    // column. Plain function arguments would not promise that order.
    return {dialog, AddShowcase(columns), AddColumn(columns, "Details").Fill().Gap(theme.smallGap)};
}

MetaUpgradeUIManager& BuildUpgradeScreen(Object& canvas) {
    Group& root = AddGroup(canvas, "UpgradeScreen").Cover();
    // Added before any page is built, because `AddUpgradeDialog` ties the close button to the
    // manager's singleton instance.
    auto& screen = root.object.Add<MetaUpgradeUIManager>();
    screen.towerUpgradePanel = BuildInstancePage(root, EntityType::Tower);
    screen.spellUpgradePanel = BuildInstancePage(root, EntityType::Spell);
    screen.heroInfoPanelView = BuildHeroInfoPanel(root);
    screen.heroUpgradePanelView = BuildHeroUpgradePanel(root);
    screen.traitList = BuildTraitPanel(root);
    return screen;
}

} // namespace orsk
