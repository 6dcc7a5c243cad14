/*
 * Tries the castle's health, its upgrades and its shooting, and then the fortress that can stand
 * in its place and pays in lives. What the castle is to start with, such as bought bonuses or
 * `armed`, is set before Open. After that, enemies are spawned near the gate and time is moved on
 * until blows or shots have landed.
 */
#include "battle/castle/castle_gameplay_ui.h"
#include "battle/castle/castle_manager.h"
#include "battle/castle/castle_shooter.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/health_bar.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace orsk {

namespace {

class CastleTest : public FieldTest {};

TEST_F(CastleTest, ItFallsOnceAndCardsNeitherFellNorRaiseIt) {
    Open();
    int falls = 0;
    castle->OnCastleDestroyed.Add(*this, [&] { ++falls; });
    InputFeed::KeyChange(Key::R, true);
    Step();
    InputFeed::KeyChange(Key::R, false);
    EXPECT_EQ(castle->CurrentHealth, castle->MaxHealth) << "R strikes the castle only for a developer";
    // A card may bring the castle down to 1 health but not fell it, so even a loss this large
    // stops at 1.
    ModifyCastleHealth(-1e9f);
    EXPECT_EQ(castle->CurrentHealth, 1);
    Step();
    EXPECT_EQ(Find<CastleGameplayUI>()->castleHPText->Text(), "1");

    castle->TakeDamage(5, DamageType::Regular);
    // The blow before this took the last point. This one and the gift of 50 reach a fallen castle,
    // and must change neither its health nor the count of falls.
    castle->TakeDamage(5, DamageType::Regular);
    ModifyCastleHealth(50);
    EXPECT_EQ(castle->CurrentHealth, 0);
    EXPECT_EQ(falls, 1);

    castle->SetHealth(1e9f);
    Find<CastleGameplayUI>()->FullHP();
    Advance(0.5f);
    EXPECT_EQ(Find<CastleGameplayUI>()->hpBar->Value(), 1);
}

TEST_F(CastleTest, UpgradesAreAddedOnce) {
    CastleUpgradeSaveData& bought = PlayerSave().castleUpgrades;
    bought.totalRangeBonus = 2, bought.totalDamageBonus = 5, bought.totalHealthBonus = 100;
    Open();
    // Going off and on makes the castle set itself up again. Bonuses added a second time would
    // show, for example, as 200 extra health in place of 100.
    castle->object.SetActive(false);
    castle->object.SetActive(true);
    const auto& base = Assets::Get<CastleStats>("Castle");
    EXPECT_EQ(castle->CurrentHealth, base.MaxHealth + 100);
    EXPECT_EQ(castle->Get<Castle>()->Stats.Range, base.stats.Range + 2);
    EXPECT_EQ(castle->Get<Castle>()->Stats.Damage, base.stats.Damage + 5);
}

TEST_F(CastleTest, ItOutrangesEveryEnemyThatCanHurtIt) {
    armed = true;
    Open();
    for (const EnemyInnitDataSO& kind : Assets::All<EnemyInnitDataSO>()) {
        EnemyMotor& enemy = SpawnNearGate(kind.AssetName());
        // Far more health than usual keeps the enemy alive until it attacks, so the reach is
        // tested against the spot it strikes from.
        enemy.SetHealth(1e5);
        ASSERT_TRUE(StepUntil([&] { return enemy.attackingCastle; }));
        EXPECT_TRUE(castle->Get<Castle>()->Targeting->CanHit(&enemy.object)) << kind.AssetName();
        KillAll();
    }
    const EnemyMotor& archer = SpawnNearGate("Bowman");
    EXPECT_TRUE(StepUntil([&] { return !archer.IsInPlay(); }, 10));
}

TEST_F(CastleTest, ItsPaceAndRangeCanBeChangedAndRestored) {
    armed = true;
    // With a bonus in the range, a reset to the bare asset value would miss `before` by 5.
    PlayerSave().castleUpgrades.totalRangeBonus = 5;
    Open();
    const Castle& hall = *castle->Get<Castle>();
    const TowerStats before = hall.Stats;
    hall.StatModifier->ModifyRange(1.5f);
    hall.StatModifier->SetFireRate(0.25f);
    EXPECT_EQ(hall.Stats.Range, before.Range * 1.5f);
    EXPECT_EQ(hall.Cooldown->fireRate(), 0.25f);
    hall.StatModifier->ResetRange();
    hall.StatModifier->ResetFireRate();
    EXPECT_EQ(hall.Stats.Range, before.Range);
    EXPECT_EQ(hall.Cooldown->fireRate(), before.FireRate);
}

TEST_F(CastleTest, ALauncherInAVolleyWaitsItsTurn) {
    armed = true;
    Open();
    // With the castle's own attack off, any health the troll loses is the launcher's doing.
    castle->Get<Castle>()->AttackController->SetEnabled(false);
    EnemyMotor& enemy = SpawnNearGate("Troll");
    ASSERT_TRUE(CastleIsHitWithin(10));
    auto& launcher = *Find<CastleProjectileLauncher>();
    // At index 2 the shot is held back: nothing has landed after 0.9 seconds, and one shot's
    // damage has after 1.9. The level update in between must neither lose the shot nor leave the
    // launcher at another scale.
    launcher.targetIndex = 2;
    launcher.OnAttackReady();
    launcher.UpdateLevel();
    Advance(0.9f);
    EXPECT_EQ(enemy.currentHealth, enemy.MaxHealth);
    Advance(1);
    EXPECT_EQ(enemy.currentHealth, enemy.MaxHealth - castle->Get<Castle>()->Stats.Damage);
    EXPECT_EQ(launcher.object.LocalScale(), Vec3::One);
}

TEST_F(CastleTest, AFortressPaysInLivesAndTakesTheCardsGifts) {
    Open();
    castle->object.Destroy();
    {
        const Wiring wiring;
        NewObject("Lives").Add<CastleManager>().HealthText = AddWidget<Label>(NewCanvas("Hud"), "Lives");
        EquipCastle(NewObject("Fortress").Add<MainFortress>(), LevelModifier::Instance()->map->castles.front());
    }
    EnemyMotor& troll = SpawnNearGate("Troll");
    Advance(12);
    // A stun switches its sensor off and on, which brings it to the gate again: it still pays once a life.
    for (int stun = 0; stun < 2; ++stun) {
        troll.stunModifier->ApplyStun(1);
        Advance(1.5f);
    }
    ModifyCastleHealth(10);
    const int toll = Kind("Troll").EnemyVitalData->livesTaken;
    // Counted from 15 lives. With a toll of 3, one payment and the gift of 10 make 22; paying
    // again after both stuns would make 16.
    EXPECT_EQ(CastleManager::Instance()->HealthText->Text(), ToText(15 - toll + 10));

    Kill(troll);
    // It has to be the same body, or the second toll would not show that a new life may pay again.
    ASSERT_EQ(&SpawnNearGate("Troll"), &troll);
    Advance(12);
    EXPECT_EQ(CastleManager::Instance()->HealthText->Text(), ToText(15 - 2 * toll + 10)) << "its next life pays too";
    CastleManager::Instance()->DebugKillCastle();
    EXPECT_FALSE(MainFortress::HasAlive());
}

} // namespace

} // namespace orsk
