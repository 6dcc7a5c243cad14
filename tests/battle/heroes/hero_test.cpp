/*
 * Plays the ability sandbox with one hero at a time and checks walking, stats, attacks, knock-outs
 * and buffs. Tests that go through several heroes call Become for each, which starts the level
 * afresh, places the hero at Open and sets its critical chance to zero. Damage is mostly read as
 * the wounds of a dummy that stands still and has health to spare, over a time counted in the
 * hero's own attack duration.
 */
#include "battle/enemies/damagable_sensor.h"
#include "battle/heroes/hero_effects.h"
#include "battle/heroes/hero_input.h"
#include "battle/heroes/hero_level_test.h"
#include "battle/heroes/hero_projectile.h"
#include "battle/heroes/hero_upgrades.h"
#include "battle/heroes/timed_buff.h"
#include "battle/hud/hero_hud_references.h"
#include "core/events/event_bus.h"
#include "core/save/meta_save_manager.h"
#include "engine/navigation/walkable_area.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "progress/heroes/hero_selection.h"
#include "progress/heroes/traits.h"
#include "widgets/kit/meters.h"

namespace orsk {
namespace {

using HeroTest = HeroLevelTest;

TEST_F(HeroTest, WalksToATapOverTheBridge) {
    int arrivals = 0;
    EventBus::Subscribe("GoBjorn", *this, [&] { ++arrivals; });
    // The portrait selects the hero, which makes the next tap on the world an order. The order
    // uses the selection up.
    player.Tap("HeroPortrait");
    EXPECT_TRUE(Hero().heroInput->HasSelected());

    const Vec3 farBank{21, 0, 3};
    TapWorld(farBank);
    EXPECT_FALSE(Hero().heroInput->HasSelected());
    EXPECT_TRUE(StepUntil([&] {
        // This runs on every step of the walk, so a hero that cut straight across ground it cannot
        // walk on would fail on the way, even if it arrived.
        EXPECT_LT(Distance(WalkableArea::Instance()->NearestWalkable(Hero().Position()), Hero().Position()), 0.5f);
        return arrivals > 0;
    }));
    EXPECT_LT(Distance(Hero().Position(), farBank), 1);
    EXPECT_FALSE(Hero().isWalkingOutOfCombat);
}

TEST_F(HeroTest, EachEntersWithTheStatsOfItsLevelAndTraits) {
    TraitSO& trait = *Assets::First<TraitSO>();
    // The trait asset itself is changed, so one tenth goes into all three bonuses whatever the
    // asset holds: damage times 1.1, critical chance plus 0.1, attack duration times 0.9.
    trait.damageMultiplier = trait.critChanceBonus = trait.attackSpeedMultiplier = 0.1f;
    for (const char* id : {"Bjorn", "Thor", "Surtr", "Freya", "Hel", "Argon"}) {
        const HeroInnitSO& definition = Assets::Get<HeroInnitSO>(id);
        const HeroVitalDataSO& base = *definition.heroVitalDataSO;
        const std::vector<UpgradeInfo>& stages = definition.heroStatUpgradeStagesSO->UpgradeStages;
        HeroSaveData& record = PlayerSave().heroes[id];
        record.equippedTraitIDs = {trait.traitID};
        // A second visit, after a level-up, must count each stage and trait once.
        for (const int level : {3, 4}) {
            SCOPED_TRACE(Format("{0} at {1}", id, level));
            record.CurrentLevel = level;
            Become(id);
            float health = base.Health;
            float damage = base.Damage;
            // Stages add up from the first: level 3 takes stages 0 to 2, and level 4 adds stage 3.
            for (int stage = 0; stage < level; ++stage) {
                health += stages[stage].NewHealthIncrease;
                damage += stages[stage].NewDamageIncrease;
            }
            EXPECT_FLOAT_EQ(Hero().GetMaxHealth(), health);
            EXPECT_FLOAT_EQ(Hero().currentHealth, health);
            // The trait multiplies the sum of base and stages, not the base alone.
            EXPECT_FLOAT_EQ(Hero().damage, damage * 1.1f);
            // The chance is read from the vital parameters because Become has set the hero's own
            // critChance to zero.
            EXPECT_FLOAT_EQ(Hero().heroVitalParameters->CritChance, base.CritChance + 0.1f);
            EXPECT_FLOAT_EQ(Hero().attackDuration, base.AttackCooldown * 0.9f);
            EXPECT_FLOAT_EQ(Hero().movementSpeed, base.MovementSpeed);
            EXPECT_EQ(Hero().reviveTime, base.ReviveTime);
        }
    }
}

TEST_F(HeroTest, EveryHeroHoldsAnEnemyAndHitsAtItsOwnPace) {
    for (const char* id : {"Bjorn", "Thor", "Surtr", "Freya", "Hel", "Argon"}) {
        SCOPED_TRACE(id);
        Become(id);
        EXPECT_EQ(Hero().object.name, id);
        const EnemyMotor& enemy = Dummy(Open + Vec3::Right * 4);
        // Five hits fall into this time. The extra quarter is slack for the fifth and too short
        // for a sixth.
        Advance(Hero().attackDuration * 5.25f);
        EXPECT_EQ(enemy.currentHero, &Hero());
        EXPECT_NEAR(Wounds(enemy), 5 * Hero().damage, 0.1f);
    }
}

TEST_F(HeroTest, ABlowAndAShotReachEveryKindOfEnemyOnItsWay) {
    for (const char* id : {"Bjorn", "Argon"}) {
        for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
            Become(id);
            // Some kinds may hit back, and a knocked-out hero would never land its blow.
            Hero().IsInvincible = true;
            Hero().damage = 1;
            EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(kind, *LevelModifier::Instance()->paths[0]);
            // Only the place on the road changes; the enemy keeps the height its kind was spawned
            // at, so that each kind is reached where it really moves.
            enemy.object.SetPosition((Open - Vec3::Right * 4).WithY(enemy.Position().y));
            enemy.StartFromNearestForwardWaypoint();
            EXPECT_TRUE(StepUntil([&] { return Wounds(enemy) > 0; }, 3)) << id << " on " << kind.AssetName();
        }
    }
}

TEST_F(HeroTest, CriticalHitsMultipliersAndLifeSteal) {
    // A blow adds the critical multiplier; a shot is multiplied by it.
    for (const auto& [id, amount] : {std::pair{"Bjorn", 80.f}, {"Argon", 60.f}}) {
        Become(id);
        BaseHero& hero = Hero();
        hero.damage = 10;
        hero.AttackMultiplier = 2;
        hero.critChance = 1;
        hero.critAttackMultiplier = 3;
        hero.EnableLifeSteal(0.5f);
        // Starting low leaves room for the heal: half the damage brings health to 50 for Bjorn and
        // 40 for Argon.
        hero.SetCurrentHealth(10);
        const EnemyMotor& enemy = Dummy(Open + Vec3::Right * 4);
        // Stepping ends at the first wound, so a second hit cannot add to the amount.
        ASSERT_TRUE(StepUntil([&] { return Wounds(enemy) > 0; }));
        EXPECT_EQ(Wounds(enemy), amount) << id;
        EXPECT_EQ(hero.currentHealth, 10 + amount / 2) << id;
    }
}

TEST_F(HeroTest, ShotsLandAtEveryRangeAndEveryFourthIsACombo) {
    for (const char* id : {"Hel", "Argon"}) {
        for (const float range : {1.f, 3.f, 6.f, 9.9f}) {
            Become(id);
            int combos = 0;
            Hero().Get<ComboSystem>()->OnComboComplete.Add(*this, [&] { ++combos; });
            const EnemyMotor& enemy = Dummy(Open + Vec3::Right * range);
            // The time holds four landed shots, which make one combo. A shot that missed at very
            // short or long range would leave the wounds a full hit short.
            Advance(Hero().attackDuration * 4.4f);
            EXPECT_NEAR(Wounds(enemy), 4 * Hero().damage, 0.1f) << id << " at " << range;
            EXPECT_EQ(combos, 1);
        }
    }
}

TEST_F(HeroTest, AShotHitsOneOfTwoEnemiesThatItReachesAtOnce) {
    Become("Hel");
    const EnemyMotor& first = Dummy(Open + Vec3::Right * 5);
    const EnemyMotor& second = Dummy(Open + Vec3::Right * 5);
    ASSERT_TRUE(StepUntil([] { return Find<HeroProjectile>(); }));
    // The hero is stopped while its first shot is in the air, so that no second one follows.
    Hero().SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return !Find<HeroProjectile>(); }, 3));
    // Either enemy may be the one struck, so the two are summed: a shot that hit both would make
    // twice the damage.
    EXPECT_FLOAT_EQ(Wounds(first) + Wounds(second), Hero().damage);
}

TEST_F(HeroTest, NeitherHeroNorShotFollowsAnEnemyIntoItsNextLife) {
    Become("Hel");
    EnemyMotor& enemy = SpawnRaider(Open + Vec3::Right * 9);
    enemy.attackingCastle = true;
    enemy.SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return Find<HeroProjectile>(); }));
    EXPECT_FALSE(enemy.currentHero) << "one that besieges is hit, and not held";

    // The enemy dies with the shot still on its way, which leaves both hero and shot with a target
    // that is about to be used again.
    enemy.TakeDamage(Tough, DamageType::Regular);
    const Vec3 elsewhere = Open + Vec3::Forward * 16;
    // Spawning goes on until this same object comes back into play, at most 200 times. The
    // newcomers stand 16 units off, so a hero that moves towards them is still following its old
    // target.
    for (int i = 0; i < 200 && !enemy.IsInPlay(); ++i) {
        Dummy(elsewhere);
    }
    ASSERT_TRUE(enemy.IsInPlay());
    Advance(3);
    EXPECT_FALSE(Hero().HasEnemy());
    EXPECT_LT(Distance(Hero().Position(), Open), 0.5f);
    // Its new life starts at full health, so any wound would come from the old shot or from a hero
    // still after it.
    EXPECT_EQ(Wounds(enemy), 0);
    EXPECT_FALSE(Find<HeroProjectile>());
}

TEST_F(HeroTest, AKnockOutIgnoresHitsHealsAndOrdersUntilTheReturn) {
    BaseHero& hero = Hero();
    const EnemyMotor& enemy = Dummy(Open + Vec3::Right * 4);
    hero.SetMaxHealth(1000);
    // The heal stops at the maximum of 1000. With a defense multiplier of 2 the hit of 500 takes
    // 250, which leaves the bar at 0.75.
    hero.Heal(5000);
    hero.defenseMultiplier = 2;
    hero.TakeDamage(500, DamageType::Regular);
    Step(2);
    EXPECT_FLOAT_EQ(Find<HeroGameplayUIReferenceHolder>()->heroHPBar->Value(), 0.75f);

    // Half of 1500 is exactly the 750 that are left, so reaching zero is already a knock-out.
    hero.TakeDamage(1500, DamageType::Regular);
    ASSERT_TRUE(hero.isStunned);
    EXPECT_FALSE(enemy.currentHero);
    hero.Heal(100);
    hero.TakeDamage(100, DamageType::Regular);
    TapWorld(Open - Vec3::Right * 8);
    // One second before the return nothing may have changed. The two seconds further on pass the
    // return by one, with full health and the fight taken up again.
    Advance(hero.reviveTime - 1);
    EXPECT_EQ(hero.currentHealth, 0);
    EXPECT_EQ(hero.Position(), Open);
    EXPECT_EQ(Wounds(enemy), 0);
    EXPECT_FALSE(player.CanTap("HeroAbility"));

    Advance(2);
    EXPECT_EQ(hero.currentHealth, 1000);
    EXPECT_GT(Wounds(enemy), 0);
    EXPECT_TRUE(player.CanTap("HeroAbility"));
}

TEST_F(HeroTest, EnemiesSenseTheHeroWheneverItStands) {
    // The hero is looked up anew at each call.
    const auto sensed = [] { return Hero().damagableSensor->object.IsActive(); };
    TapWorld(Open - Vec3::Right * 8);
    Step(2);
    EXPECT_FALSE(sensed()) << "a walk hides it";

    // A press cuts the walk short of its end.
    player.Tap("HeroAbility");
    // Ending the walk early has to bring the sensor back as well, or enemies would go on
    // overlooking a hero that stands.
    EXPECT_FALSE(Hero().isWalkingOutOfCombat);
    EXPECT_TRUE(sensed());

    Advance(3);
    Hero().TakeDamage(Tough, DamageType::Regular);
    TapWorld(Open + Vec3::Right * 8);
    Step(2);
    EXPECT_TRUE(sensed()) << "an order during a knock-out is refused whole";
    Advance(Hero().reviveTime + 1);
    EXPECT_TRUE(sensed());
    // The first order led to a point 8 units from the start, and the hero was stopped on the way
    // there. Had the refused order been kept for later, it would now be about 16 units from that
    // point.
    EXPECT_LT(Distance(Hero().Position(), Open - Vec3::Right * 8), 8);
}

TEST_F(HeroTest, AHealInAnswerToTheHitPreventsTheKnockOut) {
    // The handler heals during the hit itself, so whether the hero is knocked out has to be
    // decided on the health that is left after the handlers have run.
    Hero().OnTakeDamage.Add(*this, [] { Hero().Heal(20); });
    Hero().TakeDamage(Hero().currentHealth + 5, DamageType::Regular);
    EXPECT_FALSE(Hero().isStunned);
}

TEST_F(HeroTest, BuffsOverlapOutlastAKnockOutAndSpareCardsTakenMeanwhile) {
    BaseHero& hero = Hero();
    hero.damage = 100;
    const float speed = hero.movementSpeed;
    // The first buff lasts one second. The second has no duration and stays until End is called.
    StartBuff(hero, 1).Scale(&BaseHero::damage, 2);
    TimedBuff& endless = StartBuff(hero).Scale(&BaseHero::damage, 1.5f).Add(&BaseHero::defenseMultiplier, 1);
    for (int card = 0; card < 2; ++card) {
        hero.Get<GameplayUpgradeComponent>()->ApplyUpgrade({10, 60, 10, 0});
    }
    hero.TakeDamage(Tough, DamageType::Regular);
    Advance(1.1f);
    // The one-second buff is over, though the hero was knocked out meanwhile: 100 * 1.1 * 1.1 from
    // the two cards, times 1.5 from the endless buff, is 181.5.
    EXPECT_FLOAT_EQ(hero.damage, 181.5f);

    endless.End();
    // A second End must change nothing; dividing by 1.5 twice would leave about 80.7.
    endless.End();
    // The cards came while the buffs ran and must outlast them. Putting back the damage saved at
    // the start would give 100 here and lose both.
    EXPECT_FLOAT_EQ(hero.damage, 121);
    EXPECT_EQ(hero.defenseMultiplier, 1);
    // Two cards of 60 make 1.2, which is held at 1.
    EXPECT_EQ(hero.critChance, 1);
    EXPECT_FLOAT_EQ(hero.navMeshAgent->speed, speed * 1.21f);
}

TEST_F(HeroTest, TheFirstLevelWaitsForTheTutorialToSummonBjorn) {
    // Thor is the chosen hero, so the Bjorn seen later comes from the level and not from the
    // selection.
    Become("Thor");
    Scenes::Load("Level_1");
    Step(3);
    HeroInnitialization& spawner = *HeroInnitialization::Instance();
    EXPECT_FALSE(spawner.HeroInGame);

    // Hero() goes through HeroInGame, which is empty until this call.
    spawner.ForceSummonHero();
    EXPECT_EQ(Hero().object.name, "Bjorn");
    EXPECT_EQ(Hero().GetMaxHealth(), HeroManager::Instance()->tempHeroStats.Health);
    EXPECT_FALSE(spawner.ability1Button->IsActiveSelf());
    spawner.UnlockAbilityForTutorial();
    EXPECT_TRUE(spawner.ability1Button->IsActiveSelf());
}

} // namespace
} // namespace orsk
