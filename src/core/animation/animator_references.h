#pragma once

#include "engine/animation/clip.h"

namespace orsk {

class Animator;

/// The animator parameters that heroes and enemies share.
struct AnimatorReferences {
    static constexpr int isRunningHash = HashName("isRunning");
    static constexpr int isIdleHash = HashName("isIdle");
    static constexpr int isAttackingHash = HashName("isAttacking");
    static constexpr int isStunnedHash = HashName("isStunned");
    static constexpr int isAbility1Hash = HashName("isAbility1");
    static constexpr int isAbility2Hash = HashName("isAbility2");

    /// The states of which a unit is in one at a time.
    static constexpr std::array animationHashDictionary{isRunningHash, isIdleHash, isAttackingHash, isStunnedHash,
                                                        isAbility1Hash};
};

namespace AnimatorExtension {
/// Switches off every parameter of the table but `activeParam`.
void SetActiveAnimation(Animator& animator, int activeParam,
                        std::span<const int> table = AnimatorReferences::animationHashDictionary);
} // namespace AnimatorExtension

} // namespace orsk
