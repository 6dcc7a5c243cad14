/*
 * Fills and runs the page for one owned tower or spell. Open takes an instance by its ID, and
 * OpenOlderSpell a spell by its definition; both find their data, call Present to reset the page,
 * draw the level, stats and price, and bind the buttons to that ID. An instance is upgraded by
 * UpgradeService, while an older spell is paid for here from the wallet. Either way a success
 * opens the page again on the same ID, which reads the new level and binds the buttons afresh.
 */
#include "menu/upgrades/instance_page.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/rarity/rarity_config.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "core/upgrades/power_calculation.h"
#include "core/upgrades/upgrade_service.h"
#include "menu/collection/collection_screen.h"
#include "menu/upgrades/prices.h"
#include "menu/upgrades/showcase.h"
#include "menu/upgrades/swipe_pages.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/analytics/analytics_manager.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

float PowerOf(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    if (const auto* tower = dynamic_cast<const TowerInstanceData*>(&instance)) {
        return PowerCalculationService::CalculateTowerPower(tower, &definition);
    }
    return PowerCalculationService::CalculateSpellPower(dynamic_cast<const SpellInstanceData*>(&instance), &definition);
}

// Called only for a tower's failure, whose text goes to the log and not onto the page. A result
// without a line of its own is written by its value.
std::string Explain(UpgradeResult result) {
    switch (result) {
    case UpgradeResult::InsufficientResources: return "Not enough resources for upgrade!";
    case UpgradeResult::MaxLevel: return "Tower is already at maximum level!";
    case UpgradeResult::EntityNotFound: return "Tower instance not found!";
    case UpgradeResult::NoUpgradeStages: return "No upgrade stages configured for this tower!";
    default: return Format("Upgrade failed: {0}", result);
    }
}

const SpellUpgradeStage* NextOlderStage(const SpellStrategySO& spell, const SpellSaveData& record) {
    // The level is the index of the next stage: level 0 finds the first, and with five stages
    // level 5 finds none. The pointer leads into the spell's own list and must not outlive it.
    return record.level >= 0 && record.level < Count(spell.upgradeStages) ? &spell.upgradeStages[record.level]
                                                                          : nullptr;
}

} // namespace

void InstancePage::Present() {
    // Only a page that was closed goes back to its first panel, so after an upgrade the player
    // stays on the one being read.
    if (!dialog->IsActive()) {
        dialog->Open();
        swipeController->ScrollToPanel(0);
    }
    // Each opening adds a handler, so without this a second opening would let one tap upgrade
    // twice, or upgrade the item shown before as well.
    upgradeButton->OnClick.Clear();
}

void InstancePage::Open(const std::string& instanceID) {
    const GameEntityInstanceData* instance = FindOwnedInstance(instanceID, kind);
    if (!instance) {
        Log::Error("[MetaUpgradeUI] {0} instance '{1}' not found!", kind, instanceID);
        return;
    }
    const InstancedDefinition* definition = FindDefinition(instance->DefinitionID, kind);
    if (!definition) {
        Log::Error("[MetaUpgradeUI] {0} definition '{1}' not found!", kind, instance->DefinitionID);
        return;
    }
    Present();
    Fill(*instance, *definition);
    upgradeButton->OnClick.Add(*this, [this, instanceID] { Upgrade(instanceID); });
    OfferEquip(instanceID,
               kind == EntityType::Tower ? EquipManager::IsTowerEquipped(instanceID) : instance->IsEquipped);
}

void InstancePage::Fill(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    ShowDefinition(definition, instance.Rarity);
    showcase->levelText.SetText("LVL {0}/{1}", instance.Level, instance.GetMaxLevel());
    const float power = PowerOf(instance, definition);
    showcase->SetPower(power > 0 ? std::optional(power) : std::nullopt);
    swipeController->Setup(instance, definition);

    const UpgradeStage* stage = instance.NextStage(definition);
    // Show both draws the price and answers whether it is held, so the button depends on a call
    // that must run. With no stage it is skipped, and ShowMax draws in its place below.
    upgradeButton->SetInteractable(stage && price->Show(stage->ResourceRequirements));
    if (!stage) {
        price->ShowMax(RarityHelper::CanMerge(instance.Rarity) ? "Merge three copies to raise the level cap." : "");
    }
}

void InstancePage::ShowDefinition(const InstancedDefinition& definition, RarityType rarity) {
    if (const auto* spell = dynamic_cast<const SpellStrategySO*>(&definition)) {
        dialog->title.SetText(spell->SpellName());
        showcase->Show(spell->GetIcon(IconContext::Collection), spell->spellBackground, rarity);
    } else if (const auto* tower = dynamic_cast<const TowerDefinitionSO*>(&definition)) {
        dialog->title.SetText(tower->towerName);
        showcase->Show(tower->towerIcon, tower->towerBackground, rarity);
    }
}

void InstancePage::OfferEquip(const std::string& id, bool equipped) {
    equipButton->SetText(equipped ? "Unequip" : "Equip").SetTone(equipped ? Tone::Neutral : Tone::Premium);
    equipButton->OnClick.Clear();
    // The state is captured as it was drawn, so the button would ask for the same thing twice if
    // the page stayed open; closing it makes the next opening read the state anew.
    equipButton->OnClick.Add(*this, [this, id, equipped] {
        const DefinitionType type = kind == EntityType::Tower ? DefinitionType::Tower : DefinitionType::Spell;
        equipped ? EquipManager::RequestUnequip(id, type) : EquipManager::RequestEquip(id, type);
        MetaUpgradeUIManager::Instance()->Close();
    });
}

void InstancePage::Upgrade(const std::string& instanceID) {
    const UpgradeResult result = UpgradeService().TryUpgradeInstance(instanceID, kind);
    if (result == UpgradeResult::Success) {
        // The tower is looked up again after the upgrade, so the level reported is the new one:
        // from 4 to 5 it says 5.
        if (const GameEntityInstanceData* tower =
                kind == EntityType::Tower ? FindOwnedInstance(instanceID, kind) : nullptr) {
            AnalyticsManager::Design(Format("upgrade:tower:{0}:to_level:{1}", tower->DefinitionID, tower->Level));
        }
        CollectionUIController::Redraw();
        Open(instanceID);
        showcase->Celebrate("Level Up!");
    } else if (kind == EntityType::Tower) {
        Log::Warning("[MetaUpgradeUI] Tower upgrade failed: {0} (Result: {1})", Explain(result), result);
    }
}

void InstancePage::OpenOlderSpell(const std::string& spellID) {
    const SpellStrategySO* spell = MetaSaveManager::Instance()->abilityDatabase->Get(spellID);
    const SpellSaveData* record = PlayerSave().spells.Find(spellID);
    if (!spell || !record) {
        return;
    }
    Present();
    ShowDefinition(*spell, spell->rarity);
    showcase->levelText.SetText("LVL {0}", record->level);
    showcase->SetPower(std::nullopt);
    swipeController->Populate(spell->Description(), record->BaseStats, {});

    const SpellUpgradeStage* stage = NextOlderStage(*spell, *record);
    upgradeButton->SetInteractable(stage && price->Show(stage->ResourceRequirements));
    if (stage) {
        upgradeButton->OnClick.Add(*this, [this, spellID] { UpgradeOlderSpell(spellID); });
    } else {
        price->ShowMax("");
    }
    OfferEquip(spellID, PlayerSave().equippedSpellID == spellID);
}

void InstancePage::UpgradeOlderSpell(const std::string& spellID) {
    ResourceManager& wallet = *ResourceManager::Instance();
    SpellSaveData& record = PlayerSave().spells[spellID];
    // The handler that leads here is bound only when there is a next stage, and the pointer is
    // dereferenced on the strength of that.
    const SpellUpgradeStage& stage =
        *NextOlderStage(*MetaSaveManager::Instance()->abilityDatabase->Get(spellID), record);
    // The whole price is tested before the first row is spent, so a price of two resources is not
    // left half paid when the second is short.
    if (!wallet.HasEnoughResources(stage.ResourceRequirements)) {
        return;
    }
    // Held for its lifetime: it stands until the function returns, and so spans the spending, the
    // new level and the save.
    const PurchaseScope purchase;
    for (const ResourceRequirement& row : stage.ResourceRequirements) {
        wallet.Spend(row.ResourceType, row.Amount, "SpellUpgrade");
    }
    ++record.level;
    SaveProgress();
    AnalyticsManager::Design(Format("upgrade:spell:{0}:to_level:{1}", spellID, record.level));
    CollectionUIController::Redraw();
    OpenOlderSpell(spellID);
    showcase->Celebrate("Level Up!");
}

InstancePage& BuildInstancePage(Object& canvas, EntityType kind) {
    const UpgradeDialog parts = AddUpgradeDialog(canvas, Format("{0}Page", kind));
    InstancePage& page = parts.dialog.object.Add<InstancePage>();
    page.kind = kind;
    page.dialog = parts.dialog;
    page.showcase = parts.showcase;
    // The kind decides the stat pages here, and later which instances Open looks among and how the
    // equip request is typed.
    if (kind == EntityType::Spell) {
        parts.showcase.picture.SetMargin({84, 84, 84, 104});
        page.swipeController = AddWidget<SpellSwipePanelController>(parts.details, "Pages");
    } else {
        page.swipeController = AddWidget<TowerSwipePanelController>(parts.details, "Pages");
    }
    page.price = AddPriceView(parts.details);
    Group& buttons = AddRow(parts.details, "Buttons").FillWidth();
    page.equipButton = AddButton(buttons, "Equip", "Equip").Flex(2);
    page.upgradeButton = AddButton(buttons, "Upgrade", "Upgrade", Tone::Confirm).WithIcon("upgrade").Flex(3);
    return page;
}

} // namespace orsk
