#pragma once

#include "engine/data/asset.h"
#include "engine/math/vector.h"

namespace orsk {

class Object;
class SoundData;
class Template;

/// How a perk shows that it has fired, or that it holds. Refer to one with a `Ref` that is not const.
class FeedBackSO : public Asset {
public:
    virtual void PlayFeedback(Object& owner) = 0;
    virtual void StopFeedback(Object& owner) = 0;
};

/// A sound at the owner.
class SFXFeedbackSO final : public FeedBackSO {
public:
    Ref<const SoundData> clip;
    float volume = 1;

    void PlayFeedback(Object& owner) override;
    void StopFeedback(Object& /*owner*/) override {}
    void Fields(Archive& a) override;
};

/// An effect on or near the owner. Stopping removes only the one that was played last.
class VFXFeedbackSO final : public FeedBackSO {
public:
    Ref<const Template> vfxPrefab;
    bool playOnce = false;
    bool attachVFXtoHero = false;
    Vec3 offsetVFX{0, 3, 0};

    void PlayFeedback(Object& owner) override;
    void StopFeedback(Object& owner) override;
    void Fields(Archive& a) override;

private:
    Ref<Object> activeInstance;
};

} // namespace orsk
