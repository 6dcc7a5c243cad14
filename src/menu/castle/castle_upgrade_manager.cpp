/*
 * Sells the stages of the castle's track and reads them from content. The save holds counts rather
 * than ids: the total count is the index of the next stage in the track, and a count for each type
 * is the index within that type's stages. UpgradeNext uses the first and Upgrade the second, and
 * both end in Buy, which records the stage, spends its price, saves and raises OnUpgraded.
 * Reordering the track therefore changes what existing saves are taken to have bought.
 */
#include "menu/castle/castle_upgrade_manager.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

// Dereferences the stage, so a caller must rule out null first, as CanBuy does.
int RequiredLevel(const CastleUpgradeStageSO* stage) { return stage->stageData.requiredPlayerLevel; }

void Record(const CastleUpgradeStageSO& stage) {
    // A damaged save may hold any count, so none of them wraps round.
    const auto raise = [&](int& level, float& total, std::string_view stat) {
        level = SaturatingAdd(level, 1);
        // This stored total keeps the amounts as they were when bought, while GetTotalIncreases
        // adds them up from the present track. The two can differ once content changes.
        total += stage.stageData.valueIncrease;
        Log::Info("{0} increased now its  + {1}", stat, total);
    };
    CastleUpgradeSaveData& save = PlayerSave().castleUpgrades;
    // Both counts must move together. If the third purchase is the first Range stage, the total
    // goes from 2 to 3 and the Range level from 0 to 1.
    save.totalUpgrades = SaturatingAdd(save.totalUpgrades, 1);
    switch (stage.upgradeType) {
    case CastleUpgradeType::Damage: return raise(save.damageUpgradeLevel, save.totalDamageBonus, "Damage");
    case CastleUpgradeType::Range: return raise(save.rangeUpgradeLevel, save.totalRangeBonus, "Range");
    case CastleUpgradeType::Health: return raise(save.healthUpgradeLevel, save.totalHealthBonus, "totalHealthBonus");
    }
}

// Null stands for a finished track, where the index equals the count, and for a negative count
// from a damaged save.
const CastleUpgradeStageSO* StageAt(const CastleStages& stages, int index) {
    return index >= 0 && index < Count(stages) ? stages[index].Get() : nullptr;
}

} // namespace

void CastleUpgradeStage::Fields(Archive& a) {
    a("requiredPlayerLevel", requiredPlayerLevel).Require("costs", costs).Require("valueIncrease", valueIncrease);
}

void CastleUpgradeStageSO::Fields(Archive& a) {
    a.Require("upgradeType", upgradeType).Require("stageData", stageData);
    a.Require("lockedicon", lockedicon).Require("typeicon", typeicon).Require("unlockedicon", unlockedicon);
    // The default must be set after the type has been read and before the optional field, which
    // may replace it.
    upgradeID = ToText(upgradeType);
    a("upgradeID", upgradeID);
}

void CastleUpgradeStageSO::Check(Problems& problems) const {
    CheckPrice(stageData.costs, problems);
    for (const ResourceCost& row : stageData.costs) {
        problems.Require(row.ResourceType->resourceID == ResourceIds::Gold, "the screen shows only a price in gold");
    }
}

void CastleUpgradeTrack::Fields(Archive& a) { a.Require("stages", stages); }

void CastleUpgradeTrack::Check(Problems& problems) const {
    // Equal neighbours pass: levels 1, 1, 3 are accepted, and 1, 3, 2 are reported.
    problems.Require(std::ranges::is_sorted(stages, {}, RequiredLevel), "requiredPlayerLevel must never fall");
}

const CastleUpgradeStageSO* CastleUpgradeManager::NextStage() const {
    return StageAt(upgradeDefinitions, PlayerSave().castleUpgrades.totalUpgrades);
}

bool CastleUpgradeManager::CanUpgrade(std::string_view upgradeID, CastleUpgradeType type) const {
    const CastleStages ladder = GetStagesForUpgrade(type);
    const auto stage = std::ranges::find_if(ladder, [&](const auto& each) { return each->upgradeID == upgradeID; });
    return stage != ladder.end() && CanBuy(*stage);
}

bool CastleUpgradeManager::CanBuy(const CastleUpgradeStageSO* stage) {
    // The null test comes first because both other tests dereference the stage. It also makes a
    // finished track unbuyable.
    return stage && PlayerSave().playerLevel >= RequiredLevel(stage) &&
           ResourceManager::Instance()->HasEnoughResources(stage->stageData.costs);
}

CastleStages CastleUpgradeManager::GetStagesForUpgrade(CastleUpgradeType type) const {
    // The track's own check keeps it in the order of levels.
    CastleStages ladder = upgradeDefinitions;
    // Works on a copy, so the track itself stays whole. The remaining stages keep their order,
    // which lets a type's level serve as an index into the result.
    std::erase_if(ladder, [&](const CastleUpgradeStageSO* stage) { return stage->upgradeType != type; });
    return ladder;
}

const CastleUpgradeStageSO* CastleUpgradeManager::GetUpgradeStage(CastleUpgradeType type) const {
    // The list is a temporary, but the pointer leads to the stage itself, which upgradeDefinitions
    // also refers to.
    return StageAt(GetStagesForUpgrade(type), 0);
}

int CastleUpgradeManager::GetCurrentLevel(CastleUpgradeType type) {
    return MetaSaveManager::Instance()->GetCastleUpgradeLevel(type);
}

CastleUpgradeManager::Increases CastleUpgradeManager::GetTotalIncreases() const {
    using enum CastleUpgradeType;
    return {TotalIncrease(Damage), TotalIncrease(Range), TotalIncrease(Health)};
}

float CastleUpgradeManager::TotalIncrease(CastleUpgradeType type) const {
    const CastleStages ladder = GetStagesForUpgrade(type);
    float total = 0;
    // With increases of 1, 2 and 4 and a level of 2, the total is 3. The minimum keeps a level
    // beyond the type's last stage from reading past the list.
    for (int i = 0; i < Min(GetCurrentLevel(type), Count(ladder)); ++i) {
        total += ladder[i]->stageData.valueIncrease;
    }
    return total;
}

void CastleUpgradeManager::Upgrade(CastleUpgradeType type) {
    Log::Info("[CastleUpgradeManager] Before Upgrade: {0}", GetCurrentLevel(CastleUpgradeType::Damage));
    // The type's level counts its bought stages, so as an index it points at the first one not yet
    // bought. A type with none left yields null, and nothing happens.
    if (const CastleUpgradeStageSO* stage = StageAt(GetStagesForUpgrade(type), GetCurrentLevel(type))) {
        Buy(*stage);
        Log::Info("[CastleUpgradeManager] After Upgrade: {0}", GetCurrentLevel(CastleUpgradeType::Damage));
    }
}

void CastleUpgradeManager::UpgradeNext() {
    if (const CastleUpgradeStageSO* stage = NextStage()) {
        Buy(*stage);
    }
}

void CastleUpgradeManager::Buy(const CastleUpgradeStageSO& stage) {
    ResourceManager& wallet = *ResourceManager::Instance();
    // Tested before anything is recorded, so a refusal leaves the save and the gold as they were.
    if (!wallet.HasEnoughResources(stage.stageData.costs)) {
        Warnings().ShowKaynakYetersizPanel({WarningId::NotEnoughResources});
        return;
    }
    const PurchaseScope purchase;
    // Recorded before the spending, so whatever Spend sets off already finds the raised count.
    Record(stage);
    wallet.Spend(stage.stageData.costs, "CastleUpgrade");
    SaveProgress();
    // Raised last, so listeners see the new count and the reduced gold.
    OnUpgraded();
}

void RegisterCastleUpgradeAssets(AssetTypes& types) {
    types.Add<CastleUpgradeStageSO, CastleUpgradeTrack>();
    // BuildCastleUpgrades fetches the track by this same name.
    types.Require<CastleUpgradeTrack>("CastleUpgrades");
}

} // namespace orsk
