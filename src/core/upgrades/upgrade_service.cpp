/*
 * Raises an owned instance by one level in exchange for resources. TryUpgrade turns a definition's
 * ID into an instance ID and hands over to TryUpgradeInstance, which finds the live instance and
 * its definition and passes both to Upgrade. Upgrade asks for the next stage and checks its price,
 * and only then changes stats and level, pays and saves, so each early return leaves the instance
 * as it was. CanUpgrade follows the same chain of lookups but only reads. The wallet is a
 * singleton that a scene may lack, so Wallet must be asked before the helpers that use it
 * directly.
 */
#include "core/upgrades/upgrade_service.h"

#include "core/definitions/definition_database.h"
#include "core/instances/owned_instances.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"

namespace orsk {

namespace {

/// Null, and said so, in a scene that has no wallet: nothing can be paid for there.
const ResourceManager* Wallet() {
    const ResourceManager* wallet = ResourceManager::Instance();
    if (!wallet) {
        Log::Error("[UpgradeService] There is no wallet to pay for an upgrade.");
    }
    return wallet;
}

// Checks the whole price before anything is spent. Holding exactly the amount is enough: 50 held
// meets a price of 50, 49 does not. An empty price is met. The wallet is used here without a null
// check, so callers ask Wallet first.
bool HasEnoughResources(const std::vector<ResourceCost>& price) {
    for (const ResourceCost& row : price) {
        const int held = ResourceManager::Instance()->GetResourceAmount(row.ResourceType);
        // A row with no resource type is passed over as met, and the type test also guards the
        // name lookup in the warning below.
        if (row.ResourceType && held < row.Amount) {
            Log::Warning("[UpgradeService] Need {0} {1}, have {2}", row.Amount, row.ResourceType->AssetName(), held);
            return false;
        }
    }
    return true;
}

// Pays row by row. A row that Spend turns down only goes without its log line and the loop moves
// on, so HasEnoughResources has to be asked before this.
void SpendResources(const std::vector<ResourceCost>& price) {
    for (const ResourceCost& row : price) {
        if (ResourceManager::Instance()->Spend(row.ResourceType, row.Amount, "EntityUpgrade")) {
            Log::Info("[UpgradeService] Spent {0} {1}", row.Amount, row.ResourceType->AssetName());
        }
    }
}

void ApplyStatUpgrades(GameEntityInstanceData& instance, const UpgradeStage& stage) {
    for (const StatUpgrade& upgrade : stage.StatUpgrades) {
        // Asked before the subscript below, which hands out a writable entry even for a stat the
        // instance did not have.
        if (!instance.BaseStats.Contains(upgrade.StatType)) {
            Log::Info("[UpgradeService] Initialized new stat: {0}", upgrade.StatType);
        }
        float& value = instance.BaseStats[upgrade.StatType];
        // AppliedTo reads the old value before exchange overwrites it, so `before` keeps the old
        // number for the log. Rows for the same stat build on each other in list order: from 100,
        // a flat 10 and then 0.1 as a percentage give 121, while the reverse gives 120.
        const float before = std::exchange(value, upgrade.AppliedTo(value));
        Log::Info("[UpgradeService] {0}: {1:F2} → {2:F2} ({3})", upgrade.StatType, before, value,
                  upgrade.IsPercentage ? "%" : "flat");
    }
}

std::string_view Subject(const GameEntityInstanceData& instance) {
    return instance.Type == EntityType::Tower ? "Tower instance" : "Instance";
}

// Finds out why NextStage returned null. The order of the tests decides the answer: an instance at
// its rarity's cap reports MaxLevel even if its definition has no stages. A track that is shorter
// than the cap ends in the last case, also as MaxLevel.
UpgradeResult ExplainMissingStage(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    if (!instance.CanUpgrade()) {
        Log::Info("[UpgradeService] {0} '{1}' at max level ({2}) for rarity {3}", Subject(instance),
                  instance.InstanceID, instance.GetMaxLevel(), instance.Rarity);
        return UpgradeResult::MaxLevel;
    }
    if (definition.UpgradeStages().empty()) {
        const std::string name =
            instance.Type == EntityType::Tower ? Format(" (towerName: {0})", definition.Name()) : "";
        Log::Warning("[UpgradeService] {0} '{1}'{2} has no GameEntityUpgradeStages configured!", instance.Type,
                     definition.ID(), name);
        Log::Warning("[UpgradeService] ParametricConfig is null: {0}", !definition.ParametricConfig);
        return UpgradeResult::NoUpgradeStages;
    }
    Log::Info("[UpgradeService] {0} instance '{1}' already at max upgrade stage ({2})", instance.Type,
              instance.InstanceID, instance.Level);
    return UpgradeResult::MaxLevel;
}

UpgradeResult Upgrade(GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    // Fetched before the level goes up, because the answer depends on the instance's present
    // level. The same stage then supplies the price check, the stat changes and the payment.
    const UpgradeStage* stage = instance.NextStage(definition);
    if (!stage) {
        return ExplainMissingStage(instance, definition);
    }
    // Wallet comes first, as HasEnoughResources would go through a null pointer without it. A
    // missing wallet therefore also ends as InsufficientResources.
    if (!Wallet() || !HasEnoughResources(stage->ResourceRequirements)) {
        Log::Warning("[UpgradeService] Not enough resources for upgrade!");
        return UpgradeResult::InsufficientResources;
    }
    // Lives until the function returns, so the stat changes, the payment and the save all happen
    // inside the scope.
    const PurchaseScope purchase;
    ApplyStatUpgrades(instance, *stage);
    ++instance.Level;
    // Follows the changes to BaseStats and Level, so that it finds the new values of both.
    instance.ResetStatContainer();
    SpendResources(stage->ResourceRequirements);
    // Comes last, once the new level and the payment are both in place, so that neither is saved
    // without the other.
    SaveProgress();
    Log::Info("[UpgradeService] {0} instance '{1}' upgraded to level {2}!", instance.Type, instance.DisplayName,
              instance.Level);
    return UpgradeResult::Success;
}

} // namespace

UpgradeResult UpgradeService::TryUpgradeInstance(std::string_view instanceID, EntityType type) {
    if (type == EntityType::Hero) {
        Log::Warning("[UpgradeService] Hero instance upgrade not yet implemented");
        return UpgradeResult::EntityNotFound;
    }
    GameEntityInstanceData* instance = FindOwnedInstance(instanceID, type);
    if (!instance) {
        Log::Error("[UpgradeService] {0} instance '{1}' not found!", type, instanceID);
        return UpgradeResult::EntityNotFound;
    }
    const InstancedDefinition* definition = FindDefinition(instance->DefinitionID, type);
    if (!definition) {
        Log::Error("[UpgradeService] {0} definition '{1}' not found!", type, instance->DefinitionID);
        return UpgradeResult::EntityNotFound;
    }
    return Upgrade(*instance, *definition);
}

UpgradeResult UpgradeService::TryUpgrade(std::string_view entityID, EntityType type) {
    // An empty ID means that no instance was found. The string is kept in a local because
    // TryUpgradeInstance takes only a view of it.
    const std::string instanceID = FindInstanceByDefinitionID(entityID, type);
    if (instanceID.empty()) {
        Log::Warning("[UpgradeService] No instance found for {0} '{1}'", type, entityID);
        return UpgradeResult::EntityNotFound;
    }
    return TryUpgradeInstance(instanceID, type);
}

// Each lookup runs only if the one before it found something, so a failure at any step falls
// through as null to a false result. Wallet is asked last, which keeps its error out of the log
// for an instance that has no next stage anyway.
bool UpgradeService::CanUpgrade(std::string_view instanceID, EntityType type) const {
    const GameEntityInstanceData* instance = FindOwnedInstance(instanceID, type);
    const InstancedDefinition* definition = instance ? FindDefinition(instance->DefinitionID, type) : nullptr;
    const UpgradeStage* stage = definition ? instance->NextStage(*definition) : nullptr;
    const ResourceManager* wallet = stage ? Wallet() : nullptr;
    return wallet && wallet->HasEnoughResources(stage->ResourceRequirements);
}

} // namespace orsk
