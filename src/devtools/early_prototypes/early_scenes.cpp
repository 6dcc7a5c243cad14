/*
 * Puts together two playable scenes from early prototype components, and registers the templates
 * they use. The level selection is a landscape with a panning camera, a row of level buttons and
 * bench buttons for gems and energy. The battle is a lawn with a patrolling enemy, a soldier, a
 * tower and an ultimate. The battle looks its templates up by name, so `RegisterEarlyTemplates`
 * has to run before `BuildEarlyBattle`, and a name changed in one place must change in the other.
 */
#include "devtools/early_prototypes/early_scenes.h"

#include "devtools/arena/scene_props.h"
#include "devtools/bench/bench.h"
#include "devtools/bench/lawn.h"
#include "devtools/early_prototypes/first_pools.h"
#include "devtools/early_prototypes/hero_ultimate.h"
#include "devtools/early_prototypes/level_selection.h"
#include "devtools/early_prototypes/paths_and_troops.h"
#include "devtools/legacy_currency/currency_counters.h"
#include "engine/animation/animator.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/effects/ground_mark.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "services/services.h"
#include "services/storage/preferences.h"
#include "widgets/landscape/landscape.h"
#include "widgets/landscape/level_map.h"

namespace orsk::dev {
namespace {

/// Flies straight ahead for a second, and goes back to its pool.
template <class Pool> class StraightShot final : public Component {
    // Going back hides the copy, which is what marks it as free for the next `GetObject`.
    void Enabled() override {
        After(1, [this] { Pool::Instance()->ReturnObject(object); });
    }
    // Scaled by the frame time, so a shot covers 18 units a second at any frame rate.
    void Update() override { object.Translate(object.Forward() * (18 * Time::Delta())); }
};

// The object's name has to be the bare number, because `LevelSelectManager` parses it to find its
// preference keys.
void AddLevelButton(Object& row, int level) {
    ToneButton& button = AddButton(row, ToText(level), ToText(level)).Sized(200, 160);
    auto& manager = button.object.Add<LevelSelectManager>();
    manager.startSprite = Picture("star").sprite;
    Group& stars = AddRow(button, "Stars").Gap(0).CenteredAt(Anchor::Bottom);
    for (int i = 0; i < 3; ++i) {
        manager.stars.emplace_back(AddIcon(stars, "Star", "star_empty"));
    }
    // The status comes first: the image step reads the `unlocked` flag that it sets, and also
    // needs the stars added above.
    manager.UpdateLevelStatus();
    manager.UpdateLevelImage();
    button.Does(manager, [&manager] { manager.PressSelection(manager.object.name); });
}

void AddPurses(Bench& bench) {
    constexpr int Price = 100;
    MoneySystem& gems = MoneySystem::Ensure();
    // `Started` hands this interval to its timer once, so it has to be set before then.
    gems.saveInterval = 2;
    gems.moneyText = AddLabel(bench.List(), "Gems", {}, TextStyle::Strong);
    gems.UpdateMoneyDisplay();

    EnergyManager& energy = EnergyManager::Ensure();
    Label& energyText = AddLabel(bench.List(), "Energy", {}, TextStyle::Strong);
    // The captures refer to the label and the manager themselves rather than to locals, so the
    // handler can run after this function has returned.
    const auto show = [&] { energyText.SetText("Energy: {0}", energy.GetCurrentEnergyAmount()); };
    energy.OnEnergyChanged.Add(energyText, show);
    // The event reports changes only, so the starting amount needs a showing of its own.
    energyText.After(0, show);

    bench.Section("Purses");
    // Earning and buying use the same price, so one press of the first pays for one press of the
    // second.
    bench.Offer("Earn Gems", [] { MoneySystem::AddMoney(Price); });
    bench.Offer("Buy Item", [] { Log::Info("Bought: {0}", MoneySystem::BuyItem(Price)); });
    bench.Offer("Reset Gems", MoneySystem::ResetMoney);
    bench.Offer("Earn Energy", energy, [&energy] { energy.EarnEnergy(1); });
}

void AddPathAndTroop() {
    Object& raider = NewObject("Raider");
    // Both marks are needed: the soldier's collider touches the enemy layer, and `Troops` then
    // checks the tag.
    raider.tag = "enemy";
    raider.layer = Layer::Enemy;
    raider.Add<SphereCollider>(1);
    AddAnimatedModel(raider, "imp").animator->SetBool("isRunning", true);
    const WaypointFollower& patrol = AddPatrol(raider, {}, 8);

    // The patrol's waypoints share a parent, and that parent serves as the path. `PathCh` hangs
    // its markers below the single points, so the children that `GenelPath` reads are not mixed
    // with markers.
    Object& path = *patrol.waypoints.front()->Parent();
    path.Add<GenelPath>();
    auto& scatter = path.Add<PathCh>();
    scatter.points = patrol.waypoints;
    scatter.pointPrefab = Assets::Get<Template>("EarlyPathMarker");
    for (Object* point : scatter.points) {
        point->Add<PathPoint>().pointIndex = point->SiblingIndex();
    }

    Object& troop = NewObject("Troop", {0, 0, 11});
    troop.SetRotation(Quat::Euler(0, 180, 0));
    troop.layer = Layer::Hero;
    troop.Add<SphereCollider>(4).Touch(Layer::Enemy);
    AddAnimatedModel(troop, "bjorn");
    // Looks for its collider and its animator on this same object when it starts, so both must
    // have been added to it.
    troop.Add<Troops>();
    troop.Add<TroopsController>();
    troop.Add<TroopsFight>();
}

void AddTower(Bench& bench) {
    // `Created` fills each pool with copies of this template, so it has to be set by the time that
    // runs.
    NewObject("Arrows").Add<ObjectPool>().projectilePrefab = Assets::Get<Template>("EarlyArrow");
    NewObject("Bombs").Add<ObjectPoolBomb>().projectilePrefab = Assets::Get<Template>("EarlyBomb");

    auto& tower = AddModel(NewObject("Tower", {-16, 0, 0}), "watchtower").object.Add<TriProjectileTower>();
    tower.firePoint = tower.object.AddChild("FirePoint", {0, 4, 0});
    // Shots fly along the fire point's forward direction, here +x. An arrow that leaves x = -16 at
    // 18 units a second gets to about x = 2 before its second is over.
    tower.firePoint->SetRotation(Quat::LookAlong(Vec3::Right));

    bench.Section("Tower");
    // Each shot is activated before the next one asks the pool, so the three get different copies,
    // at 0, 5 and -5 degrees.
    bench.Offer("Fire Fan", tower, &TriProjectileTower::rotateProjectile)
        .Does(tower, &TriProjectileTower::rotateProjectile1)
        .Does(tower, &TriProjectileTower::rotateProjectile2);
    bench.Offer("Throw Bomb", tower, [&tower] {
        Object& bomb = ObjectPoolBomb::Instance()->GetObject();
        // A world pose is written as a local one, which agrees only while the pool's object, the
        // bomb's parent, stays unmoved and unturned at the origin.
        bomb.SetLocalPose(tower.firePoint->WorldPose());
        bomb.SetActive(true);
    });
}

void AddUltimate(Object& canvas) {
    Image& icon = AddIcon(canvas, "Ultimate", "spell_meteor", 160).At(Anchor::BottomLeft, {120, 80});
    icon.object.Add<HeroUlti>();
    // Takes its pointer events from the widget on its own object, so it belongs on the icon. The
    // shade over the icon doesn't block, which leaves the presses to the icon.
    auto& ultimate = icon.object.Add<HeroUltimateAbility>();
    ultimate.abilityImage = AddBox(icon, "Shade", {.top = Color::Black.WithAlpha(0.6f)}).Cover().Blocking(false);
    ultimate.cooldownText = AddLabel(icon, "UltimateCooldown", {}, TextStyle::Strong);
    ultimate.indicatorPrefab = Assets::Get<Template>("EarlyAim");
    ultimate.vfxPrefab = Assets::Get<Template>("EarthshakerBlast");
}

} // namespace

void BuildEarlyLevelSelect() {
    constexpr int Levels = 5;
    constexpr float PanReach = 12;
    const auto& map = Assets::Get<LevelMap>("level_1");
    BuildLandscape(SceneRoot(), map);
    auto& pan = AddMapCamera(map).object.Add<LevelSelectController>();
    // Only x matters here, as the controller leaves the other axes alone.
    pan.minPosition.x = -PanReach;
    pan.maxPosition.x = PanReach;

    // Nothing in the game writes these, and without them every level is locked.
    Services().Prefs().SetInt("Lv0", 1);
    // With these two, level 1 is open and shows two stars, and level 2 is open as well. Level 3
    // depends on "Lv2", which is not written here. The buttons read the values while they are
    // being built, so both must be stored before the loop.
    Services().Prefs().SetInt("Lv1", 2);
    Group& row = AddRow(NewCanvas("EarlyLevels"), "Levels").At(Anchor::BottomLeft, {120, 120});
    row.object.Add<DailyManager>();
    for (int level = 1; level <= Levels; ++level) {
        AddLevelButton(row, level);
    }

    Bench bench("Early level select", "Drag the land to pan.");
    AddPurses(bench);
    bench.Offer("Play", LevelSelectManager::LoadGameplayScene);
}

void BuildEarlyBattle() {
    BuildLawn(18);
    Bench bench("Early battle", "Drag the meteor onto the ground. Escape or the right button lets go.");
    AddPathAndTroop();
    AddTower(bench);
    AddUltimate(bench.canvas);
}

void RegisterEarlyTemplates(AssetTypes& types) {
    // The pool named here must be the one that hands the template out in `AddTower`, since a
    // returning shot is put below that pool's object.
    types.AddTemplate("EarlyArrow",
                      [](Object& root) { AddModel(root, "arrow"), root.Add<StraightShot<ObjectPool>>(); });
    types.AddTemplate("EarlyBomb",
                      [](Object& root) { AddModel(root, "bomb"), root.Add<StraightShot<ObjectPoolBomb>>(); });
    types.AddTemplate("EarlyPathMarker", [](Object& root) { AddModel(root, "road_stone"); });
    types.AddTemplate("EarlyAim", [](Object& root) { root.Add<GroundMark>(4, Color::Yellow); });
}

} // namespace orsk::dev
