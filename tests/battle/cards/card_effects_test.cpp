/*
 * Plays reward and challenge cards in a running level and checks what each changes and how long
 * the change lasts. Play brings up a level that is under way, with a tower standing, and calling
 * it again gives a new level, in which upgrades must be undone. Use plays a card by name, and the
 * tests then read the castle, the tower, the waves or the scene. Where a test edits an asset
 * first, it uses Open and sets the values before the card or the wave reads them.
 */
#include "battle/abilities/area_abilities.h"
#include "battle/cards/card_level_test.h"
#include "battle/cards/reward_cards.h"
#include "battle/cards/upgrade_cards.h"
#include "battle/castle/castle_health.h"
#include "battle/hazards/area_selection.h"
#include "battle/hazards/challenge_scheduler.h"
#include "battle/hazards/damage_buff_controller.h"
#include "battle/hazards/map_areas.h"
#include "battle/level/session_loot.h"
#include "battle/towers/tower_ability.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_template.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "core/definitions/spell_definition.h"
#include "core/resources/resource_manager.h"
#include "progress/cards/card_picker.h"

namespace orsk {
namespace {

using CardEffectsTest = CardLevelTest;

/// The areas or totems of a kind that are at work.
std::function<float()> Working(std::string kind) {
    // Returns a function to be called before and after a card, and keeps its own copy of the name
    // because it outlives this call. Names are matched from their start, so "DamageArea" does not
    // count an "EnemyDamageArea".
    return [kind] {
        int count = 0;
        for (const Object& root : SceneRoot().Children()) {
            count += root.IsActive() && root.name.starts_with(kind) ? 1 : 0;
        }
        return static_cast<float>(count);
    };
}

// Adds up the enemies over the paths and groups of the current wave. It needs a level that still
// has a wave to come.
float NextWaveSize() {
    const std::optional<Wave> wave = WaveManager::Instance()->GetCurrentWave();
    int count = 0;
    for (const PathGroup& path : wave->pathGroups) {
        for (const EnemyGroup& group : path.enemyGroups) {
            count += group.count;
        }
    }
    return static_cast<float>(count);
}

TEST_F(CardEffectsTest, EachCardChangesWhatItSays) {
    Play();
    const Tower& tower = *Find<Tower>();
    CastleHealthComponent& castle = *Find<CastleHealthComponent>();
    // Leaves room both ways: the castle can gain 200 and lose 80 without meeting its maximum or
    // zero.
    castle.CurrentHealth = 500;
    const WaveManager& waves = *WaveManager::Instance();
    const ResourceManager& wallet = *ResourceManager::Instance();
    const auto health = [&] { return castle.CurrentHealth; };

    const auto& archerStep = Assets::Get<InGameTowerUpgradeRewardSO>("UpgradeArcher").upgradeEntries[0].StatUpgrades;

    // A card, a reading taken before and after it, and the difference expected between the two.
    struct Case {
        const char* card;
        std::function<float()> measure;
        float change;
    };
    // The expected changes are worked out here, before any card is played. For a card that sets a
    // value instead of adding to it, the change is the target less the present value: a multiplier
    // of 1 set to 1.65 changes by 0.65. The cases share one level and run in order, so the second
    // Snares finds no areas left and changes nothing, and Sabotage comes last because it takes
    // away the tower's range.
    const Case cases[] = {
        {"GoldPurse", [&] { return float(wallet.GetResourceAmount(wallet.GetByID("Gold"))); }, 50},
        {"Ramparts", health, 200},
        {"NewGround", [] { return float(FindAll<Node>().Count()); }, 2},
        {"SpikeTraps", Working("EnemyDamageArea"), 2},
        {"Fortune", [] { return LootModifierManager::Instance()->GetDropRateMultiplier({}); }, 0.25f},
        {"UpgradeBjorn", [] { return Hero().damage; }, Hero().damage * 0.3f},
        {"UpgradeMeteor", [] { return Assets::Get<SpellStrategySO>("Meteor").GetStatsAtLevel(1).Cooldown; }, -2},
        {"UpgradeArcher", [&] { return tower.Stats.Damage; }, archerStep.front().Value},
        {"Bolt", health, -80},
        {"Trolls", NextWaveSize, 3},
        {"HardyFoes", [&] { return waves.HealthMultiplier; }, 1.65f - waves.HealthMultiplier},
        {"SwiftFoes", [&] { return waves.SpeedMultiplier; }, 1.3f - waves.SpeedMultiplier},
        {"Horde", [&] { return waves.EnemyCountMultiplier; }, 0.3f},
        {"CursedGround", Working("DamageArea"), 2},
        {"Snares", Working("TrapArea"), 2},
        {"Snares", Working("TrapArea"), 0},
        {"HealingSprings", Working("EnemyHealArea"), 2},
        {"Tailwinds", Working("EnemySpeedArea"), 2},
        {"HealingTotem", Working("HealTotem"), 1},
        {"WarTotem", Working("SpeedTotem"), 1},
        {"Watchtower", Working("HeroDamageTower"), 1},
        {"Sabotage", [&] { return float(tower.Stats.Range > 0); }, -1},
    };
    for (const auto& [card, measure, change] : cases) {
        const float before = measure();
        Use(card);
        EXPECT_NEAR(measure() - before, change, 0.001f) << card;
    }
    EXPECT_FALSE(Card("NewGround").IsEligible()) << "the node under the tower is not a locked one";
    // The areas were used up by the case above, so the card may not be offered again.
    EXPECT_FALSE(Card("SpikeTraps").IsEligible());

    castle.CurrentHealth = 4;
    // Even on a castle with 4 health, the blow leaves 1 and does not end the level.
    Use("Siege");
    EXPECT_EQ(castle.CurrentHealth, 1);

    // The card is a temporary and gone after this line, so the pending upgrade has to be held by
    // the controller.
    UpgradeTowerSO().ExecuteAbility(Hand().object);
    EXPECT_TRUE(UpgradeTowerRewardRunTimeController::Instance()->IsUpgradePending());
}

TEST_F(CardEffectsTest, ATowerCardEndsInItsAbilityAndStartsAfreshInTheNextLevel) {
    Play();
    const Tower& first = *Find<Tower>();
    const float damage = first.Stats.Damage;
    // No bomber stands in this level, so its card has nothing to improve.
    EXPECT_FALSE(Card("UpgradeBomber").IsEligible());
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(Card("UpgradeArcher").Description(), "UPGRADE");
        Use("UpgradeArcher");
    }
    // A tower built after the upgrades must get them too, and so match the one that stood through
    // them.
    EXPECT_FLOAT_EQ(Build("Archer").Stats.Damage, first.Stats.Damage);

    // With the three upgrades taken, the card is offered once more, now to unlock the ability.
    // After that it has nothing left to give and is no longer eligible.
    ASSERT_TRUE(Card("UpgradeArcher").IsEligible());
    EXPECT_FALSE(first.Get<TowerAbilityComponent>()->IsUnlocked());
    Use("UpgradeArcher");
    EXPECT_TRUE(first.Get<TowerAbilityComponent>()->IsUnlocked());
    EXPECT_FALSE(Card("UpgradeArcher").IsEligible());

    Use("UpgradeBjorn");
    Play();
    ASSERT_TRUE(Card("UpgradeArcher").IsEligible());
    EXPECT_FLOAT_EQ(Find<Tower>()->Stats.Damage, damage);
    // The hero's card, used just before the level was replaced, must again describe its first
    // step.
    EXPECT_EQ(Card("UpgradeBjorn").Description(), " +30% Damage\n +10% Movement Speed");
}

TEST_F(CardEffectsTest, EverySpellsCardIsUndoneWithTheLevelWhateverDealtIt) {
    Play();
    // Not the equipped spell's, so not in the level's pool.
    auto& card = Assets::Get<InGameSpellUpgradeRewardSO>("UpgradeMending");
    // Makes sure of the premise: a card outside the pool would be missed by a reset that goes
    // through the pool alone.
    ASSERT_TRUE(std::ranges::none_of(Hand().runtimePicker->runtimeOptions,
                                     [&](const WeightOption& option) { return option.card.Get() == &card; }));
    const auto& mending = Assets::Get<SpellStrategySO>("Mending");
    const float cooldown = mending.GetStatsAtLevel(1).Cooldown;
    // Takes the equipped spell away for one use and gives it back for the next, so the card is
    // used both with and without one. Both steps must count and both must be undone.
    const std::string equipped = std::exchange(PlayerSave().equippedSpellInstanceID, "");
    Use("UpgradeMending");
    PlayerSave().equippedSpellInstanceID = equipped;
    Use("UpgradeMending");
    ASSERT_EQ(card.StepsTaken(), 2);
    ASSERT_LT(mending.GetStatsAtLevel(1).Cooldown, cooldown);

    Play();
    EXPECT_EQ(card.StepsTaken(), 0);
    EXPECT_EQ(mending.GetStatsAtLevel(1).Cooldown, cooldown);
}

TEST_F(CardEffectsTest, ANoteQuotesTheNumbersOfWhatItsCardSetsOff) {
    Open();
    Assets::Get<AreaDefinition>("EnemySlowArea").strength = 0.35f;
    // 0.35 in the format 0.#% reads 35%. The placeholders with no number behind them must stay in
    // the text as they are.
    Card("FrostPatch").CardInfo = "{strength:0.#%} of {color} and {nothing}";
    EXPECT_EQ(Card("FrostPatch").Note(), "35% of {color} and {nothing}");

    TowerAbilitySettings& ability = Assets::Get<TowerTemplate>("ArcherTower").ability;
    ability.Cooldown = 2.5f;
    // The cast is to a reference, so an ability of another type would throw and fail the test
    // instead of writing to the wrong object.
    dynamic_cast<ElectricSO&>(*ability.towerAbilitySO->abilityStrategySO).damage = 123;
    EXPECT_EQ(Card("UpgradeArcher").Note(), "Every 2.5s, arrows rain for 123 damage around its target.");
}

TEST_F(CardEffectsTest, TheTappedSlowAreaStaysAndTheOthersWait) {
    Play();
    const Object& waiting = *LevelModifier::Instance()->EnemySlowAreasParent;
    Use("FrostPatch");
    // Picks the middle one, so that neither the first nor the last child could be kept by chance.
    const Object& chosen = waiting.Child(1);
    player.Tap(chosen.name);
    EXPECT_FALSE(AreaSelectionController::Instance()->IsChoosing());
    EXPECT_TRUE(chosen.IsActive());
    // The chosen area has left the waiting parent, and the two that remain there must be inactive.
    ASSERT_EQ(waiting.ChildCount(), 2);
    EXPECT_FALSE(waiting.Child(0).IsActive() || waiting.Child(1).IsActive());
}

TEST_F(CardEffectsTest, CursesAndBuffsEndAndSurviveTheirTower) {
    Play();
    Tower& tower = *Find<Tower>();
    // The damage in effect as a share of the tower's own: 1 means untouched, 0.5 halved and 2
    // doubled.
    const auto share = [&] { return tower.combatStats->GetEffectiveDamage() / tower.Stats.Damage; };
    Use("WaveCurse");
    EXPECT_FLOAT_EQ(share(), 0.5f);
    WaveManager::Instance()->OnWaveEnd();
    WaveManager::Instance()->OnWaveEnd();
    EXPECT_FLOAT_EQ(share(), 1);

    DamageBuffController& buffs = NewObject("Buffs").Add<DamageBuffController>();
    // Doubles the damage for half a second. One second later the mode has run out, so applying it
    // again must leave the share at 1.
    buffs.EnableDamageBuffMode(2, 0.5f);
    buffs.TryApplyBuff(&tower);
    EXPECT_FLOAT_EQ(share(), 2);
    Advance(1);
    buffs.TryApplyBuff(&tower);
    EXPECT_FLOAT_EQ(share(), 1);

    Use("LongCurse");
    WaveManager::Instance()->OnWaveEnd();
    EXPECT_FLOAT_EQ(share(), 0.7f);
    // Leaves three curses on the tower when it is destroyed. The time and the wave end that follow
    // must cope with a tower that is gone.
    Use("ShortCurse");
    Use("WaveCurse");
    tower.DestroyTower();
    Advance(2);
    WaveManager::Instance()->OnWaveEnd();
}

TEST_F(CardEffectsTest, AScheduleStrikesAsItsWaveStarts) {
    Open();
    // Two cards are due in wave 1 and one in wave 2. Once wave 1 is called, the health multiplier
    // must be 1.65, while the enemy count stays at 1 because Horde is not due yet.
    Assets::Get<LevelChallangeScheduleSO>("Level5Challenges").scheduleChallanges = {
        {1, Card("HardyFoes")}, {1, Card("MightyFoes")}, {2, Card("Horde")}};
    Hand().DeactivateCards();
    Build("Archer");
    ASSERT_TRUE(StepUntil([] { return WaveManager::Instance()->WaveAlreadyCalled; }));
    EXPECT_EQ(WaveManager::Instance()->HealthMultiplier, 1.65f);
    EXPECT_EQ(WaveManager::Instance()->EnemyCountMultiplier, 1);
}

} // namespace
} // namespace orsk
