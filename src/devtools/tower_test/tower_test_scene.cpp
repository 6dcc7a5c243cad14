/*
 * Puts together a bench for trying out towers: a lawn, the bootstrap, a spawn point, and one
 * object that carries both the tower controller and the upgrade tester. The buttons call the
 * controller's methods and the sliders write to its fields, so a tower that already stands takes
 * new damage, range or crit values only when Apply Stats is pressed. A button for each template in
 * the roster switches the kind and spawns it at once.
 */
#include "devtools/tower_test/tower_test_scene.h"

#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower_template.h"
#include "core/definitions/tower_definition.h"
#include "devtools/bench/bench.h"
#include "devtools/bench/lawn.h"
#include "devtools/collection_tools/upgrade_testers.h"
#include "devtools/tower_test/tower_debug.h"

namespace orsk::dev {
namespace {

void OfferOperations(Bench& bench, TowerDebugController& controller) {
    bench.Section("Tower");
    bench.Offer("Spawn Tower", controller, &TowerDebugController::SpawnTower);
    bench.Offer("Trigger Attack", controller, &TowerDebugController::TriggerAttack);
    bench.Offer("Apply Stats", controller, &TowerDebugController::ApplyStats);
    bench.Offer("Read Stats", controller, &TowerDebugController::ReadStatsFromTower);
    bench.Offer("New Dummy", controller, &TowerDebugController::CreateDummyTarget);

    AddToggle(AddCaptionRow(bench.List(), "Auto", "Auto attack"), "AutoAttack")
        .OnChanged.Add(controller, [&controller](bool on) { controller.autoAttack = on; });
    bench.Tune("Damage", controller, controller.damage, 1, 200);
    // The lower limit keeps the interval above zero, at which automatic attack would fire on every
    // frame.
    bench.Tune("FireRate", controller, controller.fireRate, 0.1f, 5);
    bench.Tune("Range", controller, controller.range, 4, 24);
    bench.Tune("CritChance", controller, controller.critChance, 0, 1);
    bench.Tune("CritMultiplier", controller, controller.critMultiplier, 1, 5);
}

} // namespace

void BuildTowerTestScene() {
    BuildLawn(14);
    NewObject("Bootstrap").Add<DebugSceneBootstrap>();

    Object& tools = NewObject("TowerTools");
    auto& controller = tools.Add<TowerDebugController>();
    controller.spawnPoint = NewObject("SpawnPoint", {-6, 0, 0});
    controller.spawnPoint->SetRotation(Quat::LookAlong(Vec3::Right));
    // Sets a kind to start with, so that Spawn Tower works before one is picked. The tester's id
    // has to name the same kind as the template.
    controller.towerPrefab = TowerRoster::Get().templates.ValueOr("Archer");
    auto& tester = tools.Add<TowerUpgradeDebugTest>();
    tester.testTowerID = "Archer";

    Bench bench("Tower test", "U upgrades the owned copy, I describes it, T compares it with the tower.");
    OfferOperations(bench, controller);
    bench.Section("Kinds");
    for (const auto& [name, kind] : TowerRoster::Get().templates) {
        // The handler runs long after the loop, so it copies `kind` and refers only to the two
        // components. It changes the tester's id together with the template, which keeps both on
        // the same tower.
        bench.Offer(name, controller, [&controller, &tester, kind] {
            tester.testTowerID = kind->definition->towerID;
            controller.towerPrefab = kind;
            controller.SpawnTower();
        });
    }
}

} // namespace orsk::dev
