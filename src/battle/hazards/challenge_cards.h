#pragma once

#include "core/definitions/card_definition.h"

// The cards that a level's schedule plays against the player as a wave starts.

namespace orsk {

class EnemyInnitDataSO;
class LevelModifier;

// ---- Against the towers and the castle

enum class NerfDurationType { ThisWaveOnly, Timed, MultiWave };

/// Weakens one tower, chosen at random, for a while.
class NerfNodeDamageSO final : public WaveModifierSO {
public:
    float nerfMultiplier = 0.7f;
    NerfDurationType durationType = NerfDurationType::ThisWaveOnly;
    float durationInSeconds = 10;
    int waveCount = 3;

    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Stuns one tower, chosen at random, for two seconds in every three for as long as it stands.
class DeactivateTowerSO final : public WaveModifierSO {
public:
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = "Periodically deactivates a random tower"; }
};

/// Takes health from the castles, but never the last of it.
class CastleDamageSO final : public WaveModifierSO {
public:
    float damageAmount = 10;
    bool scaleWithWave = false;
    float perWaveBonus = 2;

    bool IsEligible() const override;
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

// ---- For the enemies. A multiplier replaces the difficulty's, for the rest of the level.

/// Gives the enemies that spawn from then on more health. Bosses keep their own.
class EnemyHealthMultiplierSO final : public WaveModifierSO {
public:
    float HealthMultiplier = 1.5f;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = Format("Enemy health is multiplied by {0}.", HealthMultiplier); }
    void Fields(Archive& a) override;
};

/// The base of the two cards that set a `multiplier`.
class EnemyMultiplierCard : public WaveModifierSO {
public:
    float multiplier = 2;

    void Fields(Archive& a) override;
};

/// Makes the enemies that spawn from then on faster. Bosses keep their own pace.
class EnemySpeedMultiplierSO final : public EnemyMultiplierCard {
public:
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = Format("Increases enemy speed by {0:F1}x", multiplier); }
};

/// From the next wave on.
class EnemyCountMultiplierSO final : public EnemyMultiplierCard {
public:
    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override { description = Format("Multiplies enemy count by {0:F1}x", multiplier); }
};

/// Adds a group to the next wave, on a path chosen at random.
class SpawnEnemiesSO final : public WaveModifierSO {
public:
    int count = 0;
    Ref<const EnemyInnitDataSO> enemyInnitData;
    /// Only for the text: the group keeps the pace of its wave.
    float timeBetweenSpawns = 0;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

/// Retired: waves are made afresh at each call, so none can be added to for good. A schedule refuses it.
class PermanentSpawnEnemiesSO final : public WaveModifierSO {
public:
    int enemyCount = 0;
    Ref<const EnemyInnitDataSO> enemyInnitData;
    float timeBetweenSpawns = 0;

    void ExecuteAbility(Object& anchor) override;
    void UpdateDescription() override;
    void Fields(Archive& a) override;
};

// ---- On the map

/// Switches on some of the areas or totems that wait under one of the layout's anchors, chosen at random.
class HazardCard : public WaveModifierSO {
public:
    int count;

    void ExecuteAbility(Object& anchor) final;
    void UpdateDescription() final { description = Format(wording, count); }
    void Fields(Archive& a) final;

protected:
    using Anchor = Ref<Object> LevelModifier::*;

    /// `key` is what content calls the count; a card without one always switches on `number`.
    HazardCard(Anchor parent, std::string_view key, int number, std::string_view text, std::string_view warning = {})
        : count(number), waiting(parent), countKey(key), wording(text), noneLeft(warning) {}

private:
    Anchor waiting;
    std::string_view countKey;
    std::string_view wording;
    std::string_view noneLeft;
};

/// Switches on ground that hurts the hero. It is offered only on a map that has some.
class ActivateHeroDamageAreaSO final : public HazardCard {
public:
    ActivateHeroDamageAreaSO();
    bool IsEligible() const override;
};

/// Switches on ground that heals the enemies on it.
class EnemyHealAreasSO final : public HazardCard {
public:
    EnemyHealAreasSO();
};

/// Switches on ground that gives the enemies a burst of speed.
class EnemySpeedAreasSO final : public HazardCard {
public:
    EnemySpeedAreasSO();
};

/// Switches on traps that hurt the hero while it stands in them.
class HeroTrapAreasSO final : public HazardCard {
public:
    HeroTrapAreasSO();
};

/// Switches on one of the map's totems that heal the enemies.
class EnemyHealTowersSO final : public HazardCard {
public:
    EnemyHealTowersSO();
};

/// Switches on one of the map's totems that speed the enemies up.
class EnemySpeedTowersSO final : public HazardCard {
public:
    EnemySpeedTowersSO();
};

/// Switches on one of the map's towers that hurt the hero within their reach.
class HeroDamageTowersSO final : public HazardCard {
public:
    HeroDamageTowersSO();
};

} // namespace orsk
