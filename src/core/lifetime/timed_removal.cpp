/*
 * Takes objects away after a delay: by the engine's delayed destroy, by a timer summed each frame,
 * or by a waiting routine.
 */
#include "core/lifetime/timed_removal.h"

namespace orsk {

void DestroyAfterDuration::DestroyAfter(float duration) {
    Duration = duration;
    object.DestroyAfter(duration);
}

void DisableAfterDuration::Update() {
    timer += Time::Delta();
    if (timer >= duration) {
        object.SetActive(false);
    }
}

Routine Destroy::DestroyLater() {
    co_await Seconds(timeToDestroy);
    object.Destroy();
}

} // namespace orsk
