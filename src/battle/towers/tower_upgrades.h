#pragma once

#include "core/stats/stat_type.h"
#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/scene/singleton.h"

// What upgrade cards do to a kind of tower within one level.

namespace orsk {

class MeshRenderer;
class ParticleEffect;
class Sprite;
class Template;
class Tower;

/// What one upgrade adds to one stat.
struct StatUpgradeEntry {
    orsk::StatType StatType = orsk::StatType::Damage;
    /// For the fire rate, the seconds taken off the time between attacks.
    float Value = 0;

    void Fields(Archive& a);
};

/// One level of an upgrade card.
struct TowerLevelUpgrade {
    int Level = 0;
    std::vector<StatUpgradeEntry> StatUpgrades;

    void Fields(Archive& a);
};

/// What the cards of this battle have added to one kind of tower.
struct TowerRunTimeBonusData {
    /// In percent.
    float bonusDamage = 0;
    /// Seconds taken off the time between attacks.
    float bonusFireRate = 0;
    /// In percent.
    float bonusRange = 0;
    float bonusCritChance = 0;

    void Reset() { *this = {}; }
    bool operator==(const TowerRunTimeBonusData&) const = default;
};

/// The first three tint a model, `EmissionMap` makes it glow and `MetallicMap` coats it.
enum class TexturePropertyType { MainTex, BaseMap, BaseColorMap, EmissionMap, MetallicMap };

/// Models are painted in flat colours, so a texture is one colour.
struct TextureBinding {
    Color texture;
    TexturePropertyType propertyType = TexturePropertyType::MainTex;

    void Fields(Archive& a);
};

/// The colours that one upgrade gives to one of a tower's meshes.
struct RendererTextureOverrides {
    int rendererIndex = 0;
    std::vector<TextureBinding> bindings;

    void Fields(Archive& a);
};

/// How a tower's look changes with one upgrade.
class TowerUpgradeLevelSO final : public Asset {
public:
    float scaleMultiplier = 1;
    std::vector<RendererTextureOverrides> rendererOverrides;
    // A designer's sketch of the level. A tower's own numbers come from its cards.
    float damage = 15;
    float range = 12;
    float fireRate = 0.8f;
    std::string upgradeDescription = "Kulede güçlendirme";
    Ref<const Sprite> upgradeIcon;

    void Fields(Archive& a) override;
};

/// Steps a tower through its visual levels.
class TowerUpgradeSystem final : public Component {
public:
    Ref<Tower> tower;
    std::vector<Ref<const TowerUpgradeLevelSO>> UpgradeLevels;
    std::vector<Ref<Object>> towerModels;
    Ref<ParticleEffect> UpgradeTower_VFX;
    /// With the index of the level just reached: 0 for the first upgrade.
    Event<int> OnUpgrade;

    /// The number of upgrades so far.
    int CurrentLevel() const { return currentLevel; }
    void Upgrade();
    void ApplyTexturesForLevel(int level);
    void CacheRenderers();

private:
    std::vector<Ref<MeshRenderer>> renderersPerLevel;
    int currentLevel = 0;
};

/// Remembers the cards taken for each tower id, so that a tower built later catches up.
class TowerUpgradeRegistry final : public Singleton<TowerUpgradeRegistry> {
public:
    void AddUpgrade(const std::string& towerID, const TowerRunTimeBonusData& bonus);
    TowerRunTimeBonusData GetBonus(std::string_view towerID) const { return towerUpgrades.ValueOr(towerID); }
    void SetTowerLevel(const std::string& towerID, int level) { towerLevels[towerID] = level; }
    int GetTowerLevel(std::string_view towerID) const { return towerLevels.ValueOr(towerID); }
    void SetAbilityUnlocked(const std::string& towerID, bool unlocked) { unlockedAbilities[towerID] = unlocked; }
    bool IsAbilityUnlocked(std::string_view towerID) const { return unlockedAbilities.ValueOr(towerID); }

private:
    OrderedMap<std::string, TowerRunTimeBonusData> towerUpgrades;
    OrderedMap<std::string, bool> unlockedAbilities;
    OrderedMap<std::string, int> towerLevels;
};

/// Holds a reward of one visual level until a tower is chosen for it.
class UpgradeTowerRewardRunTimeController final : public Singleton<UpgradeTowerRewardRunTimeController> {
public:
    Ref<const Template> levelUpEffect;

    void EnableUpgradeMode() { pendingUpgrade = true; }
    bool IsUpgradePending() const { return pendingUpgrade; }
    void TryUpgradeTower(Tower& tower);

private:
    bool pendingUpgrade = false;
};

} // namespace orsk
