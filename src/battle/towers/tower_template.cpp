/*
 * Assembles a tower from its authored template: body and stats first, then the components around
 * them, the turret and its levels, an optional ability, and at the end whatever `Arm` adds. The
 * order matters, because later steps use references that earlier ones leave on the tower; the
 * ability, for one, takes over its targeting. Upgrades and buffs reach the model and the rings
 * through events that are hooked up here.
 */
#include "battle/towers/tower_template.h"

#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_ability.h"
#include "battle/towers/tower_attack.h"
#include "battle/towers/tower_buffs.h"
#include "battle/towers/tower_panel.h"
#include "battle/towers/turret.h"
#include "core/definitions/tower_definition.h"
#include "engine/audio/sound_data.h"
#include "engine/data/archive.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/particle_effect.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"

namespace orsk {
namespace {

constexpr float ModelScale = 1.1f;
constexpr Vec3 BodySize{4.4f, 6, 4.4f};
constexpr float AbilityRingRadius = 3.2f;
constexpr Color AbilityRingColor = Color::Hex(0xFFD860);

ParticleEffect& AttachIdleEffect(Object& parent, const Effect& effect) {
    ParticleEffect& attached = AttachEffect(parent, effect.AssetName());
    // Otherwise the effect would go off as soon as the tower appears, and not when it is called
    // for.
    attached.playOnEnable = false;
    return attached;
}

GroundMark& AddHiddenRing(Object& parent, std::string name, float radius, Color color) {
    Object& ring = parent.AddChild(std::move(name));
    ring.SetActive(false);
    return ring.Add<GroundMark>(radius, color);
}

// For any component with a `tower` reference, which is set here before the component is handed
// out.
template <class Companion> Companion& AddCompanion(Tower& tower) {
    Companion& companion = tower.object.Add<Companion>();
    companion.tower = tower;
    return companion;
}

} // namespace

Turret& TurretLook::Build(Object& root, const Model& model) const {
    Object& shown = root.AddChild("Model");
    // Its front is towards the camera.
    shown.SetLocalRotation(Quat::Euler(0, 180, 0));
    shown.SetLocalScale(ModelScale);
    Turret& turret = root.Add<Turret>();
    turret.view = AddModel(shown, model);
    turret.view->Joint("turret").SetLocalRotation(Quat::Euler(0, 35, 0));
    // Flash and shots need the spot on the model itself; an effect attached to the joint moves
    // along with it.
    turret.muzzle = turret.view->Joint("muzzle");
    turret.muzzleFlash = muzzleFlash ? &AttachIdleEffect(*turret.muzzle, *muzzleFlash) : nullptr;
    turret.fireSound = Sound(fireSound.Get());
    turret.rotationSpeed = rotationSpeed;
    return turret;
}

void TurretLook::Fields(Archive& a) {
    a("rotationSpeed", rotationSpeed)("muzzleFlash", muzzleFlash)("fireSound", fireSound);
}

void TowerAbilitySettings::Fields(Archive& a) {
    a("towerAbilitySO", towerAbilitySO)("Cooldown", Cooldown)("ReadyDelay", ReadyDelay);
    a("HasAbilityExecutedInRandom", HasAbilityExecutedInRandom);
}

void TowerTemplate::Build(Object& root) const {
    root.layer = Layer::Tower;
    // The box is placed by its centre, so half the height, 3, puts its bottom on the ground.
    root.Add<BoxCollider>(BodySize, Vec3::Up * (BodySize.y / 2));

    Tower& tower = root.Add<Tower>();
    tower.towerID = definition->towerID;
    tower.definition = definition;
    // A copy of the definition's stats, since this tower's own will change. The mask is set after
    // it, or the copy would overwrite it.
    tower.Stats = definition->baseStats;
    tower.Stats.EnemyMask = definition->GetEnemyMask();
    tower.destroyVFXPrefab = TowerRoster::Get().destroyEffect;

    AddCompanions(tower);
    // The first model is the tower as built. `Check` asks for one model more than there are
    // levels, so a template that passes it has at least this one.
    AddLevels(tower, turret.Build(root, *models.front()));
    AddAbility(tower);
    Arm(root);
}

void TowerTemplate::AddCompanions(Tower& tower) const {
    Object& root = tower.object;
    tower.AttackController = AddAttackLoop(root, tower.Stats);
    tower.Targeting = tower.AttackController->Targeting;
    tower.Cooldown = tower.AttackController->Cooldown;
    tower.combatStats = root.Add<TowerCombatStats>();
    tower.BuffHandler = AddCompanion<TowerBuffHandler>(tower);
    tower.StatModifier = AddCompanion<TowerStatModifier>(tower);
    tower.StunModifier = AddCompanion<TowerStunModifier>(tower);
    tower.StunModifier->stunEffectPrefab = TowerRoster::Get().stunEffect;
    tower.towerStatusEffectController = root.Add<TowerStatusEffectController>(statusEffects);
    // A buff may have made a chance certain, which calls for another ring.
    tower.OnBuffReceived.Add(root.Add<TowerStatusEffectVisualizer>(), &TowerStatusEffectVisualizer::UpdateVisuals);
    tower.rangeVisualizer = AddCompanion<TowerRangeVisualizer>(tower);
    // The radius of 0 is only a start: the visualizer writes its own into the ring every frame.
    tower.rangeVisualizer->rangeModel = AddHiddenRing(root, "RangeRing", 0, rangeColor);
}

void TowerTemplate::AddLevels(Tower& tower, const Turret& top) const {
    auto& levels = AddCompanion<TowerUpgradeSystem>(tower);
    tower.TowerUpgrade = levels;
    levels.UpgradeLevels = upgradeLevels;
    levels.UpgradeTower_VFX = AttachIdleEffect(tower.object, *TowerRoster::Get().upgradeEffect);
    levels.towerModels = {top.view->object};
    levels.CacheRenderers();
    // The handler keeps a pointer to this template, which must therefore outlive the towers built
    // from it.
    levels.OnUpgrade.Add(*top.view, [this, view = top.view](int index) {
        // Model 0 is the unupgraded one, so the first upgrade, index 0, shows model 1. The last
        // model serves for any index beyond it: with 3 models, index 1 and index 5 both show model
        // 2.
        view->SetModel(*models[Min(index + 1, Count(models) - 1)]);
        view->Flash(Color::White, 0.4f);
        // Brings a punch that is still running to its end first. A new one started from a
        // half-stretched model could leave it out of shape after quick upgrades.
        Tween::CompleteAll(view->object);
        Tween::PunchScale(view->object, {-0.12f, 0.3f, -0.12f}, 0.5f, 6);
    });
}

void TowerTemplate::AddAbility(const Tower& tower) const {
    // An ability is optional; without one the tower gets neither the component nor its ring.
    if (!ability.towerAbilitySO) {
        return;
    }
    auto& component = tower.object.Add<TowerAbilityComponent>();
    component.towerAbilitySO = ability.towerAbilitySO;
    component.Cooldown = ability.Cooldown;
    component.ReadyDelay = ability.ReadyDelay;
    component.HasAbilityExecutedInRandom = ability.HasAbilityExecutedInRandom;
    component.towerTargetingComponent = tower.Targeting;
    component.abilityCooldown = AddHiddenRing(tower.object, "AbilityRing", AbilityRingRadius, AbilityRingColor);
    component.abilityCooldown->fill = 0;
}

void TowerTemplate::Fields(Archive& a) {
    // A template cannot do without these three; the settings below them may be left out and then
    // keep their defaults.
    a.Require("definition", definition).Require("models", models).Require("upgradeLevels", upgradeLevels);
    a("turret", turret)("statusEffects", statusEffects)("ability", ability)("rangeColor", rangeColor);
}

void TowerTemplate::Check(Problems& problems) const {
    // Three upgrade levels need four models, which keeps each level's look distinct from the one
    // before and gives `Build` its first model even with no levels at all.
    problems.Require(Count(models) == Count(upgradeLevels) + 1,
                     "needs a model as built and one for each upgrade level");
}

} // namespace orsk
