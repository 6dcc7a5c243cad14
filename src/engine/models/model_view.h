#pragma once

#include "engine/render/mesh_renderer.h"

namespace orsk {

class Animator;
class Model;
struct Clip;

/// Shows a model at its object's pose. Tint it through `material`, and answer a hit with `Flash`.
///
/// It follows its animator; without one it loops the model's "idle" clip, so crystals turn and banners wave at no cost.
class ModelView final : public MeshRenderer, public PartPoser {
public:
    explicit ModelView(const Model& shown);

    /// Set by `AddAnimatedModel`.
    Ref<Animator> animator;

    const Model& GetModel() const { return *model; }
    /// For a tower's next level. Joints move to their new places.
    void SetModel(const Model& shown);

    /// A child object, made on first use, at a part's pivot and below the joint of the part that carries it. Turning a
    /// joint turns its part, so `Joint("muzzle")` swings round with `Joint("turret")`. Clips do not move joints.
    Object& Joint(std::string_view partName);
    /// Turns a part about the vertical towards a point in the world, by `maxDegrees` at most.
    void Aim(Vec3 target, float maxDegrees = 360, std::string_view partName = "turret");
    /// Where a part or socket is in the world right now, clips included: for trails and sparks that stay on a weapon.
    Vec3 AnimatedPosition(std::string_view partName) const;

    /// Plays a clip once on top of whatever else moves the model. It raises no events.
    void Gesture(std::string_view clipName);
    /// A tower's kick as it fires.
    void Recoil() { Gesture("fire"); }
    /// A creature's start as it is hit.
    void Flinch() { Gesture("flinch"); }

    int PartCount() const override;
    void PoseParts(std::span<Pose> poses) const override;

private:
    struct PartJoint {
        int part;
        Ref<Object> object;
    };

    void PlaceJoint(Object& joint, int partId);

    Ref<const Model> model;
    std::vector<PartJoint> joints;
    const Clip* gesture = nullptr;
    double gestureStart = 0;
};

/// Puts a model on the object.
ModelView& AddModel(Object& object, const Model& model);
ModelView& AddModel(Object& object, std::string_view modelName);
/// Also adds an `Animator`, which plays the model's clips; it is the view's `animator`.
ModelView& AddAnimatedModel(Object& object, const Model& model);
ModelView& AddAnimatedModel(Object& object, std::string_view modelName);

} // namespace orsk
