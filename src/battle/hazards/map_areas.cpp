/*
 * Turns the spots of a level's map into objects in the scene. BuildMapAreas passes each spot whose
 * kind has an AreaDefinition to AddArea, which adds a collider, then the behaviour for the kind,
 * then the look. Active spots go under one "Areas" object; the others wait, switched off, under
 * the anchor that the layout gives for their kind. ActivateRandomChildren later draws from such an
 * anchor and lets ActivateAndDetach switch each drawn child on. The LevelModifier and its map must
 * exist before BuildMapAreas runs.
 */
#include "battle/hazards/map_areas.h"

#include "battle/hazards/area_selection.h"
#include "battle/hazards/enemy_areas.h"
#include "battle/hazards/hero_areas.h"
#include "battle/waves/level_modifier.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "engine/effects/ground_mark.h"
#include "engine/effects/particle_effect.h"
#include "engine/math/random.h"
#include "engine/models/model.h"
#include "engine/models/model_view.h"
#include "engine/physics/collider.h"
#include "widgets/kit.h"
#include "widgets/landscape/level_map.h"

namespace orsk {

namespace {

constexpr float AuthoredRadius = 3;

// T needs a damageAmount and a damageInterval, which lets TrapArea and DamageArea share this.
template <class T> void AddHeroDamage(Object& area, const AreaDefinition& data) {
    T& harm = area.Add<T>();
    harm.damageAmount = data.strength;
    harm.damageInterval = data.seconds;
}

// The kind decides what strength and seconds mean, and some kinds, such as SpeedArea, leave
// seconds unused. A kind without a case gets no behaviour, though AddArea still gives it a
// collider and a look.
void AddBehaviour(Object& area, SpotKind kind, const AreaDefinition& data) {
    switch (kind) {
    case SpotKind::EnemySlowArea:
        area.Add<EnemySlowArea>().slowMultiplier = data.strength;
        AddAreaIndicator(area);
        break;
    case SpotKind::EnemyDamageArea: {
        EnemyDamageArea& trap = area.Add<EnemyDamageArea>();
        trap.damageAmount = data.strength;
        trap.timeInterval = data.seconds;
        break;
    }
    case SpotKind::EnemyHealArea: {
        EnemyHealArea& spring = area.Add<EnemyHealArea>();
        spring.healAmount = data.strength;
        spring.healInterval = data.seconds;
        break;
    }
    case SpotKind::EnemySpeedArea: {
        EnemySpeedArea& gust = area.Add<EnemySpeedArea>();
        // The definition holds the whole factor, while this field takes only the part above 1: a
        // strength of 1.5 becomes 0.5.
        gust.speedRatio = data.strength - 1;
        gust.duration = data.seconds;
        break;
    }
    case SpotKind::EnemyHitObject:
        area.Add<EnemyHitObject>().DamageAmount = data.strength;
        area.Add<Barrel>();
        break;
    case SpotKind::HealArea: {
        HealArea& spring = area.Add<HealArea>();
        spring.healAmount = data.strength;
        spring.healInterval = data.seconds;
        break;
    }
    case SpotKind::TrapArea: AddHeroDamage<TrapArea>(area, data); break;
    case SpotKind::DamageArea:
    case SpotKind::HeroDamageTower: AddHeroDamage<DamageArea>(area, data); break;
    case SpotKind::SpeedArea: area.Add<SpeedArea>().speedMultiplier = data.strength; break;
    case SpotKind::CritChanceArea: area.Add<CritChanceArea>().critChanceMultiplier = data.strength; break;
    case SpotKind::AttackCooldownArea: area.Add<AttackCooldownArea>().attackCooldownMultiplier = data.strength; break;
    default: break;
    }
}

void AddLook(Object& area, const MapSpot& spot, const AreaDefinition& data) {
    // The radius is worked out just as for the collider in AddArea, so that the mark shows the
    // ground on which the area acts. Change both together.
    GroundMark& mark = area.AddChild("Mark").Add<GroundMark>(data.reach.value_or(spot.radius), data.color);
    mark.stamp = data.stamp;
    mark.fill = spot.Stands() ? 0.15f : 0.45f;
    mark.dashes = spot.Stands() ? 20 : 0;
    mark.spin = 8;

    // A spot of radius 4.5 gets 4.5 / 3 = 1.5, and one that stands keeps 1. A reach in the
    // definition changes the mark and the collider, but not this scale.
    const float scale = spot.Stands() ? 1 : spot.radius / AuthoredRadius;
    if (data.model) {
        Object& props = area.AddChild("Model");
        props.SetLocalScale(scale);
        props.Rotate({0, 180, 0});
        AddModel(props, *data.model);
    }
    if (data.effect) {
        AttachEffect(area, data.effect->AssetName(), {}, scale);
    }
    AddIcon(AddPinnedCanvas(area, "Badge", Vec3::Up * data.badgeHeight), "Icon", data.badge, 50);
}

} // namespace

void AreaDefinition::Fields(Archive& a) {
    a.Require("strength", strength)("seconds", seconds)("reach", reach).Require("color", color)("stamp", stamp);
    a.Require("badge", badge)("badgeHeight", badgeHeight)("model", model)("effect", effect);
}

void AreaDefinition::Check(Problems& problems) const {
    // AddArea looks a definition up by the name of the spot's kind, so one with another name would
    // not be found.
    problems.Require(ParseEnum<SpotKind>(AssetName()).has_value(), "it must be named after a kind of spot");
    problems.Require(strength > 0 && seconds > 0, "strength and seconds must be above 0");
}

Object& AddArea(Object& parent, const MapSpot& spot) {
    const Wiring wiring;
    const AreaDefinition& data = Assets::Get<AreaDefinition>(EnumName(spot.kind));
    // The number counts the parent's children of every kind: the first heal area after two traps
    // gets 3, not 1.
    Object& area = parent.AddChild(Format("{0} {1}", spot.kind, parent.ChildCount() + 1), spot.position);
    area.SetActive(spot.active);
    area.layer = Layer::Area;
    area.Add<SphereCollider>(data.reach.value_or(spot.radius));
    AddBehaviour(area, spot.kind, data);
    AddLook(area, spot, data);
    return area;
}

void BuildMapAreas() {
    const LevelModifier& layout = *LevelModifier::Instance();
    Object& working = NewObject("Areas");
    for (const MapSpot& spot : layout.map->spots) {
        // Totems and turrets have no definition here: they are built with the enemies and the towers.
        if (Assets::Find<AreaDefinition>(EnumName(spot.kind))) {
            AddArea(spot.active ? working : layout.AnchorFor(spot.kind), spot);
        }
    }
}

void ActivateAndDetach(Object& waiting) {
    waiting.SetActive(true);
    waiting.SetParent(nullptr);
    SpawnEffect("Summon", waiting.Position(), 1.4f);
}

void ActivateRandomChildren(Object& anchor, int count) {
    // The number of children is read again each time, because ActivateAndDetach takes the drawn
    // one away. With 2 children and a count of 5 the loop ends after 2, and no child is drawn
    // twice.
    for (; count > 0 && anchor.ChildCount() > 0; --count) {
        ActivateAndDetach(anchor.Child(Random().Range(0, anchor.ChildCount())));
    }
}

} // namespace orsk
