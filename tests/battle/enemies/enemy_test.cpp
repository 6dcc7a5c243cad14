/*
 * Takes enemies through spawning, marching, fighting, status effects and death, and checks their
 * numbers on the way. A dead body goes back to a pool and the next spawn of its kind takes it
 * again, so several tests compare addresses to be sure they hold the same body, and then look for
 * traces of its earlier life. The castle is the usual target. CastleIsHitWithin moves time on as
 * well as telling whether a blow landed, so its place among the other steps matters.
 */
#include "battle/enemies/bosses/boss_motor.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/enemies/damage_listener.h"
#include "battle/enemies/damage_over_time.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/kinds/enemy_kinds.h"
#include "battle/enemies/kinds/enemy_projectile.h"
#include "battle/enemies/kinds/totems.h"
#include "battle/enemies/loot/enemy_loot.h"
#include "battle/enemies/loot/loot_events.h"
#include "battle/enemies/status/status_effect.h"
#include "battle/enemies/status/status_effect_handler.h"
#include "engine/effects/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/ui/graphics.h"

namespace orsk {

namespace {

class EnemyTest : public FieldTest {
protected:
    // Adds one stack per call; `sourceDamage` is passed on with each of them.
    static void Apply(EnemyMotor& enemy, std::string_view effect, int times, float sourceDamage = 0) {
        for (int i = 0; i < times; ++i) {
            enemy.statusEffectHandler->ApplyEffect(Assets::Get<StatusEffectSO>(effect), sourceDamage);
        }
    }
};

TEST_F(EnemyTest, EveryKindsSecondLifeIsLikeItsFirst) {
    Open();
    int drops = 0;
    LootEvents::OnXPDrop.Add(*this, [&] { ++drops; });
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        const EnemyMotor* firstBody = nullptr;
        for (const int life : {1, 2}) {
            SCOPED_TRACE(Format("{0}, life {1}", kind.AssetName(), life));
            // The lives differ in speed on purpose: a body that kept its first speed would walk at
            // 0.8 of what the second life should have. Bosses ignore the multiplier in both.
            waves->SpeedMultiplier = life == 1 ? 0.8f : 1;
            EnemyMotor& enemy = SpawnNearGate(kind.AssetName());
            EXPECT_EQ(&enemy, firstBody = firstBody ? firstBody : &enemy);
            EXPECT_EQ(enemy.currentHealth, kind.EnemyVitalData->Health);
            EXPECT_EQ(enemy.statusEffectHandler->GetDamageTakenModifier(), 1);
            EXPECT_FALSE(enemy.attackingCastle || enemy.isStunned || enemy.Target());
            if (const auto* exploder = dynamic_cast<const ExplodeEnemy*>(&enemy)) {
                EXPECT_TRUE(exploder->mesh->IsActive());
            }
            // No slow was applied in this life, so lifting one must leave the speed as it is and
            // not bring back one remembered from the life before.
            enemy.speedModifier->RemoveSlow();
            EXPECT_FLOAT_EQ(enemy.movementSpeed,
                            kind.EnemyVitalData->MovementSpeed * (kind.IsBoss ? 1 : waves->SpeedMultiplier));

            ASSERT_TRUE(CastleIsHitWithin(12));
            enemy.TakeDamage(1, DamageType::Regular);
            // Counts the damage of this life alone; a total carried over would read more than 1
            // the second time.
            if (const Label* total = enemy.damageListener->totalDamageText) {
                EXPECT_EQ(total->Text(), "1");
            }
            // The enemy dies slowed, stunned and under effects, so that the second life has
            // something to be cleared of.
            Apply(enemy, "Mark", 1);
            Apply(enemy, "Freeze", 2);
            enemy.speedModifier->ApplySlow(0.5f, 9);
            enemy.stunModifier->ApplyStun(9);
            // Set back right before the kill, so that the count covers this one death.
            drops = 0;
            Kill(enemy);
            EXPECT_EQ(drops, 1);
            EXPECT_FALSE(enemy.IsInPlay());
            // An effect that reaches a dead body must not wait there for the next life, whose
            // damage modifier is expected to be 1.
            Apply(enemy, "Mark", 1);
            KillAll();
            Advance(1);
        }
    }
}

TEST_F(EnemyTest, EveryLaneOfEveryMapLeadsToABlow) {
    // The names are copied out first, so the loop holds no reference to a map asset while it
    // relaunches the game.
    for (const std::string& name : [] {
             std::vector<std::string> names;
             for (const LevelMap& map : Assets::All<LevelMap>()) {
                 names.push_back(map.AssetName());
             }
             return names;
         }()) {
        SCOPED_TRACE(name);
        Relaunch();
        Open(name);
        for (const WavePath* path : LevelModifier::Instance()->paths) {
            // Raiders and Bowmen take turns, six of each on a path.
            for (int i = 0; i < 12; ++i) {
                waves->waveSpawner->Spawn(Kind(i % 2 ? "Bowman" : "Raider"), *path);
            }
        }
        // At triple speed, the 16 seconds below cover 48 seconds of marching, just enough for the
        // longest road.
        Time::SetScale(3);
        // The longest road takes 45 seconds; one that had to be crawled would take far longer.
        Advance(16);
        for (const EnemyMotor& enemy : FindAll<EnemyMotor>()) {
            EXPECT_TRUE(enemy.attackingCastle) << enemy.object.name;
        }
    }
}

TEST_F(EnemyTest, TheSiegeGoesOnAfterAStunAndAfterARevive) {
    Open();
    for (const char* kind : {"Raider", "Bowman"}) {
        EnemyMotor& enemy = SpawnNearGate(kind);
        ASSERT_TRUE(CastleIsHitWithin(10));
        enemy.stunModifier->ApplyStun(2);
        // Stops just short of the 2 second stun, so no blow may land yet; the next check allows
        // time for the stun to end and the attack to start again.
        EXPECT_FALSE(CastleIsHitWithin(1.9f));
        EXPECT_TRUE(CastleIsHitWithin(3));

        castle->TakeDamage(1e9f, DamageType::Regular);
        Advance(2);
        // Health is written straight back to the fallen castle. The enemy has stayed at the gate,
        // and has to take up its attack without being spawned again.
        castle->CurrentHealth = castle->MaxHealth;
        EXPECT_TRUE(CastleIsHitWithin(2));
        Kill(enemy);
    }
}

TEST_F(EnemyTest, ItTellsOfItsWalkAndItsFights) {
    Open();
    std::string heard;
    EnemyMotor& enemy = SpawnNearGate("Raider");
    // The listeners are added after the spawn, so the first march is not heard: the record starts
    // with the attack at the gate. The stun cancels it, and the enemy then walks and attacks
    // again.
    enemy.OnMoveStarted.Add(*this, [&] { heard += "walk "; });
    enemy.OnAttackStarted.Add(*this, [&] { heard += "attack "; });
    enemy.OnAttackCanceled.Add(*this, [&] { heard += "cancel "; });
    ASSERT_TRUE(CastleIsHitWithin(10));
    enemy.Stun(1);
    enemy.ApplySlow(1);
    EXPECT_TRUE(enemy.iceTrailVFX->IsActive());
    ASSERT_TRUE(CastleIsHitWithin(4));
    EXPECT_FALSE(enemy.iceTrailVFX->IsActive());
    EXPECT_EQ(heard, "attack cancel walk attack ");
}

TEST_F(EnemyTest, AnExploderStrikesOnceAndLeavesNoLoot) {
    Open();
    int blows = 0;
    castle->OnCastleTakeDamage.Add(*this, [&] { ++blows; });
    // Any loot at all fails the test.
    LootEvents::OnLootDropped.Add(*this, [] { ADD_FAILURE(); });
    const EnemyMotor& enemy = SpawnNearGate("Sapper");
    EXPECT_TRUE(StepUntil([&] { return !enemy.IsInPlay(); }));
    EXPECT_EQ(blows, 1);
    // The exploder has also left the wave's parent object, so the wave does not wait for it.
    EXPECT_EQ(waves->spawnedEnemies->ChildCount(), 0);
}

TEST_F(EnemyTest, HealsStopAtTheTiersHealthAndAHealerWorksInEachLife) {
    Open();
    EnemyMotor& troll = Spawn("Troll", 3);
    // Tier 3 is two steps above the first: with a step of 0.5, health would be doubled.
    EXPECT_FLOAT_EQ(troll.MaxHealth,
                    troll.EnemyVitalParameters->Health * (1 + 2 * troll.EnemyVitalParameters->TierHPStep));
    for (int life = 0; life < 2; ++life) {
        troll.TakeDamage(5, DamageType::Regular);
        EnemyMotor& healer = Spawn("Shaman");
        // The healer works as soon as it spawns. The troll lacked just 5 health, so being exactly
        // at its maximum shows that the heal stops there.
        EXPECT_EQ(troll.currentHealth, troll.MaxHealth);
        Kill(healer);
    }
    // This healer spends its heal on the troll at once, so the damage dealt next has to stay. At
    // speed 0 the two do not walk apart.
    Spawn("Shaman").movementSpeed = troll.movementSpeed = 0;
    troll.TakeDamage(5, DamageType::Regular);
    Advance(3.5f);
    EXPECT_LT(troll.currentHealth, troll.MaxHealth) << "once in a life";

    Kill(troll);
    // The same healer still stands. A new life in the same body counts as a new patient, so the
    // troll is healed once more.
    ASSERT_EQ(&Spawn("Troll"), &troll);
    troll.TakeDamage(5, DamageType::Regular);
    EXPECT_TRUE(StepUntil([&] { return troll.currentHealth == troll.MaxHealth; }, 3.1f)) << "and again in the next";
}

TEST_F(EnemyTest, StatusEffectsBurstAtTheirSecondStack) {
    Open();
    EnemyMotor& enemy = Spawn("Warlord");
    const float speed = enemy.movementSpeed;
    // Tells how much health is missing and fills it up again, so each reading covers what happened
    // since the last.
    const auto lost = [&] { return enemy.MaxHealth - std::exchange(enemy.currentHealth, enemy.MaxHealth); };

    Apply(enemy, "Electric", 1, 40);
    Apply(enemy, "Electric", 2, 60);
    EXPECT_EQ(lost(), 75);
    EXPECT_TRUE(enemy.isStunned);

    // One stack of each does nothing for 6 seconds but is not forgotten: a single stack more sets
    // both off below.
    Apply(enemy, "Freeze", 1);
    Apply(enemy, "Burn", 1);
    Advance(6);
    EXPECT_EQ(enemy.movementSpeed, speed);
    EXPECT_EQ(lost(), 0);
    Apply(enemy, "Freeze", 1);
    Apply(enemy, "Burn", 1);
    // Long enough for two ticks of the burn, while the freeze still halves the speed.
    Advance(2.1f);
    const auto& burn = Assets::Get<BurnStatusEffectSO>("Burn");
    EXPECT_EQ(enemy.movementSpeed, speed / 2);
    EXPECT_EQ(lost(), 2 * burn.tickDamage);
    Advance(burn.duration);
    EXPECT_EQ(enemy.movementSpeed, speed);
    EXPECT_FALSE(enemy.statusEffectHandler->HasEffect(StatusEffectType::Burn));

    Apply(enemy, "Mark", 1);
    Apply(enemy, "Weak", 2);
    EXPECT_EQ(enemy.statusEffectHandler->GetDamageTakenModifier(), 1.25f);
    Apply(enemy, "Weak", 1);
    // Called for its refill alone, so that the last reading holds just the blow of 100, which the
    // effects raise to 150.
    lost();
    enemy.TakeDamage(100, DamageType::Magic);
    EXPECT_FLOAT_EQ(lost(), 150);
}

TEST_F(EnemyTest, AnEffectThatKillsLeavesNothingForTheNextLife) {
    Open();
    for (const char* effect : {"Burn", "Electric"}) {
        EnemyMotor& enemy = Spawn("Raider");
        // With 1 health left, the effect itself does the killing, while it is still at work on the
        // body.
        enemy.currentHealth = 1;
        Apply(enemy, effect, 2, 10);
        ASSERT_TRUE(StepUntil([&] { return !enemy.IsInPlay(); }, 2));
        ASSERT_EQ(&Spawn("Raider"), &enemy);
        EXPECT_FALSE(enemy.isStunned);
        // Time enough for a burn left over from the last life to tick and show.
        Advance(2);
        EXPECT_EQ(enemy.currentHealth, enemy.MaxHealth);
        Kill(enemy);
    }
}

TEST_F(EnemyTest, TheLatestSlowRulesAndTheEarliestEndsAll) {
    Open();
    EnemyMotor& enemy = Spawn("Raider");
    enemy.speedModifier->ApplySlow(0.5f, 3);
    Advance(1);
    // The first slow would end at 3 seconds and this one at 4. The weaker but later one sets the
    // speed, 0.7 of normal, yet at 3.1 seconds both are over.
    enemy.speedModifier->ApplySlow(0.3f, 3);
    EXPECT_FLOAT_EQ(enemy.movementSpeed, enemy.spawnSpeed * 0.7f);
    Advance(2.1f);
    EXPECT_EQ(enemy.movementSpeed, enemy.spawnSpeed);
}

TEST_F(EnemyTest, TotemsAidForAsLongAsAnEnemyIsNear) {
    Open();
    EnemyMotor& enemy = Spawn("Troll");
    enemy.currentHealth = enemy.MaxHealth / 2;
    // Both totems hang on the enemy itself, so it stays near them wherever it walks.
    enemy.object.AddChild("Heal").Add<HealTotem>();
    auto& speed = enemy.object.AddChild("Speed").Add<SpeedTotem>();
    Advance(1.6f);
    // From half to 0.7: the totem has given back a fifth of the full health by now.
    EXPECT_FLOAT_EQ(enemy.currentHealth, enemy.MaxHealth * 0.7f);
    // Checked on each frame, because a boost that lapsed for a moment between two pulses would be
    // missed by a single look at the end.
    for (int frame = 0; frame < 300; ++frame, Step()) {
        ASSERT_FLOAT_EQ(enemy.movementSpeed, enemy.spawnSpeed * 1.25f) << frame;
    }
    EXPECT_EQ(enemy.currentHealth, enemy.MaxHealth);
    speed.StopSpeedBoost();
    Advance(1.6f);
    EXPECT_EQ(enemy.movementSpeed, enemy.spawnSpeed);

    // A boost of 150 percent is held to 100, so the speed doubles and no more. With an interval of
    // 0 it is there within 0.15 seconds.
    speed.SetSpeedBoostPercentage(150);
    speed.SetApplyInterval(0);
    Advance(0.15f);
    EXPECT_EQ(enemy.movementSpeed, enemy.spawnSpeed * 2);
}

TEST_F(EnemyTest, LootGrowsWithTheTierAndRoundsTiesToEven) {
    Open();
    auto& vitals = Assets::Get<EnemyVitalDataSO>("Raider");
    vitals.TierXPStep = 0.3f;
    vitals.TierLootAmountStep = 0.75f;
    const auto row = [](const char* id, int amount, float rate) {
        // The least and the greatest amount are the same and the rates are 1 or 0, which takes
        // chance out of the drop.
        return LootDataSO::LootData{Wallet().GetByID(id), {amount, amount}, rate};
    };
    const_cast<LootDataSO&>(*Kind("Raider").LootData).LootDatas = {row("XP", 5, 1), row("Gold", 1, 1),
                                                                   row("Diamond", 9, 0), row("TowerStack", 2, 1)};
    OrderedMap<std::string, int> dropped;
    LootEvents::OnLootDropped.Add(*this, [&](const LootEvents::LootPacket& packet) {
        // Blueprints come as resources of their own, not as TowerStack, so they are added up under
        // one name.
        dropped[dynamic_cast<const BlueprintResourceSO*>(packet.Type.Get()) ? "scrolls" : packet.Type->resourceID] +=
            packet.Amount;
    });
    Kill(Spawn("Raider", 3));
    // Tier 3 is two steps up. XP is 5 * (1 + 2 * 0.3) = 8. Gold is 1 * (1 + 2 * 0.75) = 2.5, a tie
    // that goes to the even 2. The stack of 2 becomes 5 scrolls, and a rate of 0 drops no
    // diamonds.
    EXPECT_EQ(dropped["XP"], 8);
    EXPECT_EQ(dropped["Gold"], 2);
    EXPECT_EQ(dropped["scrolls"], 5);
    EXPECT_EQ(dropped["Diamond"] + dropped["TowerStack"], 0);
}

TEST_F(EnemyTest, ADeathInvokedRemotelyDropsLootAndLeavesTheEnemyStanding) {
    Open();
    int drops = 0;
    LootEvents::OnXPDrop.Add(*this, [&] { ++drops; });
    const EnemyMotor& enemy = Spawn("Raider");
    enemy.InvokeOnDeathRemotely();
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(enemy.IsInPlay());
}

TEST_F(EnemyTest, AZoneTicksAtOnceAndUntilItsTimeIsUp) {
    Open();
    EnemyMotor& enemy = Spawn("Warlord");
    // Keeps the enemy inside the zone, so that it takes each tick.
    enemy.movementSpeed = 0;
    const Ref zone = NewObject("Zone", enemy.Position()).Add<DamageOverTime>();
    // The zone has to last past 9.9 seconds and be gone by 10.2, having dealt 50 in all. `zone`
    // turns false once its object is destroyed.
    Advance(9.9f);
    EXPECT_TRUE(zone);
    Advance(0.3f);
    EXPECT_FALSE(zone);
    EXPECT_EQ(enemy.MaxHealth - enemy.currentHealth, 50);
}

TEST_F(EnemyTest, ALookShowsWhileItsStatusHoldsAndNotInTheNextLife) {
    Open();
    EnemyMotor& enemy = SpawnNearGate("Raider");
    const Object* frozen = enemy.object.FindDescendant("Frozen");
    ASSERT_TRUE(frozen);
    EXPECT_FALSE(frozen->IsActive());
    Apply(enemy, "Freeze", 2);
    // Gives the look a moment to follow the status, both here and after the next spawn.
    Advance(0.1f);
    EXPECT_TRUE(frozen->IsActive());
    EXPECT_TRUE(frozen->Get<ParticleEffect>()->IsPlaying());
    Kill(enemy);
    Advance(1);
    EXPECT_EQ(&SpawnNearGate("Raider"), &enemy);
    Advance(0.1f);
    EXPECT_FALSE(frozen->IsActive());
}

TEST_F(EnemyTest, AnArcherShootsTheSameArrowAgain) {
    Open();
    SpawnNearGate("Bowman").SetHealth(1e5f);
    ASSERT_TRUE(CastleIsHitWithin(12));
    // An arrow is hidden between shots, so the search has to take in hidden objects.
    const Ref<EnemyProjectile> arrow = FindAll<EnemyProjectile>(Hidden::Include).First();
    ASSERT_TRUE(arrow);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(CastleIsHitWithin(12));
    }
    EXPECT_TRUE(arrow);
    // After three more hits there is still one arrow, hidden ones included: it was used again, not
    // replaced.
    EXPECT_EQ(FindAll<EnemyProjectile>(Hidden::Include).Count(), 1);
}

TEST_F(EnemyTest, ACurvedShotLandsAndOneFromStraightAboveFallsStraight) {
    Open();
    // The second start has no sideways distance to the target. A curve worked out by dividing by
    // that distance would give a velocity that is not finite.
    for (const Vec3 from : {Vec3{-14, 1, 0}, Vec3{0, 9, 0}}) {
        auto& shot =
            *Instantiate(Assets::Get<Template>("EnemyArrow"), castle->Position() + from).Get<EnemyProjectile>();
        shot.CurvedShoot(5, castle, 20, 5);
        EXPECT_TRUE(shot.rb->velocity.IsFinite());
        EXPECT_TRUE(CastleIsHitWithin(2));
    }
}

TEST_F(EnemyTest, ASensorFindsTheNearestLivingThingButNotItsOwner) {
    Open();
    EnemyMotor& owner = Spawn("Raider");
    EnemyMotor& far = Spawn("Raider");
    EnemyMotor& near = Spawn("Raider");
    // Both stay within the sensor's reach of 5. The owner is at distance 0 and would be the
    // nearest if it were not left out.
    far.object.Translate({3, 0, 0});
    near.object.Translate({1, 0, 0});
    DamagableSensor& sensor = AddDamagableSensor(owner.object, 5, Layer::Enemy);
    sensor.Owner = owner;
    EXPECT_EQ(sensor.GetNearestDamagable(owner.Position()), &near);
    // Still in place but no longer living, so the farther one is found instead.
    near.currentHealth = 0;
    EXPECT_EQ(sensor.GetNearestDamagable(owner.Position()), &far);
    sensor.deactive = true;
    EXPECT_EQ(sensor.GetNearestDamagable(owner.Position()), nullptr);
}

} // namespace

} // namespace orsk
