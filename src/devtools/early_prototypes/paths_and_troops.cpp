/*
 * Measures and decorates a path, and switches a soldier between idle and attack. The path
 * components do their work once, as they start, from the places their points have then. The
 * soldier reacts to enemies that enter, stay in or leave its collider, while its update checks
 * that the target still exists and is active.
 */
#include "devtools/early_prototypes/paths_and_troops.h"

#include "core/animation/animator_references.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk::dev {
namespace {

bool IsEnemy(const Collider& collider) { return collider.object.tag == "enemy"; }

} // namespace

void GenelPath::UpdateChildPositions() {
    // Cleared first, so that calling this again rebuilds the list and doesn't add to it.
    childPositions.clear();
    for (const Object& child : object.Children()) {
        childPositions.push_back(child.Position());
    }
}

void PathCh::GenerateRandomPoints() const {
    constexpr int MarkersAPoint = 10;
    for (Object* point : points) {
        for (int i = 0; i < MarkersAPoint; ++i) {
            // The height is dropped before scaling, so markers lie level with their point and
            // within `radius` of it.
            Instantiate(*pointPrefab, point->Position() + Random().InsideUnitSphere().WithY(0) * radius, {}, point);
        }
    }
}

void PathCh::CalculateTotalDistance() {
    totalDistance = 0;
    // Starts at the second point, so a path with no point or just one measures 0.
    for (int i = 1; i < Count(points); ++i) {
        totalDistance += Distance(points[i - 1]->Position(), points[i]->Position());
    }
}

void Troops::Started() {
    animator = Get<Animator>();
    Collider& reach = *Get<Collider>();
    reach.OnEnter.Add(*this, &Troops::Engage);
    // Staying counts as well, so an enemy still inside becomes the target after another one has
    // left.
    reach.OnStay.Add(*this, &Troops::Engage);
    reach.OnExit.Add(*this, &Troops::Disengage);
}

void Troops::Update() {
    // Ends the attack when the target is destroyed or hidden, without waiting for an exit event.
    if (attacking && !(target && target->IsActive())) {
        SetAttacking(false);
    }
}

void Troops::Engage(const Collider& other) {
    if (IsEnemy(other)) {
        target = other.object;
        SetAttacking(true);
    }
}

void Troops::Disengage(const Collider& other) {
    if (IsEnemy(other)) {
        target = nullptr;
        // With another enemy within 1 unit the swing goes on, but the target is already empty, so
        // `Update` ends it unless `OnStay` supplies a new one first.
        if (std::ranges::none_of(Overlap(Position(), 1), IsEnemy)) {
            SetAttacking(false);
        }
    }
}

void Troops::SetAttacking(bool on) {
    attacking = on;
    animator->SetBool(AnimatorReferences::isAttackingHash, on);
    animator->SetBool(AnimatorReferences::isIdleHash, !on);
}

} // namespace orsk::dev
