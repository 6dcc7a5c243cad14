/*
 * Casts hero abilities in a running level and measures what they do to dummy enemies and to the
 * hero. A test typically enters a level with Become, places enemies at fixed spots, casts through
 * the button and lets game time pass before it compares wounds. The hero's own damage is set to
 * nothing or next to nothing where his attacks would blur the count. Much of the checking concerns
 * what remains afterwards: buffs, fields, effects and changes to shared assets must end with their
 * time, their hero or their level.
 */
#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_wrappers.h"
#include "battle/abilities/feedback.h"
#include "battle/abilities/fields.h"
#include "battle/abilities/spell_button.h"
#include "battle/abilities/summons.h"
#include "battle/enemies/effect_modifiers.h"
#include "battle/heroes/hero_level_test.h"
#include "battle/heroes/hero_ui.h"
#include "battle/heroes/timed_buff.h"
#include "engine/effects/particle_effect.h"

namespace orsk {
namespace {

class AbilityTest : public HeroLevelTest {
protected:
    // Four units to the right of Open, where the hero stands.
    static constexpr Vec3 Near = Open + Vec3::Right * 4;

    /// Casts it from the button, at `Near` if it asks for a point.
    void Cast(std::string_view name) {
        Ability().SetActiveAbility(Assets::Get<AbilityStrategySO>(name), 100);
        player.Tap("HeroAbility");
        // After the press, an ability that needs a point is still armed here and takes the tap.
        // One that is cast at once has no active ability left, and a tap would then be an order to
        // the hero instead.
        if (AbilityManager::Instance()->activeAbility) {
            TapWorld(Near);
        }
    }

    // Counts the effects that are playing, not those that merely exist, so finished ones that are
    // kept around do not matter.
    static int EffectsPlaying() {
        return int(
            std::ranges::count_if(FindAll<ParticleEffect>(), [](const auto& effect) { return effect.IsPlaying(); }));
    }
};

// Pairs an ability with the sign by which its working is recognised, on the hero or on the enemy
// beside him.
struct Case {
    const char* ability;
    bool (*shows)(const BaseHero& hero, const EnemyMotor& enemy);
};

bool Hurts(const BaseHero& /*hero*/, const EnemyMotor& enemy) { return enemy.currentHealth < enemy.MaxHealth; }

// Above zero, so that a multiplier on it still shows, yet too small to wound: 1000 - 1e-6 rounds
// back to 1000 in a float, whose neighbours there lie about 6e-5 apart. Hurts therefore answers
// for the ability and not for the hero's own blows.
constexpr float TokenDamage = 1e-6f;
constexpr Case Cases[] = {
    {"Earthshaker", Hurts},
    {"Thunderclap", Hurts},
    {"Muspelfire", Hurts},
    {"SummonImp", Hurts},
    {"PiercingVolley", Hurts},
    {"Aftershock", Hurts},
    {"SpiritRing", Hurts},
    {"WildGrowth", [](const BaseHero&, const EnemyMotor& enemy) { return enemy.speedModifier->SlownessRatio() > 0; }},
    {"WarCry", [](const BaseHero&, const EnemyMotor& enemy) { return enemy.isStunned; }},
    {"SecondWind", [](const BaseHero& hero, const EnemyMotor&) { return hero.currentHealth > 1; }},
    {"Berserk", [](const BaseHero& hero, const EnemyMotor&) { return hero.damage > TokenDamage; }},
    {"ShieldWall", [](const BaseHero& hero, const EnemyMotor&) { return hero.IsInvincible; }},
};

// The ways in which an ability is cut short or not: its time passes, the hero falls, or the level
// is replaced while it works.
enum class Ending { RunsOut, KnockOut, NextLevel };

// Runs 3 endings with 12 abilities, 36 rounds in all, each in a fresh level.
TEST_F(AbilityTest, EachShowsItsEffectAndLeavesNothingBehind) {
    for (const Ending ending : {Ending::RunsOut, Ending::KnockOut, Ending::NextLevel}) {
        for (const Case& tried : Cases) {
            SCOPED_TRACE(Format("{0}, ending {1}", tried.ability, int(ending)));
            Become("Bjorn");
            Advance(2);
            // Taken before the cast, so that effects which belong to the level or the hero cancel
            // out in the comparison at the end.
            const int effects = EffectsPlaying();
            Hero().damage = TokenDamage;
            // At 1 health any healing shows as more than 1, which is the sign looked for with
            // SecondWind.
            Hero().SetCurrentHealth(1);
            Ref enemy = Dummy(Near);
            Cast(tried.ability);
            EXPECT_TRUE(StepUntil([&] { return tried.shows(Hero(), *enemy); }, 3));

            if (ending == Ending::KnockOut) {
                Hero().TakeDamage(Tough, DamageType::Regular);
            } else if (ending == Ending::NextLevel) {
                Become("Bjorn");
                Hero().damage = TokenDamage;
                // The old level's enemy is gone, so the reference moves to a new one on the same
                // spot, where a leftover of the ability would hit it.
                enemy = Dummy(Near);
                Advance(1);
                EXPECT_EQ(Wounds(*enemy), 0);
            }
            Advance(12);
            const float wounds = Wounds(*enemy);
            // With the hero switched off, wounds added in the next two seconds could only come
            // from something the ability left behind.
            Hero().SetEnabled(false);
            Hero().StopMovingImmediately();
            Advance(2);
            EXPECT_EQ(Wounds(*enemy), wounds);
            EXPECT_EQ(enemy->speedModifier->SlownessRatio(), 0);
            EXPECT_FALSE(enemy->isStunned || Hero().IsInvincible || Hero().isPerformingAbility);
            EXPECT_FLOAT_EQ(Hero().damage, TokenDamage);
            EXPECT_FALSE(Find<TimedBuff>() || Find<ShooterController>() || FindNamed("OrbParent"));
            EXPECT_EQ(EffectsPlaying(), effects);
        }
    }
}

TEST_F(AbilityTest, HitsComeAsOftenAsTheirNumbersSay) {
    const auto& field = Assets::Get<DamageFieldOnGroundSO>("Muspelfire");
    const std::pair<const char*, float> totals[] = {
        {"Earthshaker", Assets::Get<GroundSlamSO>("Earthshaker").damage},
        {"Thunderclap", Assets::Get<ElectricSO>("Thunderclap").damage},
        {"Aftershock", 2 * Assets::Get<AreaExplosionSO>("Aftershock").damage},
        {"Muspelfire", field.damageAmount * field.Duration / field.TimeInterval},
    };
    for (const auto& [name, total] : totals) {
        Become("Bjorn");
        Hero().damage = 0;
        const EnemyMotor& enemy = Dummy(Near);
        // Stands 16 units from the point of the cast and must stay unhurt, which bounds the reach
        // of each ability.
        const EnemyMotor& distant = Dummy(Open - Vec3::Right * 12);
        Cast(name);
        Advance(9);
        EXPECT_EQ(Wounds(enemy), total) << name;
        EXPECT_EQ(Wounds(distant), 0) << name;
    }
}

TEST_F(AbilityTest, AGroundAbilityIsArmedByThePressAndCastByTheTap) {
    Become("Thor");
    player.Tap("HeroAbility");
    EXPECT_TRUE(player.Sees("HeroAbility/CloseIcon"));
    // The second press cancels, and a cancelled ability must cost no cooldown.
    player.Tap("HeroAbility");
    EXPECT_FALSE(AbilityManager::Instance()->activeAbility);
    EXPECT_EQ(Ability().currentCooldown, 0);

    player.Tap("HeroAbility");
    TapWorld(Open - Vec3::Right * 10);
    Advance(2);
    // The tap was used up by the ability. Had it also counted as a move order, the hero would have
    // left his place.
    EXPECT_EQ(Hero().Position(), Open);
    EXPECT_GT(Ability().currentCooldown, 0);
    // The label rounds up, so 7.2 seconds left reads 8 and 0 is not shown while time remains.
    EXPECT_EQ(player.Read("HeroAbility/CooldownText"), ToText(CeilToInt(Ability().currentCooldown)));
}

TEST_F(AbilityTest, APressSparesAnArmedSpellAndIsNeverFree) {
    int casts = 0;
    Ability().OnAbilityPerformed.Add(*this, [&] { ++casts; });
    player.Tap("Spell");
    // Pressing the ability drops the armed spell without casting it, so the spell keeps its
    // charge.
    player.Tap("HeroAbility");
    EXPECT_FALSE(SpellButtonControler::Instance()->onCooldown);
    EXPECT_FALSE(player.Sees("Spell/CloseIcon"));

    Hero().TakeDamage(Tough, DamageType::Regular);
    Hero().Revive();
    Step(2);
    EXPECT_FALSE(player.CanTap("HeroAbility"));
    // Calls the button's handler directly, past the check for a tappable button. The count must
    // stay at 1, as falling and reviving do not end the cooldown.
    Hero().Get<BaseHeroUI>()->CallHeroAbilityRemote();
    EXPECT_EQ(casts, 1);

    Advance(Ability().abilityCooldown);
    player.Tap("HeroAbility");
    EXPECT_EQ(casts, 2);
}

TEST_F(AbilityTest, AnUpgradeLastsForItsLevelAndSparesTheAsset) {
    auto& bolt = Assets::Get<ElectricSO>("Thunderclap");
    const float damage = bolt.damage;
    bolt.UpgradeSkill();
    bolt.UpgradeSkill();
    // Two upgrades add 6 damage and 2 range, so a bolt of 40 damage now gives 46 while its own
    // fields stay as they were.
    EXPECT_EQ(bolt.GetDamage(), damage + 6);
    EXPECT_EQ(bolt.GetCurrentRange(), bolt.range + 2);
    Become("Bjorn");
    EXPECT_EQ(bolt.GetDamage(), damage);
}

TEST_F(AbilityTest, TrailsAndFireOrbsHurtUntilTheyEnd) {
    Hero().damage = 0;
    const EnemyMotor& underfoot = Dummy(Open + Vec3::Right);
    auto& trail = *Hero().Get<FireTrailSpawner>();
    trail.Active();
    // A second start must not lay a second trail, which would double the ticks counted below.
    trail.Active();
    EXPECT_EQ(FindAll<ElectricFieldZone>().Count(), 1);
    // Read now, because the zone is gone by the time the wounds are compared.
    const float tick = Find<ElectricFieldZone>()->damageAmount;
    trail.Deactive();
    Advance(4);
    EXPECT_EQ(Wounds(underfoot), 6 * tick);
    EXPECT_FALSE(Find<ElectricFieldZone>());

    const EnemyMotor& opposite = Dummy(Open - Vec3::Right * 4);
    // The orb starts 4 units to the right of the hero and the enemy stands 4 to the left, so the
    // orb must reach the far side to hit. Wounds of exactly 7 mean one hit.
    Instantiate(Assets::Get<Template>("FireOrb"), Near)
        .Get<FireOrbController>()
        ->Initialize(Hero().object, 7, 2.5f, 180);
    Advance(3);
    EXPECT_EQ(Wounds(opposite), 7);
    EXPECT_FALSE(Find<FireOrbController>());
}

TEST_F(AbilityTest, AFieldForgetsAnEnemyThatDiesInIt) {
    Hero().SetEnabled(false);
    EnemyMotor& enemy = Dummy(Near);
    Instantiate(Assets::Get<Template>("StormPatch"), Near);
    Step(2);
    ASSERT_GT(Wounds(enemy), 0);

    enemy.TakeDamage(Tough, DamageType::Regular);
    // Enemies are reused, so new ones are requested until the dead one comes back into play. It
    // returns far from the field, and any wound it then takes would come from a field that still
    // remembers it.
    for (int i = 0; i < 200 && !enemy.IsInPlay(); ++i) {
        Dummy(Open - Vec3::Right * 12);
    }
    ASSERT_TRUE(enemy.IsInPlay());
    Advance(3);
    EXPECT_EQ(Wounds(enemy), 0);
}

TEST_F(AbilityTest, FeedbackLoopsUntilItIsStoppedUnlessItPlaysOnce) {
    VFXFeedbackSO feedback;
    feedback.vfxPrefab = Assets::Get<Effect>("ShadowAura");
    feedback.attachVFXtoHero = true;
    // Stopping before anything has played must do no harm.
    feedback.StopFeedback(Hero().object);
    StartBuff(Hero(), 5).Play(&feedback);
    // At 4 seconds the buff of 5 seconds still holds its effect, and at 6 it must have taken it
    // down.
    Advance(4);
    EXPECT_TRUE(Hero().object.FindChild("ShadowAura"));
    Advance(2);
    EXPECT_FALSE(Hero().object.FindChild("ShadowAura"));

    feedback.playOnce = true;
    feedback.PlayFeedback(Hero().object);
    Advance(3);
    EXPECT_FALSE(Hero().object.FindChild("ShadowAura"));
}

} // namespace
} // namespace orsk
