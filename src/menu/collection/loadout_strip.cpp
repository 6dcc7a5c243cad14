/*
 * Paints the equipped hero, its ability, the towers and the spell from the player's save, and
 * decides what a tap on them opens. BuildLoadoutStrip must come first, as the refresh methods
 * write through the references that it fills. Innit then ties the full refresh to the loading of
 * the save. A refresh reads the save afresh and keeps no copy, so it can be repeated at any time
 * after a change. Towers and spells are sought first as owned instances and then in the older
 * records, which are kept by definition.
 */
#include "menu/collection/loadout_strip.h"

#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "menu/collection/collection_screen.h"
#include "menu/collection/collection_slot.h"
#include "menu/upgrades/upgrade_screen.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// Shared by the tower slots and the row that holds them, so the row is exactly one slot high.
constexpr Vec2 TowerSize{184, 240};

const MetaSaveManager& Catalogues() { return *MetaSaveManager::Instance(); }

void OpenPage(const std::string& id, DefinitionType type) { MetaUpgradeUIManager::Instance()->Open(id, type); }

// An index past the end gives an empty string, so a save may list fewer towers than the strip has
// slots: with two IDs, index 2 gives "". The index must not be negative.
std::string EntryAt(const std::vector<std::string>& slots, int index) {
    return index < Count(slots) ? slots[index] : std::string();
}

// Starts from the locked item because an older record has no instance to build one from, then puts
// right the two fields that differ.
SlotItem OlderItem(const InstancedDefinition& definition, int level) {
    SlotItem item = SlotItem::Locked(definition);
    item.isUnlocked = true;
    item.level = level;
    return item;
}

// The instance list wins over the older list at the same index. Nothing is returned for a place
// that should be painted empty.
std::optional<SlotItem> EquippedTower(int index) {
    const PlayerSaveData& save = PlayerSave();
    if (const TowerInstanceData* tower = save.towerInstances.Find(EntryAt(save.equippedTowerInstanceIDs, index))) {
        const TowerDefinitionSO* definition = Catalogues().towerDatabase->Get(tower->DefinitionID);
        if (!definition) {
            Log::Error("[EquipSlotUI] Tower definition '{0}' not found!", tower->DefinitionID);
            // An instance without a definition ends the search here; the older list is not tried.
            return std::nullopt;
        }
        SlotItem item = SlotItem::Of(*tower, *definition);
        item.isUnlocked = true;
        return item;
    }
    // Reached when the instance list has no entry for this place, or names an instance that the
    // save does not hold. Both a record and a definition are needed for a card.
    const std::string olderID = EntryAt(save.equippedTowerIDs, index);
    const TowerSaveData* record = save.towers.Find(olderID);
    const TowerDefinitionSO* definition = Catalogues().towerDatabase->Get(olderID);
    return record && definition ? std::optional(OlderItem(*definition, record->level)) : std::nullopt;
}

Group& AddSection(Object& parent, std::string_view title) {
    Group& section = AddColumn(parent, std::string(title)).Gap(4);
    AddLabel(section, "Caption", title, TextStyle::Muted);
    return section;
}

} // namespace

// Paints nothing itself: it subscribes and yields for a frame, and the painting is done when the
// save manager raises its event.
Routine EquipSlotUI::Innit() {
    MetaSaveManager::Instance()->OnSaveLoaded.AddOnce(*this, &EquipSlotUI::RefreshAllSlots);
    co_await NextFrame();
}

void EquipSlotUI::RefreshAllSlots() {
    RefreshHeroSlot();
    RefreshTowerSlots();
    RefreshSpellSlots();
}

void EquipSlotUI::RefreshHeroSlot() {
    const HeroInnitSO* hero = Catalogues().heroDatabase->Get(PlayerSave().equippedHeroID);
    equippedHeroText->SetText(hero ? hero->HeroName : "");
    // Emptied before the hero is looked at, so the last hero's ability does not linger when there
    // is no hero, or when the new one's ability has no icon.
    heroAbilitySlotUI->SetupEmpty(DefinitionType::Spell);
    if (!hero) {
        heroSlotUI->SetupEmpty(DefinitionType::Hero);
        return;
    }
    equippedHeroText->SetColor(hero->heroNameColor);
    SlotItem item = SlotItem::Of(*hero);
    item.icon = hero->GetIcon(IconContext::Equip);
    // The item follows the save, which may not count the hero as owned; a hero in the loadout is
    // shown unlocked regardless. The fixed rarity below keeps the frame the same for all heroes.
    item.isUnlocked = true;
    item.rarity = RarityType::Common;
    heroSlotUI->Setup(item, OpenPage);

    if (const AbilityStrategySO* ability = hero->HeroActiveAbilityData.heroAbilitySO; ability && ability->icon) {
        // The item has no id of its own, so the tap captures the hero's and opens the hero's page.
        // The level shown is the hero's too.
        heroAbilitySlotUI->Setup({.icon = ability->icon, .type = DefinitionType::Spell, .level = item.level},
                                 [id = hero->HeroID](auto&&...) { MetaUpgradeUIManager::Instance()->OpenHero(id); });
    }
}

void EquipSlotUI::RefreshTowerSlots() {
    for (int i = 0; i < Count(towerSlotUIs); ++i) {
        RefreshTowerSlot(i);
    }
}

void EquipSlotUI::RefreshTowerSlot(int index) {
    const auto onTap = [index](const std::string& id, DefinitionType type) {
        // A swap in progress has the first claim on the tap. When the manager reports it as
        // handled, neither the tower panel nor a page may open on top.
        if (EquipManager::OnTowerSlotClicked(index)) {
            return;
        }
        if (id.empty()) {
            CollectionUIController::Instance()->ToggleTowerPanel();
        } else {
            OpenPage(id, type);
        }
    };
    if (const std::optional<SlotItem> tower = EquippedTower(index)) {
        towerSlotUIs[index]->Setup(*tower, onTap);
    } else {
        towerSlotUIs[index]->SetupEmpty(DefinitionType::Tower, onTap);
    }
}

void EquipSlotUI::RefreshSpellSlots() {
    // Painted empty first, so every early return below leaves a slot that opens the spell panel
    // and not the previous spell.
    spellSlotUI->SetupEmpty(DefinitionType::Spell,
                            [](auto&&...) { CollectionUIController::Instance()->ToggleSpellPanel(); });
    const PlayerSaveData& save = PlayerSave();
    // The older ID counts only while the instance ID is blank. An instance ID that cannot be found
    // leaves the slot empty, whereas a tower would fall back to its older entry.
    if (save.equippedSpellInstanceID.empty()) {
        if (!save.equippedSpellID.empty()) {
            RefreshSpellSlots_Legacy(save.equippedSpellID);
        }
        return;
    }
    const SpellInstanceData* spell = save.spellInstances.Find(save.equippedSpellInstanceID);
    if (!spell) {
        Log::Error("[EquipSlotUI] Equipped spell instance '{0}' not found!", save.equippedSpellInstanceID);
        return;
    }
    const SpellStrategySO* definition = Catalogues().abilityDatabase->Get(spell->DefinitionID);
    if (!definition) {
        Log::Error("[EquipSlotUI] Spell definition '{0}' not found!", spell->DefinitionID);
        return;
    }
    SlotItem item = SlotItem::Of(*spell, *definition);
    item.icon = definition->GetIcon(IconContext::Equip);
    item.rarity = RarityType::Common;
    spellSlotUI->Setup(
        item, [](const std::string& id, DefinitionType) { MetaUpgradeUIManager::Instance()->OpenSpellInstance(id); });
}

void EquipSlotUI::RefreshSpellSlots_Legacy(const std::string& spellID) {
    const SpellStrategySO* definition = Catalogues().abilityDatabase->Get(spellID);
    if (!definition) {
        Log::Warning("[EquipSlotUI] Legacy spell '{0}' not found!", spellID);
        return;
    }
    const SpellSaveData* record = PlayerSave().spells.Find(spellID);
    // A spell without a record is shown at level 1; a tower without one is not shown at all.
    SlotItem item = OlderItem(*definition, record ? record->level : 1);
    item.icon = definition->GetIcon(IconContext::Equip);
    item.rarity = RarityType::Common;
    spellSlotUI->Setup(item, OpenPage);
}

void EquipSlotUI::RefreshUpgradeArrows() {
    heroSlotUI->RefreshUpgradeArrow();
    spellSlotUI->RefreshUpgradeArrow();
    for (CollectionSlotUI* slot : towerSlotUIs) {
        slot->RefreshUpgradeArrow();
    }
}

void EquipSlotUI::HighlightSlots(bool on, bool isSwapMode) {
    // The mode matters only while `on` is true; switching off returns the tint to white in either
    // mode.
    const Color highlight = isSwapMode ? Color::Cyan.WithAlpha(0.7f) : Color::Yellow;
    for (CollectionSlotUI* slot : towerSlotUIs) {
        slot->SetColor(on ? highlight : Color::White);
        slot->selected = on;
    }
}

EquipSlotUI& BuildLoadoutStrip(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& panel = AddPanel(parent, "Loadout").FillHeight().Gap(theme.smallGap).Align(Anchor::Top);
    EquipSlotUI& strip = panel.object.Add<EquipSlotUI>();
    AddLabel(panel, "Heading", "Loadout", TextStyle::Heading);

    Group& top = AddRow(panel, "Top").Gap(theme.padding);
    Group& hero = AddColumn(top, "Hero").Gap(4);
    strip.equippedHeroText = AddLabel(hero, "EquippedHero", {}, TextStyle::Strong).Height(48);
    strip.heroSlotUI = AddCollectionSlot(hero, "HeroSlot").Sized(384, 384).WithoutName();
    Group& side = AddColumn(top, "Side").Gap(theme.smallGap);
    strip.heroAbilitySlotUI = AddCollectionSlot(AddSection(side, "Ability"), "AbilitySlot").Sized(176).WithoutName();
    strip.spellSlotUI = AddCollectionSlot(AddSection(side, "Spell"), "SpellSlot").Sized(176).WithoutName();
    strip.heroSlotUI->SetDefaultEmptyBG("slot_unknown");
    strip.heroAbilitySlotUI->SetDefaultEmptyBG("slot_unknown");
    // The tower slots are left out and keep the longer level text.
    for (CollectionSlotUI* slot : {strip.heroSlotUI, strip.heroAbilitySlotUI, strip.spellSlotUI}) {
        slot->SetUseSimpleLevelFormat(true);
    }

    // The row keeps its height while the swap panel has lifted the slots out of it.
    Group& towers = AddRow(AddSection(panel, "Towers"), "Slots").Gap(16).Height(TowerSize.y);
    for (int i = 0; i < Count(strip.towerSlotUIs); ++i) {
        // Names count from 1 while the array counts from 0, so index 0 is "TowerSlot1".
        strip.towerSlotUIs[i] =
            AddCollectionSlot(towers, Format("TowerSlot{0}", i + 1)).Sized(TowerSize.x, TowerSize.y);
    }
    return strip;
}

} // namespace orsk
