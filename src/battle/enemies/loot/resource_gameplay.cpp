/*
 * Keeps a pickup waiting for the wave's end, then moves it to its counter, pays it and returns it
 * to its pool. It listens to the wave only while enabled.
 */
#include "battle/enemies/loot/resource_gameplay.h"

#include "battle/waves/wave_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"

namespace orsk {

void ResourceGameplay::SetResourceType(const ResourceTypeSO& type) { resourceType = type; }

// A flight still under way would otherwise go on moving the pooled object and could pay it on
// arrival.
void ResourceGameplay::OnReturnToPool() { Tween::KillAll(object); }

void ResourceGameplay::Enabled() {
    if (auto* waves = WaveManager::Instance()) {
        waves->OnWaveEnd.Add(*this, &ResourceGameplay::Fly);
    }
}

void ResourceGameplay::Disabled() {
    if (auto* waves = WaveManager::Instance()) {
        waves->OnWaveEnd.RemoveAll(*this);
    }
}

void ResourceGameplay::Fly() {
    const Camera* main = Camera::Main();
    if (!main || !uiTarget) {
        // Nothing to fly across or to: the loot is counted where it lies.
        Arrive();
        return;
    }
    const Camera& camera = *main;
    // The depth is the pickup's present distance from the camera, so it ends about as far away as
    // it began. The point is worked out once, at the start.
    const Vec3 onScreen = Vec3::FromXY(uiTarget->PixelRect().Center(), Distance(camera.Position(), Position()));
    Tween::Move(object, camera.ScreenToWorld(onScreen), valueRange.GetRandomValue())
        .Eased(Ease::InOutQuad)
        .OnComplete([this] { Arrive(); });
}

void ResourceGameplay::Arrive() const {
    ResourceManager::Instance()->Earn(resourceType, 1);
    OnLootReachedUI();
    if (auto* poolable = Get<Poolable>()) {
        poolable->ReturnToPool();
    }
}

} // namespace orsk
