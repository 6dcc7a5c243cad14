/*
 * Works out one particle from its emitter, pose, age and seed, and adds it to the draw list. The
 * constructor rolls life, size and spin and lets Move find place and velocity; Draw then picks a
 * stamp, a bolt or a solid by the emitter's form. All rolls come from one stream in a fixed order,
 * so the same seed gives the same particle in the next frame, and a roll added or moved changes
 * those after it. The emitter and the pose are held by reference and must outlive the particle.
 */
#include "engine/effects/particle.h"

#include "engine/effects/ribbon.h"

namespace orsk {
namespace {

using Form = Emitter::Form;

/// A ball of diameter 1, with `bands` rows of faces between its poles.
SharedMesh MakeBall(int bands, int sides) {
    const auto point = [&](int band, int side) {
        // Each band is turned back by half a side from the one above, which staggers the corners.
        // At a pole all sides fall on one point, so one of the two triangles there has no area.
        const float turn = 360 * (float(side) - float(band) / 2) / float(sides);
        return Quat::Euler(180.f * float(band) / float(bands), turn, 0) * Vec3::Up / 2;
    };
    Mesh mesh;
    for (int band = 0; band < bands; ++band) {
        for (int side = 0; side < sides; ++side) {
            mesh.AddTriangle(point(band, side), point(band + 1, side), point(band + 1, side + 1), {});
            mesh.AddTriangle(point(band, side), point(band + 1, side + 1), point(band, side + 1), {});
        }
    }
    return Share(std::move(mesh));
}

const SharedMesh& SolidOf(Form form, int quality) {
    // The meshes are built on the first call and shared by every later one.
    static const SharedMesh gem = MakeBall(2, 4);
    static const SharedMesh pebble = MakeBall(3, 5);
    static const SharedMesh ball = MakeBall(4, 7);
    return form != Form::Cloud ? gem : quality == 0 ? pebble : ball;
}

/// A direction within `degrees` of `axis`.
Vec3 Stray(Vec3 axis, float degrees, RandomStream& random) {
    // An even roll of the cosine spreads directions evenly over the cap, where an even roll of the
    // angle would crowd them at the axis. The axis must have length 1.
    const float along = random.Range(std::cos(Radians(degrees)), 1.f);
    const float aside = std::sqrt(Max(0.f, 1 - along * along));
    const float turn = random.Range(0.f, 2 * Pi);
    // Up is no use as a helper when the axis is nearly vertical, because their cross product would
    // vanish.
    const Vec3 u = Cross(axis, std::abs(axis.y) > 0.9f ? Vec3::Right : Vec3::Up).Normalized();
    return axis * along + (u * std::cos(turn) + Cross(axis, u) * std::sin(turn)) * aside;
}

} // namespace

Particle::Particle(const Emitter& source, const Pose& placed, int index, float seconds, std::uint64_t seed)
    : emitter(source), frame(placed), random(seed), age(seconds) {
    const float life = Roll(emitter.life);
    // A steady particle starts over: age 2.5 with life 1 gives 0.5. Any other passes 1 and is
    // over, so the rest is not worked out.
    progress = emitter.steady ? Repeat(age / life, 1) : age / life;
    if (progress < 1) {
        width = Roll(emitter.size) * SampleRamp(emitter.growth, progress) * std::abs(frame.scale.x);
        const float spin = Roll(emitter.spin);
        angle = spin == 0 ? 0 : random.Range(0.f, 360.f) + spin * age;
        Move(index);
    }
}

void Particle::Move(int index) {
    // What starts on a circle is evenly spaced around it; a stream goes round by the golden angle, so shows no order.
    const bool circle = emitter.origin == Emitter::Origin::Circle;
    const float step = emitter.stream ? 137.5f : 360.f / float(emitter.count);
    const float bearing = circle ? step * float(index) : random.Range(0.f, 360.f);
    const Vec3 away{std::sin(Radians(bearing)), 0, std::cos(Radians(bearing))};
    // The square root spreads starts evenly over the disc: a roll of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const Vec3 start = emitter.origin == Emitter::Origin::Ball ? random.InsideUnitSphere()
                                                               : away * (circle ? 1 : std::sqrt(random.Value()));

    const Vec3 aim = Stray(emitter.direction.Normalized(), emitter.spread, random);
    const float speed = Roll(emitter.speed);
    const Vec3 launch = aim * speed + away * Roll(emitter.outward);
    const float slowed = std::exp(-emitter.drag * age);
    // The distance covered per unit of launch speed under drag, which levels off at 1 / drag: drag
    // 2 at age 1 gives about 0.43. Without drag it is simply the age, which also avoids dividing
    // by 0.
    const float travel = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
    const Quat orbit = Quat::AngleAxis(emitter.orbit * age, Vec3::Up);
    const Vec3 fall = Vec3::Down * (emitter.gravity * age * std::abs(frame.scale.x));

    // The fall is the speed gained, so half the age times it is the distance fallen. It is added
    // after the frame is applied, so that a rotated effect still drops its particles straight
    // down.
    position = frame.Apply(emitter.offset + orbit * (start * emitter.radius + launch * travel)) + fall * (age / 2);
    // The floor is height 0, or the effect's own height if that is lower. With gravity a particle
    // rests a third of its width above it, 0.2 for a width of 0.6.
    position.y = Max(position.y, Min(frame.position.y, 0) + (emitter.gravity > 0 ? width / 3 : 0));
    velocity = frame.rotation * (orbit * launch * frame.scale) * slowed + fall;
    heading = frame.rotation * (emitter.form == Form::Shard ? aim + start * 0.5f : aim).Normalized();
}

void Particle::Draw(WorldList& list, const std::optional<Recoloring>& recoloring, int sortOrder) {
    if (progress >= 1 || width <= 0 || presence <= 0) {
        return;
    }
    Color color = SampleRamp(emitter.colors, progress);
    color = recoloring ? (*recoloring)(color) : color;
    const Ink ink{color.WithAlpha(color.a * presence), emitter.glow};
    if (emitter.form == Form::Chunk || emitter.form == Form::Cloud || emitter.form == Form::Shard) {
        // Solids get the colour without presence, as they are drawn opaque and shrink instead of
        // turning transparent.
        DrawSolid(list, color);
    } else if (emitter.form == Form::Bolt) {
        DrawBolt(list, ink, sortOrder);
    } else {
        DrawStamp(list, ink, sortOrder);
    }
}

void Particle::DrawStamp(WorldList& list, Ink ink, int sortOrder) const {
    const Vec3 toViewer = list.view.rotation * -Vec3::Forward;
    const float half = width / 2;
    if (emitter.form == Form::Ground) {
        const Quat turn = Quat::AngleAxis(angle, Vec3::Up);
        list.AddStamp(emitter.stamp, position.WithY(WorldList::GroundLift), turn * Vec3::Right * half,
                      turn * Vec3::Forward * half, ink, WorldList::GroundOrder + sortOrder);
        return;
    }

    Vec3 up = list.view.rotation * Vec3{std::sin(Radians(angle)), std::cos(Radians(angle)), 0};
    // Only the motion across the screen can aim a streak. One that flies almost straight at the
    // viewer keeps the upright from its angle, as there is too little left to normalize.
    if (const Vec3 seen = velocity - toViewer * Dot(velocity, toViewer);
        emitter.form == Form::Streak && seen.SqrLength() > 1e-4f) {
        up = seen.Normalized();
    }
    const Vec3 reach = up * (half * emitter.stretch);
    // The view has no perspective, so coming nearer moves nothing on screen, and keeps the ground from slicing it.
    const Vec3 center = position + toViewer * half + (emitter.form == Form::Column ? reach * 0.85f : Vec3{});
    list.AddStamp(emitter.stamp, center, Cross(toViewer, up) * half, reach, ink, sortOrder);
}

void Particle::DrawBolt(WorldList& list, Ink ink, int sortOrder) {
    // The length comes from the largest size and not from the rolled width, so growth thins a bolt
    // without shortening it.
    const float length = emitter.size.most * emitter.stretch * std::abs(frame.scale.x);
    const std::array ends{position, position + heading * length};
    // The rolled bits are the same each frame, and the age adds 1 to the seed 18 times a second,
    // so the bolt takes a new shape at that rate.
    DrawLightning(list, ends, {.width = width, .glow = ink.glow, .sortOrder = sortOrder}, {ink.color},
                  Min(length / 8, width * 0.7f), random.Bits() + static_cast<std::uint64_t>(age * 18));
}

void Particle::DrawSolid(WorldList& list, Color color) {
    const bool shard = emitter.form == Form::Shard;
    const Quat turn = shard ? Quat::FromTo(Vec3::Up, heading) : Quat::AngleAxis(angle + 40, random.OnUnitSphere());
    // Neighbours of one shade would merge into a lump.
    color.g *= random.Range(1 - emitter.glow * 0.22f, 1.f);
    // What glows is its own light, and takes less of the sun's.
    const Material material{.tint = color.Shaded(1 - emitter.glow).WithAlpha(1),
                            .emission = color.WithAlpha(emitter.glow),
                            .castsShadow = false};
    // The stretch runs along the mesh's own y axis, which for a shard has been turned onto its
    // heading.
    list.AddMesh(SolidOf(emitter.form, list.quality),
                 {position, turn, Vec3{1, emitter.stretch, 1} * (width * presence)}, material);
}

} // namespace orsk
