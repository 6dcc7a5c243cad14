/*
 * Plays a sound or an effect at its owner; without a clip or template it leaves a trace in the log
 * and does nothing more. The effect's asset remembers its latest instance, which `StopFeedback`
 * destroys whichever owner is passed.
 */
#include "battle/abilities/feedback.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_data.h"
#include "engine/data/archive.h"
#include "engine/effects/particle_effect.h"

namespace orsk {

void SFXFeedbackSO::PlayFeedback(Object& owner) {
    if (!clip) {
        Log::Trace("SFXFeedbackSO PlayFeedback Failed because clip is null");
        return;
    }
    Sound(clip).Volume(volume).PlayAt(owner.Position());
}

void SFXFeedbackSO::Fields(Archive& a) { a("clip", clip)("volume", volume); }

void VFXFeedbackSO::PlayFeedback(Object& owner) {
    if (!vfxPrefab) {
        Log::Trace("VFXFeedbackSO PlayFeedback Failed because vfxPrefab is null");
        return;
    }
    activeInstance = Instantiate(*vfxPrefab, owner.Position() + offsetVFX, {}, attachVFXtoHero ? &owner : nullptr);
    if (auto* effect = activeInstance->Get<ParticleEffect>()) {
        effect->SetLooping(!playOnce);
        effect->Play();
        // Only a single play has an end to wait for; a looping effect is left to `StopFeedback`.
        if (playOnce) {
            activeInstance->DestroyAfter(effect->Duration());
        }
    }
}

void VFXFeedbackSO::StopFeedback(Object& /*owner*/) {
    // Clearing the reference in the same step makes a second stop do nothing.
    if (Object* shown = std::exchange(activeInstance, nullptr)) {
        shown->Destroy();
    }
}

void VFXFeedbackSO::Fields(Archive& a) {
    a("vfxPrefab", vfxPrefab)("playOnce", playOnce)("attachVFXtoHero", attachVFXtoHero)("offsetVFX", offsetVFX);
}

} // namespace orsk
