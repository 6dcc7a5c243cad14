/*
 * Keeps a table of animator flags exclusive by writing each of them on every call.
 */
#include "core/animation/animator_references.h"

#include "engine/animation/animator.h"

namespace orsk {

void AnimatorExtension::SetActiveAnimation(Animator& animator, int activeParam, std::span<const int> table) {
    for (const int parameter : table) {
        animator.SetBool(parameter, parameter == activeParam);
    }
    // isAbility2Hash is not in the default table, so passing it switches all five flags off and
    // warns.
    if (std::ranges::find(table, activeParam) == table.end()) {
        Log::Warning("Unknown animation parameter: {0}", activeParam);
    }
}

} // namespace orsk
