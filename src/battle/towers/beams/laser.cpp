/*
 * Draws a laser as a set of lines that share one path and differ in width and colour. Requests
 * such as `ShootLaser` only set times and the phase; `LateUpdate` acts on them, places the beam
 * and steps the widths. Placing fills `segments`, one per stretch, and `Show` copies them to the
 * lines and the ornaments. The phase runs from Off through Growing and Settling to Steady, and
 * through Shrinking back to Off.
 */
#include "battle/towers/beams/laser.h"

#include "engine/effects/lines.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace orsk {
namespace {

constexpr double WidthStep = 0.025;
constexpr double ShotDelay = 0.02;
// With this much length or less to spare, no further reflection is cast.
constexpr float ShortestReflection = 0.1f;

float ToHundredths(float value) { return float(RoundToInt(value * 100)) / 100; }

Vec3 Mirrored(Vec3 direction, Vec3 normal) { return direction - normal * (2 * Dot(direction, normal)); }

} // namespace

LaserScript& AddLaser(const LaserTemplate& recipe, Object& firePoint) {
    LaserScript& laser = *Instantiate(recipe, &firePoint).Get<LaserScript>();
    laser.firePoint = firePoint;
    return laser;
}

// Keeps a reference to the recipe, which therefore has to outlive the laser. `lineRenderers` is
// built in the order of `data.lines`, and `StepWidths` relies on equal indexes.
LaserScript::LaserScript(const LaserTemplate& recipe) : data(recipe), ornaments(object, recipe) {
    for (const LaserTemplate::Line& authored : data.lines) {
        Polyline& line = object.AddChild("Line").Add<Polyline>();
        line.colors = authored.colors;
        if (const auto recolor = data.Recolor()) {
            std::ranges::transform(line.colors, line.colors.begin(), *recolor);
        }
        line.jag = authored.jag;
        line.style.width = 0;
        line.style.glow = authored.glow;
        // Each line sorts one above the line before it: from 5 they get 5, 6, 7.
        line.style.sortOrder = data.layerOrderTo + Count(lineRenderers);
        line.SetEnabled(false);
        lineRenderers.emplace_back(line);
    }
}

// Every line holds the same points, so the first speaks for all; the template needs at least one
// line.
const std::vector<Vec3>& LaserScript::Points() const { return lineRenderers.front()->points; }

void LaserScript::EnableLaser() {
    // `LateUpdate` calls this in every frame of a shot. Without the test, the flare would start
    // over each time.
    if (phase == Phase::Off || phase == Phase::Shrinking) {
        GrowLaserCaller();
    }
}

void LaserScript::GrowLaserCaller() {
    object.SetActive(true);
    SetPhase(Phase::Growing);
}

// The off time is never reached, so the phase stays Shrinking at zero width.
void LaserScript::ShrinkLaserCaller() { DisableLaserCaller(Infinity); }

void LaserScript::Resize(float factor) {
    scale = ToHundredths(scale * factor);
    ornaments.Resize(factor);
    for (Polyline* line : lineRenderers) {
        line->style.width *= factor;
    }
}

void LaserScript::RemoveLastPositionLRs() {
    // The stretch from the fire point is never removed.
    if (Count(segments) > 1) {
        segments.pop_back();
        Show();
    }
}

void LaserScript::ShootLaser(float duration) {
    const double start = Time::PreciseNow() + ShotDelay;
    // The start of a running shot is kept and its end can only move later. A shot of 1 second at
    // 10.0 spans 10.02 to 11.02; another at 10.5 extends it to 11.52, while a shorter one changes
    // nothing.
    shot = shot ? TimedShot{shot->start, Max(shot->end, start + duration)} : TimedShot{start, start + duration};
}

void LaserScript::ShootLaserAtFixedPoint(Vec3 targetPosition, float duration) {
    fixedUntil = Time::PreciseNow() + duration;
    const Vec3 from = firePoint->Position();
    // No ray is cast here, so the direction back to the fire point stands in as the surface
    // normal. The ornaments need one to light the end effect.
    segments.assign(1, {from, targetPosition, (from - targetPosition).Normalized()});
    Show();
}

void LaserScript::DisableLaserCaller(float timer) {
    if (object.IsActive() && phase != Phase::Off) {
        isColliding = false;
        offTime = Time::PreciseNow() + timer;
        SetPhase(Phase::Shrinking);
    }
}

// Forgets pending times too, so a shot does not resume when the object is enabled again.
void LaserScript::Disabled() {
    shot.reset();
    fixedUntil.reset();
    SetPhase(Phase::Off);
}

void LaserScript::SetPhase(Phase next) {
    phase = next;
    // The step clock stands still while Steady. Without this reset, `LateUpdate` would make up for
    // all that time in one burst of steps.
    nextWidthStep = Time::PreciseNow();
    for (Polyline* line : lineRenderers) {
        line->SetEnabled(phase != Phase::Off);
        if (phase == Phase::Off) {
            line->style.width = 0;
        }
    }
    if (phase == Phase::Off) {
        follows = false;
        ornaments.Stop();
    }
}

// Late, so that a shot renewed in every frame never runs out, however long the frame is.
void LaserScript::LateUpdate() {
    const double now = Time::PreciseNow();
    if (fixedUntil && now >= *fixedUntil) {
        fixedUntil.reset();
        DisableLaserCaller(0);
    }
    if (shot && now >= shot->end) {
        shot.reset();
        DisableLaserCaller(data.disableDelay);
    } else if (shot && now >= shot->start) {
        EnableLaser();
    }
    if (phase == Phase::Shrinking && now >= offTime) {
        SetPhase(Phase::Off);
    }
    if (phase == Phase::Off) {
        return;
    }
    // A shrinking beam still follows its points. One that was merely enabled stays where it was
    // last placed.
    if (shot || follows || phase == Phase::Shrinking) {
        UpdateLaser();
    }
    // Widths change in fixed steps whatever the frame rate. With the next step due at 10.00 and
    // the time at 10.06, three steps run and the next is due at 10.075.
    for (; phase != Phase::Steady && nextWidthStep <= now; nextWidthStep += WidthStep) {
        StepWidths();
    }
}

// For a normal width of 0.2, an overgrow of 0.1 and a speed of 0.08, a line grows 0.08, 0.16,
// 0.24, 0.3, then settles at half speed through 0.26 to 0.2. The phase moves on only when all
// lines have arrived; the early ones wait at their limit.
void LaserScript::StepWidths() {
    bool arrived = true;
    for (int index = 0; index < Count(lineRenderers); ++index) {
        float& width = lineRenderers[index]->style.width;
        const float normal = data.lines[index].width * data.size * scale;
        if (phase == Phase::Growing) {
            const float peak = ToHundredths(normal + data.overgrow * scale);
            width = Min(ToHundredths(width + data.overgrowSpeed), peak);
            arrived &= width >= peak;
        } else if (phase == Phase::Settling) {
            width = width - data.overgrowSpeed < normal ? normal : width - data.overgrowSpeed / 2;
            arrived &= width <= normal;
        } else {
            width = Max(width - data.shrinkSpeed, 0);
        }
    }
    if (arrived && phase != Phase::Shrinking) {
        // Set directly, as `SetPhase` would restart the step clock in the middle of the caller's
        // loop.
        phase = phase == Phase::Growing ? Phase::Settling : Phase::Steady;
    }
}

void LaserScript::UpdateLaser() {
    if (fixedUntil) {
        return;
    }
    if (!firePoint) {
        Log::Trace("There is no fire point in the inspector.");
        return;
    }
    const Vec3 from = firePoint->Position();
    if (const Camera* camera = endPoint ? endPoint->Get<Camera>() : nullptr) {
        AimAtPointer(camera->ScreenRay(Input::PointerPosition()), from);
    } else if (endPoint) {
        const Vec3 end = endPoint->Position() + Vec3::Up * data.endHeight;
        const Vec3 direction = (end - from).Normalized();
        segments.assign(1, {from, end, -direction});
        // The cast only supplies the surface normal for reflections; the first stretch still ends
        // at the end point.
        if (const auto hit = data.bounces > 0 ? CastRay({from, direction}) : std::nullopt) {
            Reflect(direction, hit->normal);
        }
    }
    Show();
}

// The ray starts at the camera, while the drawn stretch runs from the fire point to where that ray
// ends. A miss leaves the normal empty, which marks a free end.
void LaserScript::AimAtPointer(const Ray& ray, Vec3 from) {
    const auto hit = CastRay(ray, data.maximumLength, data.layersToCollide);
    isColliding = hit.has_value();
    if (hit) {
        segments.assign(1, {from, hit->point, hit->normal});
        Reflect(ray.direction, hit->normal);
    } else {
        segments.assign(1, {from, ray.At(data.maximumLength), {}});
    }
}

void LaserScript::Reflect(Vec3 direction, Vec3 normal) {
    // All stretches share one length. With a maximum of 10 and a first stretch of 6, 4 remain; a
    // reflection that hits after 3 leaves 1 for the next.
    float length = data.maximumLength - Distance(segments.front().from, segments.front().to);
    for (int bounce = 0; bounce < data.bounces && length > ShortestReflection; ++bounce) {
        direction = Mirrored(direction, normal);
        const Vec3 from = segments.back().to;
        // From just off the surface, so as not to hit that again.
        const Ray ray{from + direction * 0.01f, direction};
        const auto hit = CastRay(ray, length);
        if (!hit) {
            segments.push_back({from, from + direction * length, {}});
            return;
        }
        segments.push_back({from, hit->point, hit->normal});
        normal = hit->normal;
        length -= hit->distance;
    }
}

void LaserScript::Show() {
    // A laser that was never placed has no path to draw yet.
    if (segments.empty()) {
        return;
    }
    for (Polyline* line : lineRenderers) {
        line->points.assign(1, segments.front().from);
        for (const LaserSegment& segment : segments) {
            line->points.push_back(segment.to);
        }
    }
    ornaments.Place(segments, phase != Phase::Off && phase != Phase::Shrinking);
}

} // namespace orsk
