/*
 * Builds a test arena on top of a normal level: spawners, a prototype hero, damage areas, a
 * caster, perks and props, with buttons on a bench panel and figures in a column of readouts.
 * BuildArenaScene lays the level first, since the helpers take roads and paths from its
 * LevelModifier. It then makes the bench and the readouts, which it passes to the helpers that
 * need them. A typical helper creates its objects, fills in their components' fields and offers
 * their actions on the bench.
 */
#include "devtools/arena/arena_scene.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/heroes/base_hero.h"
#include "battle/heroes/hero_spawn.h"
#include "battle/level/level_definition.h"
#include "battle/level/level_scene.h"
#include "battle/waves/level_modifier.h"
#include "battle/waves/wave_path.h"
#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_perk.h"
#include "devtools/arena/ability_testers.h"
#include "devtools/arena/enemy_tools.h"
#include "devtools/arena/frame_counters.h"
#include "devtools/arena/prototype_hero.h"
#include "devtools/arena/scene_props.h"
#include "devtools/arena/timer.h"
#include "devtools/bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/effects/ground_mark.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "widgets/landscape/level_map.h"

namespace orsk::dev {
namespace {

/// A place on the first road, by the share of the way. A map without one, which the level has logged, puts everything
/// round the middle of the map.
RoadPoint OnRoad(float share) {
    const std::vector<MapRoad>& roads = LevelModifier::Instance()->map->roads;
    if (roads.empty() || roads.front().points.empty()) {
        return {Vec3::Zero, Vec3::Forward};
    }
    const std::vector<RoadPoint>& points = roads.front().points;
    // `share` must lie between 0 and 1, where 1 gives the last point. With 11 points, 0.45 gives
    // 4.5 and so point 4: places snap to a listed point and are not blended between two.
    return points[FloorToInt(share * float(Count(points) - 1))];
}

// A positive distance goes to the right of the road's direction and a negative one to the left.
// The caster at -4 and the dummy at 5 thus stand on opposite sides of the same point.
Vec3 BesideRoad(float share, float distance) { return OnRoad(share).position + OnRoad(share).Right() * distance; }

Label& AddReadout(Object& readouts, std::string name) {
    return AddLabel(readouts, std::move(name), {}, TextStyle::Small).AlignLeft();
}

void AddCounters(Object& readouts) {
    readouts.Add<FPSDisplay>();
    readouts.Add<FPSCounter>().fpsText = AddReadout(readouts, "FrameRate");
    readouts.Add<PerformanceCounter>().statsText = AddReadout(readouts, "Performance");
}

void AddSpawner(Bench& bench, Object& readouts) {
    Object& tools = NewObject("EnemyTools");
    auto& spawner = tools.Add<EnemySpawnerDebugger>();
    spawner.debugKey = Key::N;
    spawner.tierDebugKey = Key::T;
    spawner.debugDamageKey = Key::H;
    spawner.enemyMotorData = Assets::Get<EnemyInnitDataSO>("Raider");
    // The level must have at least one path. Enemies spawned by hand take the first.
    spawner.path = LevelModifier::Instance()->paths.front();
    spawner.enemyParentTransform = NewObject("SpawnedByHand");
    // One stopwatch is shared by the spawner and the two timer buttons below, so they all act on
    // the same count.
    spawner.timer = tools.Add<Timer>();
    spawner.timer->timerText = AddReadout(readouts, "Stopwatch");
    tools.Add<DebugEnemySlowTest>();
    tools.Add<WaveDebugTrigger>();

    bench.Section("Enemies");
    bench.Offer("Hurt Spawned", spawner, &EnemySpawnerDebugger::ApplyDamageToAllEnemies);
    bench.Offer("Hurt All", DebugEnemySlowTest::ApplySlowToAllEnemies);
    bench.Offer("Stop Timer", *spawner.timer, &Timer::StopTimer);
    bench.Offer("Reset Timer", *spawner.timer, &Timer::ResetTimer);
}

// Opens no bench section of its own, so its button follows those that AddSpawner has just added.
// The grid's own object is the parent of what it spawns.
void AddGrid(Bench& bench, Object& readouts) {
    auto& grid = NewObject("Grid", {-16, 0, -20}).Add<GridSpawner>();
    grid.objectToSpawn = Assets::Get<Template>("TestBarrel");
    grid.parentTransform = grid.object;
    grid.EnemyData = Assets::Get<EnemyInnitDataSO>("Skeleton");
    grid.trisText = AddReadout(readouts, "Triangles");
    grid.verticesText = AddReadout(readouts, "Vertices");
    grid.enemyCountText = AddReadout(readouts, "EnemyCount");
    bench.Offer("Fill Grid", grid, &GridSpawner::SpawnEnemiesInGrid);
}

void AddPrototypeHero(Bench& bench) {
    Object& figure = NewObject("PrototypeHero", BesideRoad(0.2f, 3));
    figure.LookAt(OnRoad(0.2f).position);
    auto& hero = figure.Add<CPIHero>();
    // The animator has to be set before the Listen calls that go through it.
    hero.animator = AddAnimatedModel(figure, "prototype_hero").animator;
    // The event names must match those the model's animations send; each one calls the hero's
    // method at that moment of the animation.
    hero.animator->Listen("ActivateWeapon", hero, &CPIHero::ActivateWeapon);
    hero.animator->Listen("ExecuteActiveAbility", hero, &CPIHero::ActivateUltimate);
    hero.range = 3;
    hero.enemyLayer = Layer::Enemy;
    hero.attackPoint = figure.AddChild("AttackPoint", {0, 1, 2});
    // Built from the hero's range and colored red, so the range must be set before this line.
    hero.attackPoint->Add<GizmoDebugger>(hero.range, Color::Red);

    bench.Section("Prototype hero");
    // These two buttons are handed to the hero as fields, while the attack loop below is bound to
    // its method right here.
    hero.startAttackButton = bench.AddAction("Attack");
    hero.activateUltimateButton = bench.AddAction("Ultimate");
    bench.Offer("Attack Loop", hero, &CPIHero::PlayAttackAnimation);
}

void AddDamageArea(float share, bool instantKill) {
    constexpr float Radius = 3;
    Object& area = NewObject("DamageArea", OnRoad(share).position);
    area.layer = Layer::Area;
    // Reacts to the enemy layer only. The ground mark uses the same radius, so what is drawn
    // matches what is touched: red for an area that kills at once, yellow for the other.
    area.Add<SphereCollider>(Radius).Touch(Layer::Enemy);
    area.Add<GroundMark>(Radius, instantKill ? Color::Red : Color::Yellow);
    area.Add<CPIDamageAreaScript>().instantKill = instantKill;
}

void AddCaster(Bench& bench) {
    Object& caster = NewObject("Caster", BesideRoad(0.35f, -4));
    caster.SetRotation(Quat::Euler(0, 180, 0));
    // This component and the EffectSpawner below both answer to Space, so one press plays the
    // attack and casts the ability.
    caster.Add<DebugAnimationPlayer>().animator = AddAnimatedModel(caster, "freya").animator;
    auto& effects = caster.Add<EffectSpawner>();
    effects.ability = Assets::Get<AbilityStrategySO>("Earthshaker");
    effects.castTransform = caster;
    caster.Add<HeroActiveAbilityTest>().testAbility = Assets::Get<AbilityStrategySO>("Muspelfire");
    // The ring turns around a point 2 units above the caster. A first ring appears when the
    // component starts, and the button adds more orbs to it or begins a new one.
    auto& orbs = caster.AddChild("Orbs", Vec3::Up * 2).Add<OrbitalTurnTest>();
    orbs.orbPrefab = Assets::Get<Template>("TestOrb");

    bench.Section("Abilities");
    bench.Offer("Orbs", orbs, &OrbitalTurnTest::Activate);
}

/// The hero comes as the level starts, so its perks wait for the button.
void AddPerks(Bench& bench) {
    auto& tester = NewObject("Perks").Add<PassiveAbilityTester>();
    tester.SetEnabled(false);
    for (PassiveAbilitySO& perk : Assets::All<PassiveAbilitySO>()) {
        tester.passiveAbilities.emplace_back(perk);
    }
    bench.Offer("Toggle Perks", tester, [&tester] {
        // Set before the switch, because enabling registers the perks on this hero at once. The
        // button holds `tester` by reference, so the component must live as long as the button.
        tester.baseHero = HeroInnitialization::Instance()->HeroInGame;
        tester.SetEnabled(!tester.IsEnabled());
        Log::Info("Perks registered: {0}", tester.IsEnabled());
    });
}

void AddProps(Bench& bench, Object& readouts) {
    Object& props = NewObject("Props");
    Object& dummy = props.AddChild("Dummy", BesideRoad(0.35f, 5));
    AddModel(dummy, "training_dummy");
    dummy.Add<RemoveParentAtStart>();
    auto& target = dummy.Add<DummyDamagable>();
    // The toggle sits on the props object and not on the dummy, so it stays active while the dummy
    // is switched off.
    auto& toggle = props.Add<ToggleObject>();
    toggle.targetObject = dummy;
    auto& loader = props.Add<TestSceneLoad>();
    // Names the arena itself, so the button starts the whole scene afresh.
    loader.sceneName = ArenaSceneName;
    props.Add<TestPoolableBarUI>().parentObject = AddRow(readouts, "Dials").object;
    props.Add<PoolTester>();
    props.Add<DebugTowerUpgradeTester>();
    AddPatrol(AddModel(NewObject("Sheep"), "sheep").object, {0, 0, 4}, 5);

    bench.Section("Props");
    // Wrapped in a lambda because TakeDamage needs arguments. The dummy ignores their values and
    // only writes to the log.
    bench.Offer("Hit Dummy", target, [&target] { target.TakeDamage(1, DamageType::Regular, {}, false); });
    bench.Offer("Toggle Dummy", toggle, &ToggleObject::Toggle);
    bench.Offer("Reload", loader, &TestSceneLoad::LoadScene);
}

} // namespace

void BuildArenaScene() {
    BuildLevelScene(Assets::Get<LevelDefinition>("Level_2"));

    // The text is written by hand, so it has to be kept in step with the keys set in the helpers
    // and read by the testers.
    Bench bench("Arena", "N spawns, T raises the tier, H hurts. G barrels, L ten enemies. Space attacks and casts, "
                         "X stops and takes a dial, C idles, F ultimate, Q casts.");
    // Both this toggle and its button belong to the canvas and not to the panel, so the panel can
    // be brought back after it is hidden.
    auto& fold = bench.canvas.object.Add<ToggleObject>();
    fold.targetObject = bench.panel.object;
    AddToolButton(bench.canvas, "Tools").At(Anchor::Bottom, {0, 24}).Does(fold, &ToggleObject::Toggle);
    // Made before the helpers run, since they add their labels to it; the order of the calls below
    // is also the order in which the labels are added.
    Group& readouts = AddColumn(bench.canvas, "Readouts").At(Anchor::Left, {24, 0}).Align(Anchor::Left).Gap(0);

    AddCounters(readouts);
    AddSpawner(bench, readouts);
    AddGrid(bench, readouts);
    AddPrototypeHero(bench);
    AddDamageArea(0.45f, false);
    // Lies further along the road than the first area, so an enemy that survives the yellow one
    // comes to the red one next.
    AddDamageArea(0.6f, true);
    AddCaster(bench);
    AddPerks(bench);
    AddProps(bench, readouts);
}

} // namespace orsk::dev
