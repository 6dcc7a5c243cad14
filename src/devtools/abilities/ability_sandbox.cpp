/*
 * Sets up a playable level with developer commands for trying heroes, spells, abilities and
 * blasts. BuildAbilitySandbox builds the level first, because the button row and the commands
 * reach for the level's singletons, and then adds the AbilitySandbox component. Its Started
 * prepares the tower, the spell button and the hero, and registers the commands. The commands do
 * their work only when chosen, and those that need the hero look it up at that moment.
 */
#include "devtools/abilities/ability_sandbox.h"

#include "battle/abilities/indicator_manager.h"
#include "battle/abilities/meteors.h"
#include "battle/abilities/spell_button.h"
#include "battle/cards/card_manager.h"
#include "battle/enemies/enemy_definition.h"
#include "battle/enemies/enemy_motor.h"
#include "battle/heroes/hero_ability.h"
#include "battle/heroes/hero_kinds.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_scene.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_manager.h"
#include "battle/waves/wave_spawner.h"
#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "devtools/abilities/ability_execution.h"
#include "devtools/perks/perk_commands.h"
#include "engine/dev_commands.h"
#include "engine/effects/particle_effect.h"
#include "engine/input/input.h"
#include "engine/models/model_view.h"
#include "engine/scene/scenes.h"
#include "progress/heroes/hero_selection.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

/// Out of reach of the lower road.
constexpr int TowerNode = 6;
// Shared by the older button and the hero abilities offered below, so both come back after the
// same short wait.
constexpr float ShortCooldown = 3;
// The falling meteor and the planted impact share this damage and the radius below, so the two can
// be compared directly.
constexpr float BlastDamage = 40;
constexpr float BlastRadius = 4;

/// Offers the sandbox's commands.
class AbilitySandbox final : public Component {
    void Started() override {
        if (!CardManager::Instance()->IsBusy()) {
            BuildFirstTower();
        }
        SpellButtonControler::Instance()->UnlockSpell();
        // Needs the hero to be in the game already, as Hero goes straight through the pointer.
        auto& feedback = Hero().object.Add<MeleeFeedbackController>();
        feedback.Feedbacks = {AttachEffect(Hero().object, "Cleave")};

        OfferHeroes();
        OfferAbilities();
        OfferPerkCommands(*this);
        DevCommands::Add(*this, "Sandbox/Horde", BringHorde);
        DevCommands::Add(*this, "Sandbox/Knock Out", [] { Hero().TakeDamage(1e6f, DamageType::Regular); });
        DevCommands::Add(*this, "Sandbox/Meteor", DropMeteor);
        DevCommands::Add(*this, "Sandbox/Meteor Impact", PlantBlast);
        // The ring fills over several frames, so it runs as a routine on this component.
        DevCommands::Add(*this, "Sandbox/Hold Ring", [this] { Run(FillHoldRing()); });
    }

    // Looked up on each call and not kept, so a command acts on the hero that is in the game when
    // it is chosen. There must be one.
    static BaseHero& Hero() { return *HeroInnitialization::Instance()->HeroInGame; }

    /// A new player is dealt no first hand here, and the hero stands still until there is a tower.
    static void BuildFirstTower() {
        InstantiateTower& builder = *InstantiateTower::Instance();
        // Or the tower would call the first wave.
        WaveManager::Instance()->WaveAlreadyCalled = true;
        // Arms the placement that the next line carries out, so the two cannot change places. The
        // level must have a node at index 6.
        builder.EnableTowerPlacementFromReward("Archer");
        builder.TryPlaceRewardTowerOnNode(*builder.nodes.at(TowerNode));
        // Cleared again, so that the first wave can still be called later.
        WaveManager::Instance()->WaveAlreadyCalled = false;
    }

    void OfferHeroes() const {
        for (const HeroInnitSO* hero : HeroSelectionManager::Instance()->HeroesInGame()) {
            DevCommands::Add(*this, "Sandbox/Hero/" + hero->HeroID, [hero] {
                // The choice is made before the scene is loaded again, so the fresh level starts
                // with it. Whatever was built or spawned in the current run is lost.
                HeroSelectionManager::Instance()->SelectHero(*hero);
                Scenes::Load(Scenes::ActiveName());
            });
        }
    }

    void OfferAbilities() const {
        for (SpellStrategySO* spell : MetaSaveManager::Instance()->abilityDatabase->AllAbilities) {
            DevCommands::Add(*this, "Sandbox/Spell/" + spell->ID(),
                             [spell] { SpellButtonControler::Instance()->Equip(*spell, 1); });
        }
        for (const char* name :
             {"Aftershock", "WarCry", "SpiritRing", "SecondWind", "Berserk", "ShieldWall", "SiegeAmplifier"}) {
            // `name` points to a string literal, which lasts for the whole program, so the command
            // may keep the bare pointer after the loop ends. The ability is fetched only when the
            // command runs.
            DevCommands::Add(*this, Format("Sandbox/Ability/{0}", name), [name] {
                auto& ability = Assets::Get<AbilityStrategySO>(name);
                Hero().Get<HeroActiveAbilityComponent>()->SetActiveAbility(ability, ShortCooldown);
            });
        }
    }

    // Surrounds the hero with eight enemies, Trolls on even numbers and Raiders on odd ones. They
    // are created through the wave spawner on the first path and then moved.
    static void BringHorde() {
        constexpr int Size = 8;
        for (int i = 0; i < Size; ++i) {
            const auto& kind = Assets::Get<EnemyInnitDataSO>(i % 2 == 0 ? "Troll" : "Raider");
            EnemyMotor& enemy = WaveManager::Instance()->waveSpawner->Spawn(kind, *LevelModifier::Instance()->paths[0]);
            // Places the enemies 45 degrees apart on a circle of radius 5: number 2 stands at 360
            // * 2 / 8 = 90 degrees. The float literal keeps the division from being cut to whole
            // numbers.
            const Vec3 offset = Quat::Euler(0, 360.f * float(i) / Size, 0) * Vec3::Forward * 5;
            enemy.object.SetPosition(Hero().Position() + offset);
            // Has to follow the move, since the nearest waypoint depends on where the enemy now
            // stands.
            enemy.StartFromNearestForwardWaypoint();
        }
    }

    // Starts the stone 24 units above the hero and 8 to the side, and aims it at the place where
    // the hero stands when the command is chosen.
    static void DropMeteor() {
        Object& stone = NewObject("Meteor", Hero().Position() + Vec3{-8, 24, 0});
        AddModel(stone, "meteor");
        auto& meteor = stone.Add<Meteor>();
        meteor.impactEffect = Assets::Get<Effect>("MeteorImpact");
        meteor.Setup(Hero().Position(), BlastDamage, BlastRadius);
    }

    // Sets off an impact at the hero's feet with no stone falling first.
    static void PlantBlast() {
        auto& blast = NewObject("MeteorImpact", Hero().Position()).Add<MeteorImpact>();
        blast.Initialize(BlastDamage, BlastRadius, 1, &Assets::Get<Effect>("ExplosionLarge"));
    }

    static Routine FillHoldRing() {
        IndicatorManager::Instance()->ShowHoldProgressIndicator(Input::PointerPosition());
        const float start = Time::RealNow();
        while (Time::RealNow() - start < 1) {
            // Elapsed seconds serve directly as the progress because the ring takes exactly one
            // second: after half a second it shows 0.5. Another duration would need a division
            // here.
            IndicatorManager::Instance()->UpdateHoldProgress(Time::RealNow() - start);
            co_await NextFrame();
        }
        IndicatorManager::Instance()->HideHoldProgressIndicator();
    }
};

} // namespace

void BuildAbilitySandbox() {
    BuildLevelScene(Assets::Get<LevelDefinition>("Level_2"));

    // The level must be built by now, because the row hangs on its main canvas.
    Group& older = AddRow(*GameplayUI::Instance()->MainCanvas, "OlderButtons").At(Anchor::Bottom, {0, 24});
    older.object.Add<AbilityInnitialization>().abilities = {
        OlderButtonFor(Assets::Get<AbilityStrategySO>("Thunderclap"), ShortCooldown)};
    NewObject("AbilitySandbox").Add<AbilitySandbox>();
}

} // namespace orsk::dev
