/*
 * Casts spells from the button in a running level and checks their effect, their cooldown and
 * their end. Press equips a spell and arms it, or casts it outright if it needs no target, and a
 * tap in the world then gives the point. Expected values are read from the spell's asset or the
 * tower's earlier stats, so tuning the numbers does not break the tests. Become starts the level
 * afresh, which both separates the cases and serves to leave a level in the middle of a spell.
 */
#include "battle/abilities/ability_button.h"
#include "battle/abilities/ability_manager.h"
#include "battle/abilities/indicator_manager.h"
#include "battle/abilities/spell_button.h"
#include "battle/abilities/spells.h"
#include "battle/castle/castle_health.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/heroes/hero_level_test.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/towers/tower.h"
#include "core/save/meta_save_manager.h"
#include "engine/effects/ground_mark.h"

namespace orsk {
namespace {

class SpellTest : public HeroLevelTest {
protected:
    /// Out of the reach of hero and tower.
    static constexpr Vec3 Target{-27, 0, -7};

    static SpellButtonControler& Control() { return *SpellButtonControler::Instance(); }

    // Equips the spell at level 1, replacing what the save had equipped, and presses the button
    // once. The asset is returned so that a test can work out what to expect.
    template <class Spell> const Spell& Press(std::string_view id) {
        auto& spell = Assets::Get<Spell>(id);
        Control().Equip(spell, 1);
        player.Tap("Spell");
        return spell;
    }
};

TEST_F(SpellTest, EachIsArmedCancelledCastAndCoolsDown) {
    for (const char* id : {"Meteor", "Fury", "Wildfire", "Haste", "Blizzard"}) {
        SCOPED_TRACE(id);
        Become("Bjorn");
        const float cooldown = Press<SpellStrategySO>(id).GetStatsAtLevel(1).Cooldown;
        EXPECT_TRUE(player.Sees("Spell/CloseIcon"));
        EXPECT_TRUE(IndicatorManager::Instance()->skillIndicator->object.IsActive());
        // A second press on an armed spell cancels it and must not start the cooldown.
        player.Tap("Spell");
        EXPECT_FALSE(AbilityManager::Instance()->activeAbility || Control().onCooldown);

        player.Tap("Spell");
        // Fury takes effect only on a tower, so it gets a point on one. The comparison goes
        // through std::string because two char pointers would be compared by address.
        TapWorld(id == std::string("Fury") ? Find<Tower>()->Position() + Vec3::Up * 2 : Target);
        EXPECT_FALSE(IndicatorManager::Instance()->skillIndicator->object.IsActive());
        EXPECT_FALSE(player.CanTap("Spell"));
        // The cooldown goes on while a hand of cards hides the button.
        GameplayUI::Instance()->DeactivateBottomUI();
        // For a cooldown of 20 seconds, the checks fall at 19, still cooling, and at 20.5, ready
        // again.
        Advance(cooldown - 1);
        GameplayUI::Instance()->ActivateBottomUI();
        EXPECT_TRUE(Control().onCooldown);
        // The tap that cast the spell must not have sent the hero walking.
        EXPECT_EQ(Hero().Position(), Open);
        Advance(1.5f);
        EXPECT_TRUE(player.CanTap("Spell"));
    }
}

TEST_F(SpellTest, TheMeteorHitsWithTheEquippedCopyAndOnlyInItsOwnLevel) {
    SpellInstanceData& copy = *PlayerSave().spellInstances.Find(PlayerSave().equippedSpellInstanceID);
    // An unusual number, so that wounds of 333 can only come from the player's own copy and not
    // from the asset. The reset follows the edit so that stats worked out earlier are not used.
    copy.BaseStats[StatType::Damage] = 333;
    copy.ResetStatContainer();
    const EnemyMotor& enemy = Dummy(Target);
    player.Tap("Spell");
    TapWorld(Target);
    // The meteor takes time to land, so the enemy is still whole right after the tap.
    EXPECT_EQ(Wounds(enemy), 0);
    Advance(2);
    EXPECT_EQ(Wounds(enemy), 333);

    Become("Bjorn");
    player.Tap("Spell");
    TapWorld(Target);
    // Leaves while the meteor is in the air. The enemy placed on the same spot in the next level
    // must not be hit by it.
    Become("Bjorn");
    const EnemyMotor& next = Dummy(Target);
    Advance(2);
    EXPECT_EQ(Wounds(next), 0);
}

TEST_F(SpellTest, NoneOutlivesALevelThatIsLeftInTheMiddleOfIt) {
    // A copy, not a reference, since the tower it came from goes with its level.
    const TowerStats plain = Find<Tower>()->Stats;
    for (const char* id : {"Meteor", "Fury", "Wildfire", "Haste", "Blizzard"}) {
        SCOPED_TRACE(id);
        const Vec3 spot = Find<Tower>()->Position() + Vec3::Up * 2;
        // Puts an enemy under the same point, so that spells for towers and spells for enemies
        // both find something to work on.
        Dummy(spot.WithY(0));
        Press<SpellStrategySO>(id);
        TapWorld(spot);
        Advance(0.5f);
        ASSERT_TRUE(Control().onCooldown);

        Become("Bjorn");
        // Waits long enough for a delayed hit or the end of a boost to act on the new level's
        // tower. A late restore would spoil its stats just as a late boost would.
        Advance(10);
        EXPECT_FALSE(Control().onCooldown);
        EXPECT_EQ(Find<Tower>()->Stats.Damage, plain.Damage);
        EXPECT_EQ(Find<Tower>()->Stats.FireRate, plain.FireRate);
    }
}

TEST_F(SpellTest, TheTutorialsUnlockBringsBackTheCooldownVeil) {
    // Puts the save back before the end of the tutorial and refreshes the controls, so that
    // UnlockSpell starts from the state the tutorial gives it.
    PlayerSave().tutorialInGameCompleted = false;
    GameplayUI::Instance()->ActivateBottomUI();
    Control().UnlockSpell();
    EXPECT_TRUE(Control().castButton->cooldownFill.IsActive());
}

TEST_F(SpellTest, MendingIsCastAtOnce) {
    CastleHealthComponent& castle = *Find<CastleHealthComponent>();
    // At 1 health the castle has room for the whole repair, so the sum is not cut off at its
    // maximum.
    castle.CurrentHealth = 1;
    // No tap in the world follows: Press alone must both heal and start the cooldown.
    const auto& spell = Press<CastleRepairSO>("Mending");
    EXPECT_EQ(castle.CurrentHealth, 1 + spell.healthAmount);
    EXPECT_TRUE(Control().onCooldown);
}

TEST_F(SpellTest, FuryAndHasteHoldForTheirTime) {
    const TowerStats plain = Find<Tower>()->Stats;
    const auto& fury = Press<DamageBoostSO>("Fury");
    // Bare ground is no target for Fury. The spell stays armed, and the next tap, on the tower,
    // uses it.
    TapWorld(Target);
    EXPECT_FALSE(Control().onCooldown) << "it waits for a tower";
    TapWorld(Find<Tower>()->Position() + Vec3::Up * 2);
    EXPECT_FLOAT_EQ(Find<Tower>()->Stats.Damage, plain.Damage * fury.damageMultiplier);
    Advance(0.5f);
    EXPECT_FALSE(player.Sees("\"Archer Tower\"")) << "the tap was the spell's, and opens no panel";
    Advance(fury.duration);
    EXPECT_FLOAT_EQ(Find<Tower>()->Stats.Damage, plain.Damage);

    Become("Bjorn");
    const auto& haste = Press<SpellSpeedBoostSO>("Haste");
    // Aims beside the tower, not at it, since Haste works on towers around the point.
    TapWorld(Find<Tower>()->Position() - Vec3::Forward * 7);
    EXPECT_FLOAT_EQ(Find<Tower>()->Stats.FireRate, plain.FireRate * haste.fireRateMultiplier);
    Advance(haste.duration + 0.1f);
    EXPECT_FLOAT_EQ(Find<Tower>()->Stats.FireRate, plain.FireRate);
}

TEST_F(SpellTest, WildfireBurnsAtItsBeatUntilItIsOut) {
    const EnemyMotor& enemy = Dummy(Target);
    const auto& spell = Press<SpellDamageZoneSO>("Wildfire");
    TapWorld(Target);
    Advance(spell.duration + 2);
    // With 10 damage every 0.5 seconds for 5 seconds the total is 100, and one beat more or less,
    // 90 to 110, is accepted.
    EXPECT_NEAR(Wounds(enemy), spell.damage * spell.duration / spell.interval, spell.damage);
}

TEST_F(SpellTest, TheBlizzardSlowsWhoeverIsInside) {
    EnemyMotor& leaving = Dummy(Target);
    const auto& spell = Press<SpellSlowZoneSO>("Blizzard");
    TapWorld(Target);
    Advance(2);
    EXPECT_EQ(leaving.speedModifier->SlownessRatio(), spell.slowAmount);
    // Carries the enemy out of the zone while the zone still works, so its slowness must end by
    // leaving and not by time.
    leaving.object.Translate(Vec3::Forward * 20);
    const EnemyMotor& late = Dummy(Target);
    Step(2);
    EXPECT_EQ(leaving.speedModifier->SlownessRatio(), 0);
    EXPECT_EQ(late.speedModifier->SlownessRatio(), spell.slowAmount);
    // Together with the 2 seconds before, this passes the zone's end by about 1 second.
    Advance(spell.duration - 1);
    EXPECT_EQ(late.speedModifier->SlownessRatio(), 0);
}

TEST_F(SpellTest, AnOlderSaveNamesItsSpellById) {
    // Without an instance to look up, the level falls back on the spell's ID and equips it at
    // level 1. With both empty there is no spell, and the button cannot be pressed.
    PlayerSave().equippedSpellInstanceID.clear();
    PlayerSave().equippedSpellID = "Blizzard";
    Become("Bjorn");
    EXPECT_EQ(Control().equippedSpell->ID(), "Blizzard");
    EXPECT_EQ(player.Read("SpellLevel"), "Lv 1");

    PlayerSave().equippedSpellID.clear();
    Become("Bjorn");
    EXPECT_FALSE(player.CanTap("Spell"));
}

} // namespace
} // namespace orsk
