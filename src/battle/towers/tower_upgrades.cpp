/*
 * Raises a tower's look level by level and stores the bonuses and the level reached for each tower
 * id. A pending reward is spent by the next TryUpgradeTower call, which runs Upgrade on the tower
 * it is given. Upgrade grows the tower, repaints its renderers, tells the listeners and then
 * brings the registry up to date. CacheRenderers has to run before the first upgrade, because the
 * overrides find their renderers by index in that cache.
 */
#include "battle/towers/tower_upgrades.h"

#include "battle/towers/tower.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "engine/effects/particle_effect.h"
#include "engine/render/mesh_renderer.h"

namespace orsk {
namespace {

constexpr float LevelUpEffectScale = 3;

// The three base map types share the tint through the default case, so when one list binds several
// of them the last one wins.
Color& PaintOf(Material& material, TexturePropertyType property) {
    switch (property) {
    case TexturePropertyType::EmissionMap: return material.emission;
    case TexturePropertyType::MetallicMap: return material.coat;
    default: return material.tint;
    }
}

} // namespace

void StatUpgradeEntry::Fields(Archive& a) { a.Require("StatType", StatType).Require("Value", Value); }

void TowerLevelUpgrade::Fields(Archive& a) { a("Level", Level)("StatUpgrades", StatUpgrades); }

void TextureBinding::Fields(Archive& a) { a.Require("texture", texture)("propertyType", propertyType); }

void RendererTextureOverrides::Fields(Archive& a) { a("rendererIndex", rendererIndex)("bindings", bindings); }

void TowerUpgradeLevelSO::Fields(Archive& a) {
    a("scaleMultiplier", scaleMultiplier)("rendererOverrides", rendererOverrides);
    a("damage", damage)("range", range)("fireRate", fireRate);
    a("upgradeDescription", upgradeDescription)("upgradeIcon", upgradeIcon);
}

void TowerUpgradeSystem::Upgrade() {
    // The count of upgrades done is also the index of the next level. With three levels, the calls
    // at 0, 1 and 2 pass and a fourth only logs.
    if (currentLevel >= Count(UpgradeLevels)) {
        Log::Warning("Max upgrade level reached.");
        return;
    }
    tower->Grow(UpgradeLevels[currentLevel]->scaleMultiplier);
    ApplyTexturesForLevel(currentLevel);
    // Raised before the increment, so a listener to the first upgrade receives 0 and also reads 0
    // from CurrentLevel().
    OnUpgrade(currentLevel);
    UpgradeTower_VFX->Restart();
    ++currentLevel;

    // A tower that is catching up passes through levels that the others have left behind.
    auto* registry = TowerUpgradeRegistry::Instance();
    // With 3 stored, a new tower's first upgrade tests 3 < 1 and leaves the 3 alone.
    if (registry && registry->GetTowerLevel(tower->towerID) < currentLevel) {
        registry->SetTowerLevel(tower->towerID, currentLevel);
    }
}

void TowerUpgradeSystem::ApplyTexturesForLevel(int level) {
    if (level < 0 || level >= Count(UpgradeLevels)) {
        return;
    }
    for (const auto& [index, bindings] : UpgradeLevels[level]->rendererOverrides) {
        // A bad index skips only its own override; the rest of the level is still painted.
        if (index < 0 || index >= Count(renderersPerLevel)) {
            Log::Warning("Renderer index {0} out of range", index);
            continue;
        }
        for (const TextureBinding& binding : bindings) {
            PaintOf(renderersPerLevel[index]->material, binding.propertyType) = binding.texture;
        }
    }
}

void TowerUpgradeSystem::CacheRenderers() {
    for (const Object* model : towerModels) {
        // The order of towerModels gives rendererIndex its meaning: 0 is the first model's
        // renderer.
        renderersPerLevel.emplace_back(model->Get<MeshRenderer>());
    }
}

void TowerUpgradeRegistry::AddUpgrade(const std::string& towerID, const TowerRunTimeBonusData& bonus) {
    TowerRunTimeBonusData& total = towerUpgrades[towerID];
    // Bonuses add up and do not compound: two cards of 10 percent make 20.
    total.bonusDamage += bonus.bonusDamage;
    total.bonusFireRate += bonus.bonusFireRate;
    total.bonusRange += bonus.bonusRange;
    total.bonusCritChance += bonus.bonusCritChance;
}

void UpgradeTowerRewardRunTimeController::TryUpgradeTower(Tower& tower) {
    if (!std::exchange(pendingUpgrade, false)) {
        return;
    }
    tower.TowerUpgrade->Upgrade();
    if (levelUpEffect) {
        Instantiate(*levelUpEffect, tower.Position()).SetLocalScale(LevelUpEffectScale);
    }
}

} // namespace orsk
