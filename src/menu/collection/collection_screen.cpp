/*
 * Builds the collection screen and keeps its lists, tabs and badges in step with what the player
 * owns. Changes arrive as a loadout redraw, a resource update or a call to the static Redraw; they
 * refill the lists from the save and the definition databases, or just refresh the arrows and
 * badges. The current tab is shared state: it decides which pages show, what the merge panel is
 * filtered to and whether the merge badge may light. BuildCollection creates the slot pools first,
 * because filling a list takes its slots from them.
 */
#include "menu/collection/collection_screen.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/rarity/rarity_config.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/dev_commands.h"
#include "engine/text/strings.h"
#include "menu/collection/collection_slot.h"
#include "menu/collection/loadout_preview.h"
#include "menu/collection/loadout_strip.h"
#include "menu/collection/tower_swap_panel.h"
#include "menu/home/home_screen.h"
#include "menu/home/main_menu_state.h"
#include "menu/home/resource_bar.h"
#include "menu/merge/merge_panel.h"
#include "menu/merge/merge_result_popup.h"
#include "menu/merge/merge_view_models.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/analytics/analytics_manager.h"
#include "progress/badges/badges.h"
#include "widgets/kit.h"
#include "widgets/tooltips/tooltip.h"
#include "widgets/warnings/warnings.h"

#include <algorithm>

namespace orsk {
namespace {

// Any type other than Tower gets the abilities, so a new EntityType would need a case of its own
// here.
std::vector<const InstancedDefinition*> Catalogue(EntityType type) {
    const MetaSaveManager& save = *MetaSaveManager::Instance();
    if (type == EntityType::Tower) {
        return {save.towerDatabase->All().begin(), save.towerDatabase->All().end()};
    }
    return {save.abilityDatabase->AllAbilities.begin(), save.abilityDatabase->AllAbilities.end()};
}

// For a tower the EquipManager decides, by instance ID; for other types the flag on the instance
// does.
bool IsInLoadout(const GameEntityInstanceData& instance) {
    return instance.Type == EntityType::Tower ? EquipManager::IsTowerEquipped(instance.InstanceID)
                                              : instance.IsEquipped;
}

// Has the shape of a list entry's tap action, like OpenHero and OnSlotClicked, so
// PopulateInstances can choose between them per entry. The id must be an instance ID here, not a
// definition ID.
void OpenInstance(const std::string& id, DefinitionType type) {
    MetaUpgradeUIManager& screen = *MetaUpgradeUIManager::Instance();
    type == DefinitionType::Tower ? screen.OpenTowerInstance(id) : screen.OpenSpellInstance(id);
}

void OpenHero(const std::string& id, DefinitionType type) { MetaUpgradeUIManager::Instance()->Open(id, type); }

// Empty for the hero tab and for no tab. Callers take that to mean that there is nothing to merge,
// or no type to filter by.
std::optional<EntityType> MergeFilter(TabType tab) {
    switch (tab) {
    case TabType::Tower: return EntityType::Tower;
    case TabType::Spell: return EntityType::Spell;
    default: return std::nullopt;
    }
}

// The id may be of either kind: a locked copy in the save is listed by its instance ID, a tower
// not owned at all by its definition ID. So an owned instance is looked up first, and the id
// itself serves as the definition ID when none is found. A tower that is unknown or has no
// required chapter gets the general warning.
void ExplainLockedTower(const std::string& id) {
    const GameEntityInstanceData* instance = FindOwnedInstance(id, EntityType::Tower);
    const TowerDefinitionSO* tower =
        MetaSaveManager::Instance()->towerDatabase->Get(instance ? instance->DefinitionID : id);
    if (tower && tower->requiredChapter > 0) {
        Warnings().ShowCampaingPanelCustom(Format("Beat chapter {0}", tower->requiredChapter));
    } else {
        Warnings().ShowCampaingPanel({WarningId::DifficultyLocked});
    }
}

// Blueprints are recognised by a piece of their resource name, so renaming such a resource can
// stop the arrows and the upgrade badge from following it.
bool PaysForUpgrades(const ResourceTypeSO& resource) {
    return resource.resourceID == ResourceIds::Gold || dynamic_cast<const ExperienceBook*>(&resource) ||
           Contains(resource.resourceName, "Blueprint");
}

} // namespace

// From here on the screen follows loadout and resource changes by itself. The ResourceManager must
// exist before this component is created.
void CollectionUIController::Created() {
    EquipManager::OnRedraw.Add(*this, &CollectionUIController::RedrawAll);
    ResourceManager::Instance()->OnResourceUpdated.Add(
        *this, [this](const ResourceTypeSO& resource, int, int) { OnResourceUpdated(resource); });
}

void CollectionUIController::Redraw() {
    // Callers may run in a scene without a collection; the call then does nothing.
    if (CollectionUIController* collection = Instance()) {
        collection->RedrawAll();
    }
}

// The lists leave out what is equipped, so lists and loadout are redrawn together; otherwise a
// tower just equipped could show in both or in neither.
void CollectionUIController::RedrawAll() {
    RefreshUI();
    EquipSlotUI::Instance()->RefreshAllSlots();
}

// ---- The lists

void CollectionUIController::PopulateCollectionUI() {
    PopulateInstances(towers, EntityType::Tower);
    PopulateHeroes();
    PopulateInstances(spells, EntityType::Spell);
}

void CollectionUIController::RefreshUI(RefreshType type) {
    switch (type) {
    case RefreshType::All: PopulateCollectionUI(); break;
    case RefreshType::Tower: PopulateInstances(towers, EntityType::Tower); break;
    case RefreshType::Hero: PopulateHeroes(); break;
    case RefreshType::Spell: PopulateInstances(spells, EntityType::Spell); break;
    }
    // Both badges are set whichever list was refilled, since a change in one kind can alter either
    // of them.
    UpdateMergeNotification();
    MetaUpgradeUIManager::UpdateUpgradeBadge();
}

// Splits one kind into what is owned and what is not. Owned instances are ranked, then listed one
// entry per copy, while the missing list has one entry per definition.
void CollectionUIController::PopulateInstances(const Tab& tab, EntityType type) {
    std::vector<const GameEntityInstanceData*> owned = OwnedInstances(type);
    // A stable sort keeps equally ranked copies in their order from one redraw to the next, so
    // slots do not trade places.
    std::ranges::stable_sort(owned, [](const auto* a, const auto* b) { return RanksAbove(*a, *b); });

    std::vector<CollectionList::Entry> listed, missing;
    for (const GameEntityInstanceData* instance : owned) {
        const InstancedDefinition* definition = FindDefinition(instance->DefinitionID, type);
        // An instance whose definition can no longer be found is skipped, and an equipped one is
        // shown by the loadout instead. A copy that is still locked explains itself on a tap
        // rather than opening its page.
        if (definition && !IsInLoadout(*instance)) {
            listed.push_back({definition->ID(), SlotItem::Of(*instance, *definition),
                              instance->IsUnlocked ? OpenInstance : OnSlotClicked});
        }
    }
    for (const InstancedDefinition* definition : Catalogue(type)) {
        // Compares with all owned instances, not with the listed ones. Otherwise a tower whose
        // only copy is in the loadout would turn up as still to be obtained.
        if (std::ranges::count(owned, definition->ID(), &GameEntityInstanceData::DefinitionID) == 0) {
            missing.push_back({definition->ID(), SlotItem::Locked(*definition), OnSlotClicked});
        }
    }
    tab.owned->Populate(listed);
    tab.toBeObtained->Populate(missing);
}

// Heroes have no copies: each is one entry, in database order, sorted by its unlocked flag into
// one list or the other. A tap opens the hero's page in both cases.
void CollectionUIController::PopulateHeroes() {
    std::vector<CollectionList::Entry> owned, missing;
    for (const HeroInnitSO* hero : MetaSaveManager::Instance()->heroDatabase->All()) {
        const SlotItem item = SlotItem::Of(*hero);
        (item.isUnlocked ? owned : missing).push_back({hero->HeroID, item, OpenHero});
    }
    heroes.owned->Populate(owned);
    heroes.toBeObtained->Populate(missing);
}

// Searches the owned towers alone; spells and heroes are not looked at. The result is a pooled
// slot, which the next Populate may give to another tower, so it should not be kept.
CollectionSlotUI* CollectionUIController::FindCollectionSlotForInstance(std::string_view instanceID) const {
    for (CollectionSlotUI& slot : towers.owned->Slots()) {
        if (slot.id == instanceID) {
            return &slot;
        }
    }
    return nullptr;
}

void CollectionUIController::OnSlotClicked(const std::string& id, DefinitionType type) {
    switch (type) {
    case DefinitionType::Tower: ExplainLockedTower(id); break;
    case DefinitionType::Hero:
        // A hero without a save record counts as the default record of ValueOr. An unlocked hero
        // gets no message.
        if (!PlayerSave().heroes.ValueOr(id).isUnlocked) {
            Warnings().ShowSummonPanelCustom("You need to summon the hero with shard! Go to summon!");
        }
        break;
    case DefinitionType::Spell:
        Warnings().ShowLockedPanelCustom("Earn stars in the campaign to win new spells.");
        break;
    }
}

// ---- The badges

bool CollectionUIController::CanMergeInstances(EntityType type) {
    // Counts copies per definition and rarity, and stops at the first group that is large enough.
    // Copies of a rarity that cannot merge fail the first test and are never counted. Three
    // Archers of one mergeable rarity are enough; two of one and one of another are not, as they
    // count under separate keys.
    OrderedMap<std::pair<std::string, RarityType>, int> copies;
    return std::ranges::any_of(OwnedInstances(type), [&](const GameEntityInstanceData* instance) {
        return RarityHelper::CanMerge(instance->Rarity) &&
               ++copies[{instance->DefinitionID, instance->Rarity}] >= MergePanelViewModel::SLOT_COUNT;
    });
}

// The badge speaks for the open tab alone: spells that could merge do not light it while the tower
// tab is shown, and on the hero tab it is off.
void CollectionUIController::UpdateMergeNotification() const {
    const std::optional<EntityType> type = MergeFilter(currentTab);
    MetaNotificationManager::SetFlag("MergeAvailable", type && CanMergeInstances(*type));
}

void CollectionUIController::OnResourceUpdated(const ResourceTypeSO& resource) {
    // Only resources that upgrades cost can change an arrow, so others skip the walk over the
    // slots. The lists themselves are not refilled, as a resource changes no ownership.
    if (PaysForUpgrades(resource)) {
        MetaUpgradeUIManager::UpdateUpgradeBadge();
        for (const Tab* tab : {&towers, &heroes, &spells}) {
            for (CollectionSlotUI& slot : tab->owned->Slots()) {
                slot.RefreshUpgradeArrow();
            }
        }
        EquipSlotUI::Instance()->RefreshUpgradeArrows();
    }
    UpdateMergeNotification();
}

// ---- Opening and tabs

void CollectionUIController::Open() {
    // Opens the page without choosing a tab; both callers do that right after.
    collectionPanel->SetActive(true);
    RedrawAll();
    if (MainMenuStateController* menu = MainMenuStateController::Instance()) {
        menu->SetState(MainMenuState::Collection);
    }
}

void CollectionUIController::ToggleCollectionUI() {
    if (collectionPanel->IsActive()) {
        CloseCollectionPanel();
    } else {
        Open();
        // Until the menu tutorial is completed the screen opens on the towers, afterwards on the
        // heroes.
        ShowTab(PlayerSave().tutorialMetaCompleted ? TabType::Hero : TabType::Tower);
    }
}

void CollectionUIController::OpenCollectionWithHeroTab() {
    // When the panel is already open only the tab changes, without a full redraw.
    if (!collectionPanel->IsActive()) {
        Open();
    }
    ToggleHeroPanel();
    AnalyticsManager::Design("CORE:COLLECTION:HERO_TAB");
}

void CollectionUIController::CloseCollectionPanel() {
    collectionPanel->SetActive(false);
    // Choosing no tab hides all three pages and clears the merge badge, which belongs to an open
    // tab.
    ShowTab(TabType::None);
    if (MainMenuStateController* menu = MainMenuStateController::Instance()) {
        menu->GoHome();
    }
}

// The one place where the current tab changes. Page visibility, button highlights, the merge
// button and its badge all follow from it, so a tab should not be switched in any other way.
void CollectionUIController::ShowTab(TabType tab) {
    currentTab = tab;
    for (const auto& [each, type] :
         {std::pair{&heroes, TabType::Hero}, {&towers, TabType::Tower}, {&spells, TabType::Spell}}) {
        each->panel->SetActive(type == tab);
        Tabs::ShowChosen(*each->button, type == tab);
    }
    // Towers and spells are filled again on each visit to their tab. Heroes are not; their list is
    // as the last refresh left it.
    if (const std::optional<EntityType> type = MergeFilter(tab)) {
        PopulateInstances(tab == TabType::Tower ? towers : spells, *type);
    }
    // On the hero tab the merge button is not only disabled but lets taps through to the hint area
    // around it, which then explains why. With no tab open it stays interactable.
    mergeButton->SetInteractable(tab != TabType::Hero);
    mergeButton->SetPassesTaps(tab == TabType::Hero);
    UpdateMergeNotification();
}

// Parts that this hero page does not have are null and are skipped. The highlight is set by name,
// even if the part itself is missing.
void CollectionUIController::ShowHeroPart(const Widget* part, std::string_view tabName) {
    for (Widget* each : {heroTab, awakenTab, traitTab}) {
        if (each) {
            each->SetActive(each == part);
        }
    }
    MetaUpgradeUIManager::Instance()->SetHighlightedTab(tabName);
}

void CollectionUIController::OpenMergePanel() {
    // Redraw goes along as a callback, so that the lists can catch up with a merge. From the hero
    // tab the filter would be empty.
    MergePanelView::Instance()->Show(std::make_unique<MergePanelViewModel>(MergeFilter(currentTab), Redraw));
}

void CollectionUIController::OpenTutorialTowerSegment() {
    MetaUpgradeUIManager::Instance()->Open("Archer", DefinitionType::Tower);
}

// ---- The screen

namespace {

CollectionUIController::Tab AddTab(Object& bar, Object& pages, const std::string& title, Picture icon,
                                   std::string_view poolKey, std::string_view emptyText) {
    ToneButton& button = AddButton(bar, title + "Tab", title).WithIcon(icon).Compact().Flex().Height(96);
    ScrollList& list = AddScrollList(pages, title + "List").Inactive();
    // The order follows the fields of Tab: button, panel, owned, toBeObtained. The second list has
    // no text for when it is empty, so CollectionList hides it with its heading once everything
    // has been obtained.
    return {button, list, AddWidget<CollectionList>(list.content, "Owned", poolKey, "Owned", emptyText),
            AddWidget<CollectionList>(list.content, "ToBeObtained", poolKey, "To Be Obtained", "")};
}

/// "Collection/Give Archer", and so on for every definition.
template <class Instance>
void OfferCopies(const Referable& owner, EntityType type, OrderedMap<std::string, Instance> PlayerSaveData::* owned) {
    for (const InstancedDefinition* definition : Catalogue(type)) {
        // The command keeps the ID by value and looks the definition up when it runs. The member
        // pointer selects the map in the save that receives the copy, so towers and spells share
        // this code.
        DevCommands::Add(owner, "Collection/Give " + definition->ID(), [owned, id = definition->ID(), type] {
            Instance copy;
            copy.InitializeFrom(*FindDefinition(id, type));
            (PlayerSave().*owned)[copy.InstanceID] = copy;
            SaveProgress();
            CollectionUIController::Redraw();
        });
    }
}

} // namespace

CollectionUIController& BuildCollection(Object& screens, Object& dialogs) {
    const Theme& theme = Theme::Get();
    // Must come before any list is filled, since TakeSlot draws from these pools.
    CreateSlotPools();
    Group& canvas = AddGroup(screens, "CollectionScreen").Cover();
    auto& collection = canvas.object.Add<CollectionUIController>();

    Page& page = AddPage(canvas, "CollectionPage", "Collection");
    page.ClosedBy(collection, &CollectionUIController::ToggleCollectionUI);
    collection.collectionPanel = page;
    AddWalletCounter(page.header, ResourceIds::Gold);

    Group& columns = AddRow(page.body, "Columns").Fill().Gap(theme.margin);
    BuildLoadoutStrip(columns);
    Group& shelves = AddColumn(columns, "Shelves").Fill();
    Group& bar = AddRow(shelves, "Tabs").FillWidth().Gap(theme.smallGap);
    collection.heroes = AddTab(bar, shelves, "Heroes", "helmet", HERO_SLOT_POOL_KEY, "No heroes yet.");
    collection.towers =
        AddTab(bar, shelves, "Towers", "tower", TOWER_SLOT_POOL_KEY, "All your towers are in the loadout.");
    collection.spells =
        AddTab(bar, shelves, "Spells", "meteor", SPELL_SLOT_POOL_KEY, "All your spells are in the loadout.");
    collection.heroes.button->Does(collection, &CollectionUIController::ToggleHeroPanel);
    collection.towers.button->Does(collection, &CollectionUIController::ToggleTowerPanel);
    collection.spells.button->Does(collection, &CollectionUIController::ToggleSpellPanel);

    AddGroup(bar, "Gap").Width(theme.gap);
    // The merge button is placed inside this hint area, so that the taps it passes through on the
    // hero tab land here.
    Button& hint = AddHintArea(bar, "Merge", "Only towers and spells can be merged. Open one of their tabs.").Flex();
    ToneButton& merge =
        AddButton(hint, "Merge", "Merge", Tone::Magic).WithIcon("merge").Compact().FillWidth().Height(96);
    collection.mergeButton = merge.Does(collection, &CollectionUIController::OpenMergePanel);
    AddBadge(merge, "MergeAvailable");

    BuildTowerSwapPanel(canvas);
    BuildUpgradeScreen(dialogs);
    BuildMergePanel(dialogs);
    BuildMergeResultPopup(dialogs);
    OfferCopies(collection, EntityType::Tower, &PlayerSaveData::towerInstances);
    OfferCopies(collection, EntityType::Spell, &PlayerSaveData::spellInstances);
    return collection;
}

// The collection is built first, as the button, the badge and the loadout preview below all refer
// to it or to the loadout.
void BuildCollection(const HomeScreen& home) {
    CollectionUIController& collection = BuildCollection(*home.screens, *home.dialogs);
    home.collection->Does(collection, &CollectionUIController::ToggleCollectionUI);
    AddBadge(*home.collection, "CollectionUpgrade");
    // It is the same button in another shape, so it is out of reach whenever that one is.
    AddLoadoutPreview(*home.loadoutStrip, *EquipSlotUI::Instance()).Does(collection, [button = home.collection] {
        if (button->Answers()) {
            CollectionUIController::Instance()->ToggleCollectionUI();
        }
    });
}

} // namespace orsk
