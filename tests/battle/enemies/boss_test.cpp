/*
 * Spawns bosses and watches their abilities, their minions and the health bar that follows them.
 * Bodies are pooled, so a boss or minion may come back in one that has lived before; the tests
 * compare such a life with the first one, or with the plain data of its kind.
 */
#include "battle/enemies/bosses/boss_health_bar.h"
#include "battle/enemies/bosses/boss_motor.h"
#include "battle/enemies/enemy_tier.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/health_bar.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace orsk {

namespace {

class BossTest : public FieldTest {};

TEST_F(BossTest, EachBossCastsAsOftenInItsSecondLife) {
    Open();
    int casters = 0;
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        int casts[2]{};
        const EnemyMotor* firstBody = nullptr;
        for (int& count : casts) {
            auto* boss = dynamic_cast<BossMotor*>(&Spawn(kind.AssetName()));
            // A kind that is no boss, or has no ability, leaves firstBody null, so the checks
            // after the loop pass it by.
            if (!boss || !boss->powers.bossAbility) {
                KillAll();
                break;
            }
            EXPECT_EQ(boss, firstBody = firstBody ? firstBody : boss);
            boss->OnAbilityTriggered.Add(*this, [&count] { ++count; });
            boss->TakeDamage(boss->MaxHealth * 0.6f, DamageType::Regular);
            Advance(11);
            // The next life uses the same body. A handler left on it would go on raising casts[0]
            // while casts[1] is being counted.
            boss->OnAbilityTriggered.Clear();
            KillAll();
        }
        if (firstBody) {
            ++casters;
            EXPECT_GT(casts[0], 0) << kind.AssetName();
            EXPECT_EQ(casts[0], casts[1]) << kind.AssetName();
        }
    }
    EXPECT_GE(casters, 5);
}

TEST_F(BossTest, MinionsAttackTheCastleButDoNotHoldUpTheWave) {
    Open();
    // A body of a strong wave goes back to the pool that the minions come from.
    Kill(Spawn("Skeleton", 6));
    EnemyMotor& boss = Spawn("Barrow King");
    Advance(0.3f);
    Kill(boss);
    const Snapshot<EnemyMotor> minions = FindAll<EnemyMotor>();
    ASSERT_EQ(minions.Count(), 3);
    for (const EnemyMotor& minion : minions) {
        EXPECT_EQ(minion.Get<EnemyTierComponent>()->Tier, 1);
        EXPECT_EQ(minion.MaxHealth, minion.EnemyVitalParameters->Health);
    }
    // The minions are kept out of the wave's own parent object, so the wave does not wait for
    // them.
    EXPECT_EQ(waves->spawnedEnemies->ChildCount(), 0);
    EXPECT_TRUE(CastleIsHitWithin(30));
    EnemyMotor& minion = *Find<EnemyMotor>();
    Kill(minion);
    EXPECT_FALSE(minion.IsInPlay());
}

TEST_F(BossTest, ABossAtTheGateIsBlocked) {
    Open();
    auto& boss = dynamic_cast<BossMotor&>(Spawn("Barrow King"));
    // On the attack point the ability is blocked over and over, more than five times in a second,
    // and no minion appears.
    boss.object.SetPosition(castle->attackPoint->Position());
    int blocks = 0;
    boss.OnAbilityBlocked.Add(*this, [&] { ++blocks; });
    Advance(1);
    EXPECT_GT(blocks, 5);
    EXPECT_EQ(FindAll<EnemyMotor>().Count(), 1);
}

TEST_F(BossTest, TheBarFollowsTheTieredHealthOfTheLatestBoss) {
    Open();
    Object& experience = NewObject("Experience");
    BossHealthBarController& bar = BuildBossHealthBar(NewCanvas("Hud"), &experience);
    // Comes before there is any boss, and must do no harm.
    bar.TakeDamage(5);
    EnemyMotor& earlier = Spawn("Warlord");
    EnemyMotor& boss = Spawn("Frost Giant");
    boss.SetHealth(3000);
    boss.EnterPlay();
    // The bar belongs to the later boss by now, so this death must not close it.
    Kill(earlier);
    EXPECT_FALSE(experience.IsActive());
    EXPECT_EQ(bar.segmentText->Text(), "x3");

    // A segment is 1000 health: 3000 reads x3, and the 750 left after this blow reads x1, filled
    // to 0.75.
    boss.TakeDamage(2250, DamageType::Regular);
    EXPECT_EQ(bar.segmentText->Text(), "x1");
    EXPECT_FLOAT_EQ(bar.healthBarFill->Value(), 0.75f);
    Kill(boss);
    EXPECT_FALSE(bar.bossHealthBar->IsActive());
    EXPECT_TRUE(experience.IsActive());

    // substr(1) drops the x. A part of a segment counts as a whole one, so 2300 health would read
    // 3.
    EXPECT_EQ(ToText(CeilToInt(Spawn("Frost Giant", 5).MaxHealth / 1000)), bar.segmentText->Text().substr(1));
}

} // namespace

} // namespace orsk
