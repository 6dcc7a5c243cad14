/*
 * Turns a press, a drag and a release on a widget into an effect on the ground, followed by a
 * cooldown. A press starts the drag, dragging moves an indicator over the ground, and a release
 * over a permitted place spawns the effect and starts the timer. `isDragging` and `cooldownTimer`
 * decide which events count, and `PlaceIndicator` alone creates, moves and removes the indicator.
 * Each pointer handler and the update do nothing while the time scale is 0.
 */
#include "devtools/early_prototypes/hero_ultimate.h"

#include "engine/application.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/graphics.h"

namespace orsk::dev {
namespace {

bool IsPaused() { return Time::Scale() == 0; }

} // namespace

void HeroUltimateAbility::Started() {
    ShowCooldown();
    PointerEvents& pointer = Get<Widget>()->Pointer();
    pointer.OnDown.Add(*this, &HeroUltimateAbility::OnPointerDown);
    pointer.OnDrag.Add(*this, &HeroUltimateAbility::OnDrag);
    pointer.OnUp.Add(*this, &HeroUltimateAbility::OnPointerUp);
}

void HeroUltimateAbility::Update() {
    if (IsPaused()) {
        return;
    }
    // Letting go this way costs no cooldown, because only a release starts the timer.
    if (isDragging && (Input::PointerDown(MouseButton::Right) || Input::KeyDown(Key::Escape))) {
        CancelDrag();
    }
    if (cooldownTimer > 0) {
        // The last step may take the timer slightly below 0, which counts as ready, and the
        // showing after it clears the text and the shade.
        cooldownTimer -= Time::Delta();
        ShowCooldown();
    }
}

void HeroUltimateAbility::OnPointerDown(const PointerEvent& event) {
    if (!IsPaused() && !isDragging && cooldownTimer <= 0) {
        // A press that finds no ground still starts the drag; the indicator then appears once the
        // pointer reaches some.
        PlaceIndicator(GroundAt(event.position));
        isDragging = true;
    }
}

void HeroUltimateAbility::OnDrag(const PointerEvent& event) {
    if (!IsPaused() && isDragging) {
        // Near an edge the indicator goes away but the drag goes on, so moving back inside brings
        // it up again.
        PlaceIndicator(IsNearEdge(event.position) ? std::nullopt : GroundAt(event.position));
    }
}

void HeroUltimateAbility::OnPointerUp(const PointerEvent& event) {
    if (IsPaused() || !isDragging) {
        return;
    }
    if (currentIndicator && !IsNearEdge(event.position)) {
        if (const std::optional<Vec3> place = GroundAt(event.position)) {
            Instantiate(*vfxPrefab, *place).SetLocalScale(vfxSize);
        }
        cooldownTimer = cooldownTime;
        ShowCooldown();
    }
    // Outside the condition, so that a release near an edge also ends the drag, without a
    // cooldown.
    CancelDrag();
}

void HeroUltimateAbility::CancelDrag() {
    PlaceIndicator(std::nullopt);
    isDragging = false;
}

std::optional<Vec3> HeroUltimateAbility::GroundAt(Vec2 pointer) const {
    const Camera* camera = Camera::Main();
    const std::optional<RayHit> hit =
        camera ? CastRay(camera->ScreenRay(pointer), Infinity, groundLayer) : std::nullopt;
    return hit && hit->point != Vec3::Zero ? std::optional(hit->point) : std::nullopt;
}

bool HeroUltimateAbility::IsNearEdge(Vec2 pointer) const {
    // At 5 percent, a 1920 by 1080 screen has margins of 96 and 54 pixels, so x from 96 to 1824
    // and y from 54 to 1026 is allowed.
    const Vec2 margin = App().screenSize * (edgeRestrictionPercent / 100);
    return !Rect{margin, App().screenSize - margin}.Contains(pointer);
}

void HeroUltimateAbility::PlaceIndicator(std::optional<Vec3> place) {
    if (place && !currentIndicator) {
        currentIndicator = Instantiate(*indicatorPrefab, *place);
        currentIndicator->SetLocalScale(indicatorSize);
    } else if (place) {
        currentIndicator->SetPosition(*place);
    } else if (currentIndicator) {
        // The reference is cleared as the object is destroyed, so the next place makes a new
        // indicator.
        std::exchange(currentIndicator, nullptr)->Destroy();
    }
}

void HeroUltimateAbility::ShowCooldown() const {
    const bool cooling = cooldownTimer > 0;
    // Rounded down: 119.5 seconds show as "01:59", and the last fraction of a second as "00:00"
    // with the shade still on.
    const int seconds = FloorToInt(cooldownTimer);
    cooldownText->SetText(cooling ? Format("{0:00}:{1:00}", seconds / 60, seconds % 60) : "");
    abilityImage->SetAlpha(cooling ? 1 : 0);
}

} // namespace orsk::dev
