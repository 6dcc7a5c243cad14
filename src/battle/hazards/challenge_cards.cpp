/*
 * Puts the challenge cards into effect. Depending on the card, ExecuteAbility acts at once on a
 * tower or the castles, leaves a multiplier or an enemy group with the WaveManager, or switches on
 * children of one of LevelModifier's anchors. The damage nerf is the one effect here that is
 * undone later, by a TowerNerf component that waits for a timer or a wave end. Fields goes through
 * the base card's values before the card's own, and UpdateDescription writes its text from those
 * values, so the text is current only if it is made after they change.
 */
#include "battle/hazards/challenge_cards.h"

#include "battle/castle/castle_health.h"
#include "battle/castle/castle_manager.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/hazards/map_areas.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"
#include "engine/math/random.h"

namespace orsk {

namespace {

// Searches hidden nodes as well and skips those without a tower, so the result can be empty and
// callers must check before they pick from it.
std::vector<Ref<Tower>> TowersOnNodes() {
    std::vector<Ref<Tower>> towers;
    for (const Node& node : LevelModifier::Instance()->PlayerNodesParent->GetAllInChildren<Node>(Hidden::Include)) {
        if (Tower* tower = node.GetTower()) {
            towers.emplace_back(tower);
        }
    }
    return towers;
}

/// Holds back some of a tower's damage until it is lifted. It is a child of the tower, and goes with it.
class TowerNerf final : public Component {
public:
    // Keeps the amount taken rather than a factor, so Lift can give back exactly that figure even
    // if the tower's damage has changed in between.
    TowerNerf(TowerCombatStats& weakened, float damage) : stats(weakened), taken(damage) {
        stats.ModifyBaseDamage(-taken);
    }

    void LiftAfter(float seconds) {
        After(seconds, [this] { Lift(); });
    }
    // Each wave end compares the current index with the threshold, and the first to reach it lifts
    // the nerf. The subscription is tied to this component, as is the timer in LiftAfter.
    void LiftAtWaveEnd(int fromWaveIndex) {
        WaveManager::Instance()->OnWaveEnd.Add(*this, [this, fromWaveIndex] {
            if (WaveManager::Instance()->CurrentWaveIndex() >= fromWaveIndex) {
                Lift();
            }
        });
    }

private:
    void Lift() {
        // Zeroes `taken` while giving it back, so a second call before the object is gone would
        // add nothing.
        stats.ModifyBaseDamage(std::exchange(taken, 0));
        object.Destroy();
    }

    TowerCombatStats& stats;
    float taken;
};

// A null enemy gets a general word, so a description can be made before an enemy is set.
std::string_view NameOf(const EnemyInnitDataSO* enemy) {
    return enemy ? std::string_view(enemy->AssetName()) : "enemy";
}

} // namespace

bool NerfNodeDamageSO::IsEligible() const { return !TowersOnNodes().empty(); }

void NerfNodeDamageSO::ExecuteAbility(Object& /*anchor*/) {
    const std::vector<Ref<Tower>> towers = TowersOnNodes();
    // The scheduler plays a card without asking IsEligible, so an empty map must be handled here,
    // before Pick needs an element.
    if (towers.empty()) {
        return;
    }
    Tower& tower = *Random().Pick(towers);
    // The multiplier is the share that remains. A tower with 20 damage and a multiplier of 0.7 is
    // left with 14, and TowerNerf holds back the other 6.
    const float nerfed = tower.Stats.Damage * nerfMultiplier;
    // The nerf sits on the effect's own object, so when Lift destroys that object the visible mark
    // ends together with the weakness.
    Object& curse = AttachEffect(tower.object, "Weakened", Vec3::Up * 3, 2).object;
    TowerNerf& nerf = curse.Add<TowerNerf>(*tower.combatStats, tower.Stats.Damage - nerfed);
    switch (durationType) {
    // Any index from 0 up meets this threshold, so the next wave end lifts the nerf.
    case NerfDurationType::ThisWaveOnly: nerf.LiftAtWaveEnd(0); break;
    case NerfDurationType::Timed: nerf.LiftAfter(durationInSeconds); break;
    case NerfDurationType::MultiWave:
        // Counted from the wave in which the card is played: at index 4 with a waveCount of 3 the
        // threshold is 7, and the first wave end that reports 7 or more lifts it.
        nerf.LiftAtWaveEnd(WaveManager::Instance()->CurrentWaveIndex() + waveCount);
        break;
    }
    Log::Info("[NERF] {0} nerfed to {1} damage ({2})", tower.object.name, nerfed, durationType);
}

void NerfNodeDamageSO::UpdateDescription() {
    const std::string span = durationType == NerfDurationType::MultiWave ? Format("{0} waves", waveCount)
                             : durationType == NerfDurationType::Timed   ? Format("{0} seconds", durationInSeconds)
                                                                         : "this wave";
    // The text gives the share lost, not the share kept: 0.7 reads as 30%.
    description = Format("Random tower's damage is reduced by {0:0}% for {1}.", (1 - nerfMultiplier) * 100, span);
}

void NerfNodeDamageSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("nerfMultiplier", nerfMultiplier)("durationType", durationType)("durationInSeconds", durationInSeconds);
    a("waveCount", waveCount);
}

void DeactivateTowerSO::ExecuteAbility(Object& /*anchor*/) {
    const std::vector<Ref<Tower>> towers = TowersOnNodes();
    if (towers.empty()) {
        Log::Warning("No nodes with towers found!");
        return;
    }
    constexpr float StunSeconds = 2;
    constexpr float Period = 3;
    Random().Pick(towers)->StunModifier->ApplyStunPeriodically(StunSeconds, Period);
}

bool CastleDamageSO::IsEligible() const {
    // Where a CastleManager exists, its health alone decides. The castle components are asked only
    // on a level without one.
    if (const CastleManager* lives = CastleManager::Instance()) {
        return lives->CurrentHealth > 0;
    }
    const CastleHealthComponent* castle = Find<CastleHealthComponent>();
    return castle && castle->HasAlive();
}

void CastleDamageSO::ExecuteAbility(Object& /*anchor*/) {
    const int waves = scaleWithWave ? WaveManager::Instance()->CurrentWaveIndex() : 0;
    // With the defaults and scaling on, wave index 4 gives 10 + 2 * 4 = 18. With scaling off the
    // index counts as 0, which leaves damageAmount alone.
    const float damage = damageAmount + perWaveBonus * static_cast<float>(waves);
    ModifyCastleHealth(-damage);
    // The damage is already dealt, in a single call; this loop adds a strike effect at each castle
    // and takes no further health.
    for (const CastleHealthComponent& castle : FindAll<CastleHealthComponent>()) {
        SpawnEffect("LightningStrike", castle.Position(), 2);
    }
    Log::Info("[CASTLE DAMAGE] Castle took {0} damage from challenge card.", damage);
}

void CastleDamageSO::UpdateDescription() {
    // The unscaled wording has no second placeholder, so perWaveBonus is passed along but does not
    // show.
    description = Format(scaleWithWave ? "Castle loses {0} + {1} HP per wave." : "Castle takes {0} damage.",
                         damageAmount, perWaveBonus);
}

void CastleDamageSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("damageAmount", damageAmount)("scaleWithWave", scaleWithWave)("perWaveBonus", perWaveBonus);
}

void EnemyHealthMultiplierSO::ExecuteAbility(Object& /*anchor*/) {
    // Assigned, not multiplied in, so cards do not stack: 1.5 followed by 2 leaves 2, not 3. The
    // speed and count cards below work the same way.
    WaveManager::Instance()->HealthMultiplier = HealthMultiplier;
}

void EnemyHealthMultiplierSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("HealthMultiplier", HealthMultiplier);
}

void EnemyMultiplierCard::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("multiplier", multiplier);
}

void EnemySpeedMultiplierSO::ExecuteAbility(Object& /*anchor*/) {
    WaveManager::Instance()->SpeedMultiplier = multiplier;
}

void EnemyCountMultiplierSO::ExecuteAbility(Object& /*anchor*/) {
    WaveManager::Instance()->EnemyCountMultiplier = multiplier;
}

void SpawnEnemiesSO::ExecuteAbility(Object& /*anchor*/) {
    // Without a path the card adds nothing. With one, enemyInnitData must be set, as it is
    // dereferenced here without the fallback that NameOf gives the text.
    if (const WavePath* path = LevelModifier::Instance()->GetRandomPath()) {
        WaveManager::Instance()->AddEnemyGroupNextWave(*path, *enemyInnitData, count);
    }
}

void SpawnEnemiesSO::UpdateDescription() {
    description = Format("Spawns {0} {1} with {2:F1}s delay", count, NameOf(enemyInnitData), timeBetweenSpawns);
}

void SpawnEnemiesSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a.Require("count", count).Require("enemyInnitData", enemyInnitData)("timeBetweenSpawns", timeBetweenSpawns);
}

void PermanentSpawnEnemiesSO::ExecuteAbility(Object& /*anchor*/) {
    if (const WavePath* path = LevelModifier::Instance()->GetRandomPath()) {
        WaveManager::AddEnemyGroupPermanently(*path, *enemyInnitData, enemyCount);
    }
}

void PermanentSpawnEnemiesSO::UpdateDescription() {
    description = Format("Permanently spawns {0} {1} enemies", enemyCount, NameOf(enemyInnitData));
}

void PermanentSpawnEnemiesSO::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    a("enemyCount", enemyCount).Require("enemyInnitData", enemyInnitData)("timeBetweenSpawns", timeBetweenSpawns);
}

void HazardCard::ExecuteAbility(Object& /*anchor*/) {
    // The card holds a pointer to a member, not to an object, so the anchor is looked up in
    // whichever LevelModifier is current when the card is played.
    Object& parent = *(LevelModifier::Instance()->*waiting);
    // A card built without a warning text stays quiet about an empty anchor.
    if (parent.ChildCount() == 0 && !noneLeft.empty()) {
        Log::Warning(noneLeft);
    }
    ActivateRandomChildren(parent, count);
}

void HazardCard::Fields(Archive& a) {
    WaveModifierSO::Fields(a);
    // A card without a key has no count in its content, so `count` keeps the number given to the
    // constructor.
    if (!countKey.empty()) {
        a(countKey, count);
    }
}

// The number is the count used unless content sets the key. HazardCard keeps views of the key and
// texts, not copies, so whatever is passed must outlive the card, as string literals do.
ActivateHeroDamageAreaSO::ActivateHeroDamageAreaSO()
    : HazardCard(&LevelModifier::HeroDamageAreasParent, "areaCount", 2,
                 "Activates {0} damage zones that harm your Guardian.", "No damage areas found for hero.") {}

bool ActivateHeroDamageAreaSO::IsEligible() const {
    return LevelModifier::Instance()->HeroDamageAreasParent->ChildCount() > 0;
}

EnemyHealAreasSO::EnemyHealAreasSO()
    : HazardCard(&LevelModifier::EnemyHealAreasParent, "healAreaCount", 3, "Activates {0} enemy heal areas") {}

EnemySpeedAreasSO::EnemySpeedAreasSO()
    : HazardCard(&LevelModifier::EnemySpeedAreasParent, "speedAreaCount", 2, "Activates {0} enemy speed boost areas") {}

HeroTrapAreasSO::HeroTrapAreasSO()
    : HazardCard(&LevelModifier::TrapAreaParent, "trapAreaCount", 3, "Activates {0} hero trap areas") {}

// There is no key, so the count stays at 1, and the wording needs no placeholder for it. The two
// tower cards below follow the same pattern.
EnemyHealTowersSO::EnemyHealTowersSO()
    : HazardCard(&LevelModifier::HealTowersParent, {}, 1, "Activates a random enemy healing tower",
                 "HealTowersParent has no children!") {}

EnemySpeedTowersSO::EnemySpeedTowersSO()
    : HazardCard(&LevelModifier::SpeedTowersParent, {}, 1, "Activates a random enemy speed tower",
                 "SpeedTowersParent has no children!") {}

HeroDamageTowersSO::HeroDamageTowersSO()
    : HazardCard(&LevelModifier::HeroDamageTowersParent, {}, 1, "Activates a random hero damage tower",
                 "HeroDamageTowersParent bulunamadı veya child objeleri yok!") {}

} // namespace orsk
