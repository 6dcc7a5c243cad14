/*
 * Checks that perks do what they should and take it back afterwards. A test begins a level with a
 * passive hero and one enemy beside it, grants perks by asset name, sets them off through wounds,
 * kills, movement or nearness, and compares readings of hero, enemy and tower. The table of cases
 * drives the broad test, which takes each perk through several endings. The later tests cover
 * overlaps, rests, reach and perks kept between levels.
 */
#include "battle/abilities/summons.h"
#include "battle/heroes/hero_level_test.h"
#include "battle/heroes/hero_upgrades.h"
#include "battle/perks/attack_perks.h"
#include "battle/perks/death_perks.h"
#include "battle/perks/hit_perks.h"
#include "battle/perks/monitoring_perks.h"
#include "battle/perks/proximity_perks.h"
#include "battle/perks/siege_amplifier.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_status_effects.h"
#include "engine/effects/particle_effect.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_selection.h"

#include <algorithm>
#include <bit>

namespace orsk {
namespace {

/// All that a perk may change for a time.
struct Reading {
    float damage, attack, defense, lifeSteal, speed, critChance, critMultiplier, maxHealth;
    float enemyDamage, towerBurn, towerElectric, summons, effects;

    // Small rounding differences are allowed, since multiplying by a factor and dividing it out
    // again need not give back the same float.
    bool Matches(const Reading& other) const {
        using Values = std::array<float, sizeof(Reading) / sizeof(float)>;
        return std::ranges::equal(std::bit_cast<Values>(*this), std::bit_cast<Values>(other),
                                  [](float a, float b) { return std::abs(a - b) < 1e-3f; });
    }
};

// The members are public so that the table of cases, which stands outside the class, can take
// pointers to them.
class PerkTest : public HeroLevelTest {
public:
    static constexpr Vec3 Near = Open + Vec3::Right * 3;

    /// A fresh level whose hero does nothing by itself, with one enemy beside it.
    void Begin(const std::string& heroID) {
        Become(heroID);
        // A hero that attacked or walked on its own would set off perks and wound the enemy at
        // times the test does not control.
        Hero().SetEnabled(false);
        bystander = Dummy(Near);
        Advance(2);
    }

    // Replaces the whole set of perks, so an empty list unregisters all that the hero had.
    static void Grant(std::initializer_list<const char*> names) {
        std::vector<Ref<PassiveAbilitySO>> perks;
        for (const char* name : names) {
            perks.emplace_back(Assets::Get<PassiveAbilitySO>(name));
        }
        Hero().abilityComponent->SetPassiveAbilities(perks);
    }

    Reading Read() const {
        const BaseHero& hero = Hero();
        const TowerStatusEffects& tower = *Find<Tower>()->towerStatusEffectController;
        // The three kinds are added up, so a perk that summons any of them can be checked through
        // one number.
        const int summons = FindAll<FireOrbController>().Count() + FindAll<ShooterController>().Count() +
                            FindAll<ElectricFieldZone>().Count();
        // Only effects that still play are counted, so a stopped one that remains in the scene
        // does not look like a leftover.
        const auto effects = std::ranges::count_if(FindAll<ParticleEffect>(), &ParticleEffect::IsPlaying);
        return {hero.damage,        hero.AttackMultiplier, hero.defenseMultiplier,    hero.lifeStealPercent,
                hero.movementSpeed, hero.critChance,       hero.critAttackMultiplier, hero.GetMaxHealth(),
                bystander->damage,  tower.burnApplyChance, tower.electricApplyChance, float(summons),
                float(effects)};
    }

    // ---- What sets perks off

    void Wait() { Advance(0.6f); }
    static void WoundTo(float fraction) {
        // Multiplied by the defense below, so that the hero loses just this much in spite of its
        // protection. With a maximum of 100, health at 60, a fraction of 0.2 and a defense of 1.5,
        // the loss is 40 and the damage dealt 60, of which 40 gets through.
        const float loss = Hero().currentHealth - Hero().GetMaxHealth() * fraction;
        Hero().TakeDamage(loss * Hero().defenseMultiplier, DamageType::Regular);
    }
    /// Often enough for any chance to come up.
    void Beat() {
        // First drops health low for the perks that wait for that, then adds many tiny hits for
        // those that go by chance. A hundred hits of 0.01 cost about one point, so they do not
        // kill.
        WoundTo(0.2f);
        for (int i = 0; i < 100; ++i) {
            Hero().TakeDamage(0.01f, DamageType::Regular);
        }
        Wait();
    }
    void GoToTower() {
        Hero().navMeshAgent->PlaceAt(Find<Tower>()->Position() + Vec3::Right * 4);
        Wait();
    }
    void Surround() {
        // Together with the bystander this puts three enemies next to the hero.
        const Ref<EnemyMotor> others[] = {Dummy(Near), Dummy(Near)};
        Wait();
        for (EnemyMotor* other : others) {
            // Removed by a direct call and not by damage, which the harvest test shows does not
            // count as a kill.
            other->Death();
        }
    }
    void RunAndShoot() {
        // The attack comes while the hero has been running for a while, as a perk that rewards
        // movement needs.
        Hero().StartMoving(Open - Vec3::Right * 8, 0.5f, {});
        Advance(1.5f);
        Hero().OnAttack();
    }
    void Combo() {
        for (int i = 0; i < 4; ++i) {
            Hero().OnAttack();
        }
    }
    // Kills a newly made enemy, so the bystander lives on and can show what the death did to those
    // around it.
    void Kill() { Dummy(Near).TakeDamage(Tough, DamageType::Regular); }
    void Trigger() { DevCommands::Run("Sandbox/Perks/Trigger"); }

    Ref<EnemyMotor> bystander;
};

// One row of the broad test: a perk, the way to set it off and the one reading it should move.
struct Case {
    const char* perk;
    void (PerkTest::*setOff)();
    /// What it changes, and to what: `before * factor + offset`. Without one, it heals or it hurts.
    float Reading::* changed = nullptr;
    float factor = 1;
    // Might has factor 1.1 and offset 0, so a damage of 20 becomes 22. KeenEye has factor 1 and
    // offset 0.1, so a chance of 0.05 becomes 0.15.
    float offset = 0;
    /// It is over soon after what set it off, with no need to be unregistered.
    bool passes = true;
};

constexpr Case Cases[] = {
    {"Might", &PerkTest::Wait, &Reading::damage, 1.1f, 0, false},
    {"Vigour", &PerkTest::Wait, &Reading::maxHealth, 1.2f, 0, false},
    {"Swiftness", &PerkTest::Wait, &Reading::speed, 1.15f, 0, false},
    {"KeenEye", &PerkTest::Wait, &Reading::critChance, 1, 0.1f, false},
    {"CruelEdge", &PerkTest::Wait, &Reading::critMultiplier, 1.25f, 0, false},
    {"StormboundUnion", &PerkTest::Wait, &Reading::lifeSteal, 1, 0.15f, false},
    {"FireTrail", &PerkTest::Wait, &Reading::summons, 1, 1, false},
    {"ElectricTrail", &PerkTest::Wait, &Reading::summons, 1, 1, false},
    {"BlazingArmor", &PerkTest::Beat, &Reading::defense, 1.5f},
    {"ShieldWallSurge", &PerkTest::Beat, &Reading::defense, 1, 0.4f},
    {"RumblingHeart", &PerkTest::Beat, &Reading::attack, 1.35f},
    {"ElderWrath", &PerkTest::Beat, &Reading::attack, 1.8f},
    {"LastStandRage", &PerkTest::Beat, &Reading::attack, 1.5f},
    {"RagnaroksHerald", &PerkTest::Beat, &Reading::summons, 1, 5},
    {"SoulboundFlesh", &PerkTest::Beat, &Reading::defense, 1 / 0.8f},
    {"ForgeKin", &PerkTest::GoToTower, &Reading::damage, 1.2f},
    {"BurnProximity", &PerkTest::GoToTower, &Reading::towerBurn, 1, 1},
    {"ElectricProximity", &PerkTest::GoToTower, &Reading::towerElectric, 1, 1},
    {"GraveAura", &PerkTest::Surround, &Reading::damage, 1.3f},
    {"SpeedFury", &PerkTest::RunAndShoot, &Reading::attack, 1.6f},
    {"ShadowBloom", &PerkTest::Kill, &Reading::enemyDamage, 0.65f},
    {"PyroflameImp", &PerkTest::Trigger, &Reading::summons, 1, 1},
    {"ShockwaveResonance", &PerkTest::Combo},
    {"SoulHarvest", &PerkTest::Kill},
    {"SoulEater", &PerkTest::Trigger},
};

// The ways for an effect to end: by time alone, with the hero knocked out, by taking the perk
// away, or by starting a new level.
enum class Ending { RunsOut, KnockOut, Unregistered, NextLevel };

TEST_F(PerkTest, EachShowsItsEffectAndLeavesNothingBehind) {
    // Otherwise the herald would come in the first round only and fail the later ones in the same
    // level.
    Assets::Get<RagnaroksHerald>("RagnaroksHerald").oneShot = false;
    for (const Case& tried : Cases) {
        Begin("Hel");
        // Taken before any perk is granted, so it is the measure both for the effect and for the
        // return to normal.
        const Reading plain = Read();
        // Each round also shows that the ending before it has left the perk fit to work again.
        for (const Ending ending :
             {Ending::RunsOut, Ending::KnockOut, Ending::Unregistered, Ending::NextLevel, Ending::RunsOut}) {
            SCOPED_TRACE(Format("{0}, ending {1}", tried.perk, int(ending)));
            // A perk that is still registered from the round before is kept, to show that it works
            // again without being granted anew.
            if (Hero().abilityComponent->PassiveAbilities().empty()) {
                Grant({tried.perk});
            }
            // Leaves room for healing to show, yet is well above the fifth to which Beat brings it
            // down.
            Hero().SetCurrentHealth(Hero().GetMaxHealth() * 0.6f);
            // Healing raises the first part and hurting the enemy the second, so one sum serves
            // both kinds of perk.
            const float sum = Hero().currentHealth + Wounds(*bystander);
            (this->*tried.setOff)();
            if (tried.changed) {
                EXPECT_NEAR(Read().*tried.changed, plain.*tried.changed * tried.factor + tried.offset, 1e-3f);
            } else {
                EXPECT_GT(Hero().currentHealth + Wounds(*bystander), sum);
            }

            if (ending == Ending::NextLevel) {
                Begin("Hel");
            } else {
                if (ending == Ending::KnockOut) {
                    Hero().TakeDamage(Tough, DamageType::Regular);
                }
                // Lasting perks such as Might do not end by themselves, so they are taken away
                // whatever the ending.
                if (ending == Ending::Unregistered || !tried.passes) {
                    Grant({});
                }
                // Away from the tower, so that effects of nearness can end as well.
                Hero().navMeshAgent->PlaceAt(Open);
                Hero().Heal(Tough);
                // After unregistering, the effect must be gone within a short wait; otherwise
                // there is time for buffs and summons to run out.
                Advance(ending == Ending::Unregistered ? 3.5f : 45);
                // Perks that wait for health to fall have to see it high first.
                Hero().TakeDamage(0, DamageType::Regular);
                // Leaves time for the rest between two uses, so that the next round can set the
                // perk off again.
                Advance(ending == Ending::Unregistered ? 0 : 11);
            }
            EXPECT_TRUE(Read().Matches(plain));
        }
    }
}

TEST_F(PerkTest, BuffsOverlapAndCardsTakenMeanwhileStay) {
    Begin("Surtr");
    const Reading plain = Read();
    Grant({"ForgeKin", "GraveAura", "BlazingArmor", "ShieldWallSurge", "RumblingHeart", "ElderWrath", "Might"});
    Surround();
    GoToTower();
    Beat();
    // Might, ForgeKin and GraveAura multiply each other: 1.1 times 1.2 times 1.3 is 1.716.
    EXPECT_FLOAT_EQ(Hero().damage, plain.damage * 1.1f * 1.2f * 1.3f);
    EXPECT_FLOAT_EQ(Hero().AttackMultiplier, 1.35f * 1.8f);
    // The card is taken while the buffs are active. Putting back a remembered damage value when
    // they end would wipe out the card, so they have to undo only their own factor.
    Hero().Get<GameplayUpgradeComponent>()->ApplyUpgrade({.damageAmount = 50});

    // A tower that is pulled down never leaves the sensor.
    Find<Tower>()->DestroyTower();
    Advance(9);
    // What remains is Might's 1.1 and the card's 1.5; the tower's and the enemies' shares are
    // gone.
    EXPECT_FLOAT_EQ(Hero().damage, plain.damage * 1.1f * 1.5f);
    EXPECT_FLOAT_EQ(Hero().defenseMultiplier, 1);
    EXPECT_FLOAT_EQ(Hero().AttackMultiplier, 1);
}

TEST_F(PerkTest, ARestRunsFromTheProcOrFromTheEndOfTheBuff) {
    // Makes both perks certain to go off, so that a missing buff can only be due to the rest.
    Assets::Get<BlazingArmorPassive>("BlazingArmor").procChance = 1;
    Assets::Get<RumblingHeartPassive>("RumblingHeart").triggerChance = 2;
    // The time from one use to the next. For RumblingHeart it is a sum, as its rest begins only
    // when the buff is over; for the others it counts from the moment they go off.
    const std::pair<const char*, float> rests[] = {
        {"BlazingArmor", 10}, {"ShieldWallSurge", 8}, {"RumblingHeart", 4 + 6}, {"LastStandRage", 5}};
    for (const auto& [perk, seconds] : rests) {
        SCOPED_TRACE(perk);
        Begin("Bjorn");
        Grant({perk});
        WoundTo(0.2f);
        const Ref<TimedBuff> first = Find<TimedBuff>();
        Advance(seconds - 0.2f);
        // Just before the rest is over a new wound must start nothing: there is one buff if the
        // first still lasts, and none if it has ended. Each wound goes a little lower than the
        // last, so that it is real damage.
        WoundTo(0.19f);
        EXPECT_EQ(FindAll<TimedBuff>().Count(), first ? 1 : 0);
        Advance(0.4f);
        WoundTo(0.18f);
        // 0.2 past the rest the first buff is gone and the one found is new.
        EXPECT_TRUE(!first && Find<TimedBuff>());
    }
}

TEST_F(PerkTest, TheHeraldComesOnceInALevel) {
    // The second round shows that the limit applies to one level and is lifted in the next.
    for (int level = 0; level < 2; ++level) {
        Begin("Surtr");
        Grant({"RagnaroksHerald"});
        for (const float fraction : {0.2f, 0.9f, 0.2f}) {
            WoundTo(fraction);
        }
        // Health falls to the low mark twice, but five summons and not ten are there.
        EXPECT_EQ(Read().summons, 5);
        Advance(10);
        EXPECT_GT(Wounds(*bystander), 0);
    }
}

TEST_F(PerkTest, BloomsDoNotStackSpareSpecialKindsAndForgetTheDead) {
    Begin("Freya");
    Grant({"ShadowBloom"});
    const float full = bystander->damage;
    const auto& trollKind = Assets::Get<EnemyInnitDataSO>("Troll");
    EnemyMotor& troll = WaveManager::Instance()->waveSpawner->Spawn(trollKind, *LevelModifier::Instance()->paths[0]);
    troll.object.SetPosition(Near);
    const float trollDamage = troll.damage;
    Kill();
    Kill();
    // Two deaths close by still give 0.65 and not 0.65 times 0.65, while the troll keeps its full
    // damage.
    EXPECT_FLOAT_EQ(bystander->damage, full * 0.65f);
    EXPECT_EQ(troll.damage, trollDamage);

    bystander->TakeDamage(Tough, DamageType::Regular);
    // The bystander died while it was weakened. Enemies made after that must start with full
    // damage, even if they reuse what it left behind.
    const Ref<EnemyMotor> reborn[] = {Dummy(Near), Dummy(Near)};
    troll.TakeDamage(Tough, DamageType::Regular);
    // Checked at once and again after 5, since a bloom that ends late must not give its share back
    // to an enemy that never lost it.
    for (const float seconds : {0.f, 5.f}) {
        Advance(seconds);
        EXPECT_EQ(reborn[0]->damage + reborn[1]->damage, 2 * full);
    }
}

TEST_F(PerkTest, TheHarvestNeedsARangedHeroAndADeathWithinReach) {
    for (const char* hero : {"Hel", "Bjorn"}) {
        Begin(hero);
        Grant({"SoulHarvest"});
        Hero().SetCurrentHealth(1);
        // Too far away to count, and the next one is near but removed without damage. Neither may
        // heal.
        Dummy(Open + Vec3::Right * 20).TakeDamage(Tough, DamageType::Regular);
        Dummy(Near).Death();
        EXPECT_EQ(Hero().currentHealth, 1);
        Kill();
        Kill();
        // The expectation follows the hero's own ranged flag: two kills bring such a hero a tenth
        // of its maximum in all, and the others nothing.
        EXPECT_FLOAT_EQ(Hero().currentHealth, Hero().isRangedHero ? 1 + 0.1f * Hero().GetMaxHealth() : 1);
    }
}

TEST_F(PerkTest, TheGuardianProtectsOtherHeroesWhileTheyAreNear) {
    Grant({"AuraDefense"});
    BaseHero& other = *Instantiate(Assets::Get<Template>("ThorUnit"), Near).Get<BaseHero>();
    other.SetHeroVitalParameters(*Hero().heroVitalParameters);
    // Near, away and near again: the protection has to end with distance and come back once,
    // without adding up. The guardian itself gains nothing.
    for (const auto& [place, defense] : {std::pair{Near, 1.1f}, {Open + Vec3::Right * 20, 1}, {Near, 1.1f}}) {
        other.navMeshAgent->PlaceAt(place);
        Wait();
        EXPECT_FLOAT_EQ(other.defenseMultiplier, defense);
        EXPECT_EQ(Hero().defenseMultiplier, 1);
    }
    // The other hero is still near, so it is the loss of the perk that must end the protection.
    Grant({});
    EXPECT_FLOAT_EQ(other.defenseMultiplier, 1);
}

TEST_F(PerkTest, ATowerLeftBehindKeepsItsOwnChancesAndGainsNothing) {
    TowerStatusEffects& tower = *Find<Tower>()->towerStatusEffectController;
    // Two different chances above 0, so that a reset to 0, or a mix-up of the two, would be
    // noticed.
    tower.electricApplyChance = 0.3f;
    tower.burnApplyChance = 0.05f;
    Grant({"BurnProximity", "ElectricProximity"});
    // Repeated visits would show a bonus that stays behind or adds up: 0.3 has to become 1.3 each
    // time and 0.3 again.
    for (int visit = 0; visit < 3; ++visit) {
        GoToTower();
        EXPECT_FLOAT_EQ(tower.electricApplyChance, 1.3f);
        EXPECT_FLOAT_EQ(tower.burnApplyChance, 1.05f);
        Hero().navMeshAgent->PlaceAt(Open);
        Wait();
        EXPECT_FLOAT_EQ(tower.electricApplyChance, 0.3f);
        EXPECT_FLOAT_EQ(tower.burnApplyChance, 0.05f);
    }
    GoToTower();
    // The hero still stands by the tower, so here the bonus has to go with the perk and not with
    // the distance.
    Grant({});
    EXPECT_FLOAT_EQ(tower.electricApplyChance, 0.3f);
    EXPECT_FLOAT_EQ(tower.burnApplyChance, 0.05f);
}

TEST_F(PerkTest, TwoCastsOfTheAmplifierAreBothTakenBack) {
    GoToTower();
    const TowerCombatStats& stats = *Find<Tower>()->combatStats;
    // The second cast comes while the first still holds, so they multiply: 1.2 times 1.2 is 1.44.
    // Both must be divided out again to arrive at 1.
    for (const float multiplier : {1.2f, 1.44f}) {
        Assets::Get<SiegeAmplifierPassive>("SiegeAmplifier").ExecuteAbility(Hero().object);
        Advance(1);
        EXPECT_FLOAT_EQ(stats.damageMultiplier, multiplier);
    }
    Advance(5);
    EXPECT_FLOAT_EQ(stats.damageMultiplier, 1);
}

TEST_F(PerkTest, AHeroEntersWithThePerksThatItHasAwakened) {
    // Read before any awakening, so it is the plain maximum that the last check builds on.
    const float health = Hero().GetMaxHealth();
    for (const HeroInnitSO& hero : Assets::All<HeroInnitSO>()) {
        // At 2 the hero has its first two perks at most; 99 is more than any list is expected to
        // hold, so the length of the list sets the number.
        for (const int level : {2, 99}) {
            SCOPED_TRACE(Format("{0} at {1}", hero.HeroID, level));
            MetaAwakenManager::SetAwakeningLevelInSave(hero.HeroID, level);
            Become(hero.HeroID);
            EXPECT_EQ(Count(Hero().abilityComponent->PassiveAbilities()), Min(level, Count(hero.passiveAbilities)));
            // Lets the perks work together amid a crowd of enemies for a while before the next
            // hero takes over.
            ASSERT_TRUE(DevCommands::Run("Sandbox/Horde"));
            Advance(8);
        }
    }
    // The raised maximum outlasts a heal and a return, and has not grown from level to level.
    Become("Bjorn");
    Hero().TakeDamage(Tough, DamageType::Regular);
    Hero().Revive();
    // A heal that stopped at the plain maximum would pull the health down. It must stay at 1.2
    // times the plain value, with the factor applied once in spite of the many levels before.
    Hero().Heal(1);
    EXPECT_FLOAT_EQ(Hero().currentHealth, health * 1.2f);
}

} // namespace
} // namespace orsk
