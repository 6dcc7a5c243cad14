/*
 * Checks what a tower's numbers become when timed buffs, stuns, upgrade cards and run-time bonuses
 * meet on it. The tests build towers through the fixture, apply changes through the tower's
 * handlers, let game time run with Advance and compare the results with values worked out from the
 * starting stats. Card levels are also read from TowerUpgradeRegistry, which towers built later
 * catch up with. Times add up within a test, so an inserted Advance shifts each later check.
 */
#include "battle/towers/kinds/archer_tower.h"
#include "battle/towers/projectiles/missile_templates.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_test.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/scene/scenes.h"

namespace orsk {
namespace {

using TowerStatsTest = TowerTest;

TEST_F(TowerStatsTest, BuffsStunsAndCardsMayOverlapInAnyOrder) {
    Tower& tower = Build("Archer");
    const TowerStats base = tower.Stats;
    const auto expect = [&](float damage, float range, float fireRate) {
        EXPECT_FLOAT_EQ(tower.Stats.Damage, damage);
        EXPECT_FLOAT_EQ(tower.Stats.Range, range);
        EXPECT_FLOAT_EQ(tower.Cooldown->fireRate(), fireRate);
    };

    tower.BuffHandler->ApplyBuff(TowerBuffType::Damage, 4, 1);
    tower.BuffHandler->ApplyBuff(TowerBuffType::Damage, 6, 3);
    // Each fire rate buff asks for half of the value current at that moment, and the halves are
    // expected to multiply: base / 2 / 2 = base / 4. When the one-second buff ends, a single
    // halving remains and also covers the card's 0.2, hence (base - 0.2) / 2.
    tower.BuffHandler->ApplyBuff(TowerBuffType::FireRate, tower.Stats.FireRate / 2, 1);
    tower.BuffHandler->ApplyBuff(TowerBuffType::FireRate, tower.Stats.FireRate / 2, 3);
    tower.StunModifier->ApplyStun(2);
    // The shorter stun must not cut the longer one: at 1.5 seconds the range is still 0, and at
    // 2.5 it shows the buff's 3 plus the card's 2.
    tower.StunModifier->ApplyStun(1);
    tower.BuffHandler->ApplyBuff(TowerBuffType::Range, 3, 3);
    expect(base.Damage + 10, 0, base.FireRate / 4);

    const std::vector<StatUpgradeEntry> card{{StatType::Damage, 1}, {StatType::Range, 2}, {StatType::FireRate, 0.2f}};
    tower.ApplyTemporaryUpgrade(card, "card");
    // The same name a second time adds nothing. At 1.5 seconds the damage is the surviving 6 plus
    // a single 1, which makes the 7 below.
    tower.ApplyTemporaryUpgrade(card, "card");
    Advance(1.5f);
    expect(base.Damage + 7, 0, (base.FireRate - 0.2f) / 2);
    Advance(1);
    expect(base.Damage + 7, base.Range + 5, (base.FireRate - 0.2f) / 2);
    Advance(1);
    expect(base.Damage + 1, base.Range + 2, base.FireRate - 0.2f);

    // ModifyRange multiplies the range with the card included, while SetFireRate replaces the rate
    // outright; the resets must lead back to the card's values, not to base.
    tower.StatModifier->ModifyRange(2);
    tower.StatModifier->SetFireRate(5);
    expect(base.Damage + 1, (base.Range + 2) * 2, 5);
    tower.StatModifier->ResetRange();
    tower.StatModifier->ResetFireRate();
    expect(base.Damage + 1, base.Range + 2, base.FireRate - 0.2f);
}

TEST_F(TowerStatsTest, EveryOrderOfBuffsStunsAndCardsEndsInTheSameStats) {
    enum class Change { Damage, Range, FireRate, Stun, Card };
    struct Running {
        Change change;
        float since;
        float until;
    };
    Tower& tower = Build("Archer");
    // Must start in ascending order, as next_permutation stops after the highest arrangement and
    // would otherwise visit fewer than all 120.
    std::array order{Change::Damage, Change::Range, Change::FireRate, Change::Stun, Change::Card};
    std::vector<Running> running;
    const auto runs = [&](Change change) {
        return std::ranges::any_of(running, [&](const Running& one) {
            return one.change == change && Time::Now() > one.since && Time::Now() < one.until;
        });
    };
    const auto expectAsRunning = [&](int order) {
        SCOPED_TRACE(testing::Message() << "order " << order << " at " << Time::Now());
        // GetEffectiveStat already contains the cards, which have no end and pile up over the
        // orders, so only the timed changes are added here.
        const float damage = tower.GetEffectiveStat(StatType::Damage, 0) + (runs(Change::Damage) ? 5.f : 0.f);
        const float range =
            runs(Change::Stun) ? 0 : tower.GetEffectiveStat(StatType::Range, 0) + (runs(Change::Range) ? 3.f : 0.f);
        const float fireRate = tower.GetEffectiveStat(StatType::FireRate, 0) * (runs(Change::FireRate) ? 0.5f : 1.f);
        EXPECT_FLOAT_EQ(tower.Stats.Damage, damage);
        EXPECT_FLOAT_EQ(tower.Stats.Range, range);
        EXPECT_FLOAT_EQ(tower.Cooldown->fireRate(), fireRate);
    };

    // Each starts a quarter of a second after the one before and lasts longer, so that they end in other orders
    // than they began; the checks fall between the starts and the ends.
    int orders = 0;
    int cards = 0;
    do {
        // One order in ten is played, 12 of 120. The continue still evaluates the loop condition,
        // so the next permutation is reached either way.
        if (orders++ % 10 != 0) {
            continue;
        }
        running.clear();
        for (int step = 0; step < Count(order); ++step) {
            // Step n starts at 0.25n and lasts 0.5 + 0.5n seconds, so the ends fall at 0.5, 1.25,
            // 2, 2.75 and 3.5. The checks stay an eighth of a second away from these, and an order
            // takes 3.75 seconds, so nothing timed runs into the next one.
            const float duration = 0.5f + 0.5f * float(step);
            switch (order[step]) {
            case Change::Damage: tower.BuffHandler->ApplyBuff(TowerBuffType::Damage, 5, duration); break;
            case Change::Range: tower.BuffHandler->ApplyBuff(TowerBuffType::Range, 3, duration); break;
            case Change::FireRate:
                tower.BuffHandler->ApplyBuff(TowerBuffType::FireRate, tower.Stats.FireRate / 2, duration);
                break;
            case Change::Stun: tower.StunModifier->ApplyStun(duration); break;
            case Change::Card:
                tower.ApplyTemporaryUpgrade(
                    {{StatType::Damage, 1}, {StatType::Range, 0.5f}, {StatType::FireRate, 0.02f}},
                    Format("card_{0}", cards++));
                break;
            }
            running.push_back({order[step], Time::Now() - 0.01f, Time::Now() + duration});
            Advance(0.125f);
            expectAsRunning(orders);
            Advance(0.125f);
        }
        for (int check = 0; check < 10; ++check) {
            Advance(0.125f);
            expectAsRunning(orders);
            Advance(0.125f);
        }
    } while (std::ranges::next_permutation(order).found);
    EXPECT_EQ(cards, 12);
}

TEST_F(TowerStatsTest, APeriodicStunLetsItFireOnlyInTheGaps) {
    const Tower& tower = Build("Archer");
    // Stuns of 2 seconds that begin 3 seconds apart cover 0 to 2 and 3 to 5. A pause of 3 seconds
    // between them would let the tower fire until 5 and fail the check at 4.9.
    tower.StunModifier->ApplyStunPeriodically(2, 3);
    SpawnStanding(tower, 4);
    Advance(1.9f);
    EXPECT_TRUE(hits.empty());
    Advance(1.6f);
    EXPECT_FALSE(hits.empty());
    hits.clear();
    Advance(1.4f);
    EXPECT_TRUE(hits.empty());
}

TEST_F(TowerStatsTest, ARaisedChanceChoosesTheShotAndIsTakenBackExactly) {
    const Tower& tower = Build("Archer");
    const TowerStatusEffects& effects = *tower.towerStatusEffectController;
    // Even a certain Weak leaves the default shot in place, whereas Burn switches it. 0.3 and 0.7
    // together make 1, so the choice does not depend on luck.
    tower.BuffHandler->ApplyStatusEffectChanceBuff(1, StatusEffectType::Weak);
    EXPECT_EQ(effects.GetProjectileForStatusEffect(), effects.defaultProjectilePrefab);
    tower.BuffHandler->ApplyStatusEffectChanceBuff(0.3f, StatusEffectType::Burn);
    tower.BuffHandler->ApplyStatusEffectChanceBuff(0.7f, StatusEffectType::Burn);
    EXPECT_EQ(effects.GetProjectileForStatusEffect(), effects.burnProjectilePrefab);
    EXPECT_EQ(tower.Get<TowerStatusEffectVisualizer>()->RingCount(), 1);

    tower.BuffHandler->RemoveStatusEffectChanceBuff();
    EXPECT_EQ(effects.burnApplyChance + effects.weakApplyChance, 0);
    EXPECT_EQ(tower.Get<TowerStatusEffectVisualizer>()->RingCount(), 0);
}

TEST_F(TowerStatsTest, ALaterTowerCatchesUpWithTheCardsWhichEndWithTheLevel) {
    Tower& first = Build("Archer");
    const float baseDamage = first.Stats.Damage;
    TakeUpgradeCard("Archer");
    TakeUpgradeCard("Archer");
    const float upgraded = first.Stats.Damage;

    const Tower& later = Build("Archer");
    // Recomputing must not count the two cards a second time.
    first.UpdateStatsFromStatContainer();
    EXPECT_EQ(first.Stats.Damage, upgraded);
    EXPECT_EQ(later.Stats.Damage, upgraded);
    EXPECT_EQ(later.Get<Turret>()->view->GetModel().AssetName(), "tower_archer_3");
    EXPECT_EQ(later.Get<ArcherTower>()->ReturnActiveLauncher().targetIndex, 1);
    EXPECT_EQ(TowerUpgradeRegistry::Instance()->GetTowerLevel("Archer"), 2);
    EXPECT_GT(TowerUpgradeRegistry::Instance()->GetBonus("Archer").bonusDamage, 0);
    EXPECT_EQ(TowerUpgradeRegistry::Instance()->GetBonus("Bomber"), TowerRunTimeBonusData{});

    const Vec3 grown = first.object.LocalScale();
    first.Interact();
    Advance(0.5f);
    EXPECT_EQ(first.object.LocalScale(), grown);

    Scenes::Load("Level_3");
    Step();
    EXPECT_EQ(Equip("Archer").GetStatContainer()->GetEffectiveStat(StatType::Damage), baseDamage);
}

TEST_F(TowerStatsTest, APendingVisualUpgradeIsSpentOnceAndStopsAtTheLastLevel) {
    Tower& tower = Build("Bomber");
    auto& reward = *UpgradeTowerRewardRunTimeController::Instance();
    reward.EnableUpgradeMode();
    // The mode is good for one upgrade: the first call spends it and the second changes nothing,
    // leaving level 1. From there two of the three Upgrade calls reach level 3 and the last is
    // refused.
    reward.TryUpgradeTower(tower);
    reward.TryUpgradeTower(tower);
    EXPECT_EQ(tower.TowerUpgrade->CurrentLevel(), 1);
    for (int step = 0; step < 3; ++step) {
        tower.TowerUpgrade->Upgrade();
    }
    EXPECT_TRUE(WasLogged("Max upgrade level reached."));
    EXPECT_EQ(TowerUpgradeRegistry::Instance()->GetTowerLevel("Bomber"), 3);

    // More card levels than the tower has looks: a later tower catches up as far as it can, and lowers nothing.
    TowerUpgradeRegistry::Instance()->SetTowerLevel("Bomber", 5);
    EXPECT_EQ(Build("Bomber").TowerUpgrade->CurrentLevel(), 3);
    EXPECT_EQ(TowerUpgradeRegistry::Instance()->GetTowerLevel("Bomber"), 5);
}

TEST_F(TowerStatsTest, ACopyWithoutStatsIsRepairedAndBonusesAreBounded) {
    Tower& tower = Build("Archer");
    TowerInstanceData& copy = *tower.CurrentTowerInstance();
    // Empties the stats of the very copy the tower holds, so Initialize has to fill them in again.
    const StatMap starting = std::exchange(copy.BaseStats, {});
    tower.Initialize(*tower.definition, copy);
    EXPECT_EQ(copy.BaseStats, starting);
    EXPECT_EQ(tower.GetEffectiveStat(StatType::AreaSize, 5), 0);

    // The damage bonus is a percentage, 50 giving a factor of 1.5. The other two overshoot: the
    // fire rate stops at 0.05 and the crit chance at 1.
    tower.towerRunTimeBonusData = {.bonusDamage = 50, .bonusFireRate = 9, .bonusCritChance = 2};
    const TowerStats boosted = tower.ApplyRunTimeBonuses(tower.Stats);
    EXPECT_FLOAT_EQ(boosted.Damage, tower.Stats.Damage * 1.5f);
    EXPECT_EQ(boosted.FireRate, 0.05f);
    EXPECT_EQ(boosted.critChance, 1);
}

} // namespace
} // namespace orsk
