/*
 * Builds heroes and their interface from data. HeroUnitTemplate assembles a unit from a model, a
 * fighter or shooter component and the parts that serve it, while HeroHudTemplate lays out the
 * widgets that BaseHeroUI later drives. A HeroInnitSO names one of each, and CheckHeroes goes
 * through those definitions for combinations that would not work in play. RegisterHeroUnitAssets
 * makes both templates and that rule known to the asset system.
 */
#include "battle/heroes/hero_templates.h"

#include "battle/abilities/ability_button.h"
#include "battle/abilities/fields.h"
#include "battle/enemies/damagable_sensor.h"
#include "battle/heroes/hero_ability.h"
#include "battle/heroes/hero_effects.h"
#include "battle/heroes/hero_input.h"
#include "battle/heroes/hero_kinds.h"
#include "battle/heroes/hero_ui.h"
#include "battle/heroes/hero_upgrades.h"
#include "battle/hud/hero_hud_references.h"
#include "battle/perks/perk.h"
#include "battle/perks/perks.h"
#include "battle/perks/proximity_sensors.h"
#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_definition.h"
#include "engine/audio/sound_data.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/lines.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/navigation/walker.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

#include <algorithm>

namespace orsk {
namespace {

/// A hero's unit. It shoots if it has a projectile, and strikes otherwise.
class HeroUnitTemplate final : public Template {
public:
    Ref<const Model> model;
    float scale = 1;
    /// Of the ring at its feet and the trail of its weapon.
    Color color;
    // Read only for a fighter. CheckHeroes wants it to be no smaller than the hero's
    // AttackDistance.
    float hitCollisionRadius = 0;
    // Decides the kind of hero: if it is set, Build adds a RangedHero, and if it is empty, a
    // MeleeHero.
    Ref<const Template> projectilePrefab;
    Ref<const SoundData> attackSound;
    /// The flash of a shot, or the sweep of a blow.
    Ref<const Template> attackEffect;
    Ref<const Template> AbilityVFX;
    Ref<const Template> footstepVFX;
    Ref<const Template> selectionVFXPrefab;
    // Dropped by the ElectricTrailSpawner, at the same trailInterval as the fire trail.
    Ref<const Template> electricFieldZonePrefab;
    Ref<const Template> fireTrailPrefab;
    /// The seconds between the fields of a trail.
    float trailInterval = 10;
    /// How close a tower or another hero has to be for its perks.
    float proximityRadius = 7;

    // The order follows the references between the parts. The hero comes first because the others
    // take it, BaseHeroUI precedes the input and the ability that take it, and the ability
    // precedes the animation listener.
    void Build(Object& root) const override {
        root.layer = Layer::Hero;
        // The centre is as high as the radius, so the sphere rests on the ground at the unit's
        // feet.
        root.Add<SphereCollider>(1.6f, Vec3{0, 1.6f, 0});
        ModelView& view = AddAnimatedModel(root.AddChild("Model"), *model);
        // Only the model is scaled. The collider and the ring belong to the root and keep their
        // size for every hero.
        view.object.SetLocalScale(scale);
        root.AddChild("Ring").Add<GroundMark>(2, color).rim = 0.22f;

        BaseHero& hero = projectilePrefab ? AddShooter(root, view) : AddFighter(root);
        hero.animator = view.animator;
        hero.navMeshAgent = root.Add<Walker>();
        hero.damagableSensor = AddDamagableSensor(root, 2, Layer::Enemy);

        auto& ui = root.Add<BaseHeroUI>(hero);
        hero.heroInput = root.Add<HeroInput>(hero, ui);
        hero.heroInput->selectionVFXPrefab = selectionVFXPrefab;
        auto& ability = root.Add<HeroActiveAbilityComponent>(hero, ui);
        view.object.Add<HeroAnimationListener>(*view.animator, hero, ability).AbilityVFX = AbilityVFX;
        // The effects depend on isRangedHero, which AddShooter has set by now.
        AddEffects(hero, view);
        root.Add<GameplayUpgradeComponent>(hero);
        AddPerkParts(hero);
    }

    void Fields(Archive& a) override {
        // The fields read through Require are ones that are later dereferenced without a test,
        // such as the model and the two field prefabs. The projectile is not among them, because
        // its absence is what makes a fighter.
        a.Require("model", model)("scale", scale)("color", color);
        a("hitCollisionRadius", hitCollisionRadius)("projectilePrefab", projectilePrefab);
        a("attackSound", attackSound)("attackEffect", attackEffect)("AbilityVFX", AbilityVFX);
        a.Require("footstepVFX", footstepVFX).Require("selectionVFXPrefab", selectionVFXPrefab);
        a.Require("electricFieldZonePrefab", electricFieldZonePrefab).Require("fireTrailPrefab", fireTrailPrefab);
        a("trailInterval", trailInterval)("proximityRadius", proximityRadius);
    }

    void Check(Problems& problems) const override {
        // Blows and casts hang on events in the animation clips. Without them the hero would go
        // through the motions to no effect.
        problems.Require(model->HasClipEvent("attack", "ActivateWeapon"), "its attack clip never lands a blow");
        problems.Require(model->HasClipEvent("ability", "ExecuteActiveAbility"), "its ability clip never casts");
    }

private:
    BaseHero& AddFighter(Object& root) const {
        auto& hero = root.Add<MeleeHero>();
        hero.hitCollisionRadius = hitCollisionRadius;
        hero.targetLayer = Layer::Enemy;
        return hero;
    }

    BaseHero& AddShooter(Object& root, const ModelView& view) const {
        // The muzzles hang from the unscaled root, so the model's height has to be scaled here. A
        // top at 2 with a scale of 1.5 puts the hands at 2 * 1.5 * 0.5 = 1.5.
        const Vec3 hands{0, view.GetModel().GetBounds().max.y * scale * 0.5f, 1.2f};
        auto& hero = root.Add<RangedHero>();
        hero.isRangedHero = true;
        hero.projectilePrefab = projectilePrefab;
        // RangedHero fires from this muzzle first, because its leftAttack starts false.
        hero.projectileSpawnTransform = root.AddChild("RightMuzzle", hands + Vec3::Right * 0.4f);
        hero.projectileSpawnTransform2 = root.AddChild("LeftMuzzle", hands - Vec3::Right * 0.4f);
        return hero;
    }

    void AddEffects(BaseHero& hero, ModelView& view) const {
        auto& effects = hero.object.Add<HeroVFXController>(hero, view);
        effects.footstepVFX = footstepVFX;
        effects.attackSound = attackSound;
        // One attackEffect field serves both kinds: a shooter shows it at the muzzle and needs no
        // trail, so it leaves here.
        if (hero.isRangedHero) {
            effects.muzzleFlashPrefab = attackEffect;
            return;
        }
        effects.meleeHitEffect = attackEffect;
        effects.swingTrail = hero.object.AddChild("SwingTrail").Add<MotionTrail>(color, 1.1f, 0.18f).object;
        effects.swingTrail->SetActive(false);
    }

    /// What perks look for on a hero.
    void AddPerkParts(BaseHero& hero) const {
        Object& root = hero.object;
        root.Add<ComboSystem>(hero);
        root.Add<ElectricTrailSpawner>(*electricFieldZonePrefab, trailInterval);
        root.Add<FireTrailSpawner>(*fireTrailPrefab, trailInterval);
        // The bootstrapper takes this component by reference, so it has to exist first.
        hero.abilityComponent = root.Add<AbilityComponent>(hero);
        root.Add<HeroPassiveBootstrapper>(*hero.abilityComponent);
        AddProximitySensors(root, proximityRadius);
    }
};

/// A hero's corner of the interface: its portrait over its health, and its ability beside them.
class HeroHudTemplate final : public Template {
public:
    Ref<const Sprite> portrait;
    Ref<const Sprite> abilityIcon;
    Color color;

    void Build(Object& root) const override {
        root.name = "HeroHud";
        root.Add<Group>().Row(Theme::Get().gap).Align(Anchor::Bottom);
        // The holder is how the spawner and BaseHeroUI reach the widgets. BaseHeroUI uses all four
        // without a test, so each must be filled in before Build returns.
        auto& widgets = root.Add<HeroGameplayUIReferenceHolder>();

        Group& column = AddColumn(root, "Hero").Gap(6);
        Button& frame = AddPortraitFrame(column);
        widgets.heroPortreButton = frame;
        widgets.portrait = AddImage(frame, "Face", portrait).Cover(8);
        widgets.heroHPBar = AddProgressBar(column, "HeroHealth").Height(34);

        widgets.ability1Button = AddAbilityButton(root, "HeroAbility");
        widgets.ability1Button->icon.SetSprite(abilityIcon);
    }

    void Fields(Archive& a) override {
        a.Require("portrait", portrait).Require("abilityIcon", abilityIcon)("color", color);
    }

private:
    Button& AddPortraitFrame(Object& parent) const {
        const Theme& theme = Theme::Get();
        Button& frame = AddTapArea(parent, "HeroPortrait").Sized(168);
        frame.clickSound = theme.clickSound;
        // The fill is shaded from the hero's own colour, while the border and shadow come from the
        // theme and so match across heroes.
        frame.paint = {.top = InShade(color, 0.25f),
                       .bottom = InShade(color, 0.75f),
                       .radius = theme.radius * 1.2f,
                       .borderWidth = 8,
                       .borderColor = Lit(theme.trim, 0.3f),
                       .borderBottom = InShade(theme.trim, 0.25f),
                       .shadowColor = theme.outline,
                       .shadowBlur = 10,
                       .shadowOffset = {0, -4}};
        return frame;
    }
};

// An empty entry and one that is not a Perk both fail, because the cast gives null for each. A
// perk for ranged heroes passes only for a hero that shoots, and one that serves neither group
// fails.
bool IsWorthAwakening(const PassiveAbilitySO* listed, bool isRanged) {
    const auto* perk = dynamic_cast<const Perk*>(listed);
    return perk && (perk->Serves() == PerkServes::AnyHero || (perk->Serves() == PerkServes::RangedHeroes && isRanged));
}

void CheckHeroes(Problems& problems) {
    for (const HeroInnitSO& hero : Assets::All<HeroInnitSO>()) {
        // The cast gives null for a missing prefab as well as for one of another type. The checks
        // below pass over a null unit, so that mistake is reported once and not again as a short
        // blow or a useless perk.
        const auto* unit = dynamic_cast<const HeroUnitTemplate*>(hero.HeroPrefab.Get());
        const bool hasHud = dynamic_cast<const HeroHudTemplate*>(hero.HeroUIPrefab.Get());
        problems.Require(unit && hasHud && hero.HeroActiveAbilityData.heroAbilitySO,
                         "{0} needs a unit, an interface and an ability", hero.HeroID);
        // A fighter with a radius of 3 and an AttackDistance of 4 is reported. A shooter passes
        // whatever its radius.
        problems.Require(!unit || unit->projectilePrefab ||
                             unit->hitCollisionRadius >= hero.heroVitalDataSO->AttackDistance,
                         "the blow of {0} falls short of its attack distance", hero.HeroID);
        const auto& perks = hero.passiveAbilities;
        for (int i = 0; unit && i < Count(perks); ++i) {
            // Perks are numbered from 1 in the reports, hence i + 1.
            problems.Require(IsWorthAwakening(perks[i], unit->projectilePrefab), "perk {0} does nothing for {1}", i + 1,
                             hero.HeroID);
            // Only the entries before i are searched, and finding none returns the position i
            // itself. In the list A, B, A the third entry finds the first, so perk 3 is reported
            // and perk 1 is not.
            problems.Require(std::find(perks.begin(), perks.begin() + i, perks[i]) == perks.begin() + i,
                             "perk {0} of {1} is listed twice", i + 1, hero.HeroID);
        }
    }
}

} // namespace

void RegisterHeroUnitAssets(AssetTypes& types) {
    types.Add<HeroUnitTemplate, HeroHudTemplate>();
    // The rule looks at definitions rather than at one template, because it compares a unit with
    // the hero that uses it.
    types.AddRule("hero units", CheckHeroes);
}

} // namespace orsk
