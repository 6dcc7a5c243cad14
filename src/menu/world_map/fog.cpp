/*
 * Covers the map with a grid of clouds and opens round clearings in it. `Reveal` adds a clearing
 * whose tween widens its radius, `Depth` measures how far a point lies from the nearest edge, and
 * `Draw` turns that distance into the size of each cloud. When a clearing is fully grown,
 * `OnRevealComplete` passes on its position and final radius.
 */
#include "menu/world_map/fog.h"

#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/math/random.h"

namespace orsk {

Vec2 MapPosition(const Widget& widget) { return widget.Offset() / MapUnit; }

void FogRevealManager::Reveal(Vec2 worldPos, float radius) {
    if (poolSize <= 0) {
        Log::Warning("No reveals available in pool!");
        return;
    }
    if (Count(clearings) >= poolSize) {
        // The tween writes to the clearing through a reference, so it has to stop before the
        // clearing is destroyed.
        clearings.front().growth.Kill();
        clearings.pop_front();
    }
    Clearing& clearing = clearings.emplace_back(Clearing{.center = worldPos});
    clearing.growth =
        Tween::Between(*this, 0.f, radius, revealDuration, [&clearing](float now) { clearing.radius = now; });
    clearing.growth.Eased(Ease::OutCubic).OnComplete([this, worldPos, radius] { OnRevealComplete(worldPos, radius); });
}

// With no clearings the result is infinite, which `Draw` clamps to full-sized clouds. A point 5
// units from a clearing of radius 4 gives 1, so its cloud has 1 / 1.2, or about 0.83, of its full
// size.
float FogRevealManager::Depth(Vec2 worldPos) const {
    float depth = Infinity;
    for (const Clearing& clearing : clearings) {
        depth = Min(depth, Distance(worldPos, clearing.center) - clearing.radius);
    }
    return depth;
}

void FogRevealManager::Update() {
    if (Input::DevKeyDown(Key::Space)) {
        Reveal(MapPosition(*startRevealPosition), defaultRevealRadius);
        Log::Info("Space: Initial reveal at start position");
    }
}

void FogRevealManager::Draw(DrawList& list) const {
    constexpr Vec2 Stride{130, 62};
    constexpr Vec2 PuffSize{300, 150};
    /// Clouds shrink to nothing over this distance from a clearing.
    constexpr float Thinning = 1.2f;

    const Sprite& cloud = Sprite::Named("cloud");
    const Rect bank = DrawnRect();
    // The same seed each frame keeps every cloud in its place.
    RandomStream scatter;
    // Counts down to 0 inclusive, so a bank 620 high gets eleven rows, 10 to 0. Odd rows shift by
    // half a stride, 65 units, so the clouds do not line up in columns.
    for (int row = CeilToInt(bank.Height() / Stride.y); row >= 0; --row) {
        for (int column = CeilToInt(bank.Width() / Stride.x); column >= 0; --column) {
            const Vec2 place =
                Stride * Vec2{float(column) - float(row % 2) / 2, float(row)} + scatter.InsideUnitCircle() * 24;
            const Vec2 drift{std::sin(Time::RealNow() * 0.5f + scatter.Range(0.f, 2 * Pi)) * 10, 0};
            // All random numbers for a cloud are drawn before its size is tested. If hidden clouds
            // skipped their draws, the ones after them would jump whenever a clearing grew.
            const float shade = scatter.Range(0.86f, 1.f);
            if (const float size = Clamp01(Depth(place / MapUnit) / Thinning); size > 0) {
                list.AddSprite(Rect::Around(bank.min + place + drift, PuffSize * size), cloud,
                               {.tint = GetColor().Shaded(shade)});
            }
        }
    }
}

} // namespace orsk
