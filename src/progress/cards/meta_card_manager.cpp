/*
 * Builds the card pool from the base set and the player's loadout. `Innit` ties `RebuildPicker` to
 * the loading of the save and to changes of equipment; each run reads the loadout, copies the base
 * set into a new picker, drops the cards whose owner is not equipped and raises `OnPoolRebuilt`.
 * Code that held on to an earlier picker still has the old pool and must read `RuntimePicker`
 * again.
 */
#include "progress/cards/meta_card_manager.h"

#include "core/save/meta_save_manager.h"
#include "progress/cards/card_picker.h"
#include "progress/loadout/equip_manager.h"

#include <algorithm>

namespace orsk {

namespace {

/// The definitions that the player takes into a level.
struct Loadout {
    std::vector<std::string> towers;
    std::string hero;
    std::string spell;

    // The card's type decides which part of the loadout must own it; types not listed here are
    // always kept.
    bool Keeps(const WaveModifierSO& card) const {
        const std::string& owner = card.AssociatedID;
        switch (card.CardData.Type) {
        case CardType::HeroAbilityUpgrade:
        // The owner must not be empty, because `hero` is empty as well when none is equipped and
        // the two would match.
        case CardType::HeroStatUpgrade: return !owner.empty() && owner == hero;
        case CardType::SpellUpgrade: return !owner.empty() && owner == spell;
        case CardType::CreateTower:
        case CardType::UpgradeTowerStats: return std::ranges::find(towers, owner) != towers.end();
        default: return true;
        }
    }
};

std::vector<std::string> EquippedTowers(const PlayerSaveData& save) {
    std::vector<std::string> towers;
    for (const std::string& instanceID : save.equippedTowerInstanceIDs) {
        const TowerInstanceData* instance = save.towerInstances.Find(instanceID);
        if (instance && !instance->DefinitionID.empty()) {
            towers.push_back(instance->DefinitionID);
        } else if (!instance && !instanceID.empty()) {
            // Reached only for an id that names no instance; an empty id is passed over silently.
            Log::Warning("[MetaCardManager] Tower instance not found: {0}", instanceID);
        }
    }

    // A copy, so that blanks can be dropped without changing the save.
    std::vector<std::string> older = save.equippedTowerIDs;
    std::erase(older, "");
    if (!towers.empty() && !older.empty()) {
        // Every new record has both lists, so this is nothing to warn of.
        Log::Info("[MetaCardManager] Legacy equippedTowerIDs found but instance-based system is active. "
                  "Legacy data will be ignored.");
    }
    // The two lists are never merged: the older one counts only when no instance gave a
    // definition.
    return towers.empty() ? older : towers;
}

Loadout ReadLoadout(const PlayerSaveData* save) {
    if (!save) {
        Log::Warning("[MetaCardManager] equippedTowerInstanceIDs or towerInstances is null");
        // An empty loadout leaves only the card types that need no hero, spell or tower.
        return {};
    }
    const SpellInstanceData* spell = save->spellInstances.Find(save->equippedSpellInstanceID);
    // The older spell field is read only when the equipped instance is not found.
    return {EquippedTowers(*save), save->equippedHeroID, spell ? spell->DefinitionID : save->equippedSpellID};
}

} // namespace

MetaCardManager::MetaCardManager() : basePicker(Assets::Get<WeightedCardPicker>("AllCards")) {}

Routine MetaCardManager::Innit() {
    MetaSaveManager::Instance()->OnSaveLoaded.AddOnce(*this, &MetaCardManager::RebuildPicker);
    EquipManager::OnEquipChanged.AddOnce(*this, &MetaCardManager::RebuildPicker);
    co_await NextFrame();
}

void MetaCardManager::RebuildPicker() {
    const Loadout loadout = ReadLoadout(FindPlayerSave());
    // Starting from the whole base set brings back cards that an earlier loadout had filtered out.
    RuntimePicker = std::make_shared<RuntimeCardPicker>(*basePicker);
    std::erase_if(RuntimePicker->runtimeOptions,
                  [&](const WeightOption& option) { return !loadout.Keeps(*option.card); });
    // Raised last, so that listeners find the finished pool.
    OnPoolRebuilt();
}

void MetaCardManager::PrintPoolToConsole() const {
    if (!RuntimePicker) {
        Log::Info("[MetaCardManager] RuntimePicker is null!");
        return;
    }
    Log::Info("[MetaCardManager] Current card pool:");
    for (const WeightOption& option : RuntimePicker->runtimeOptions) {
        Log::Info(" [MetaCardManager] - {0}", option.card->CardData.Name);
    }
}

} // namespace orsk
