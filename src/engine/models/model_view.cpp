/*
 * Shows a model and works out a pose for each part from clip layers, the aim of its joints and a
 * lean away from the camera. Joints are child objects that hold the aim: `Aim` turns them, and
 * `PoseParts` reads their local rotations back. Swapping the model keeps the joints and moves them
 * to the new pivots.
 */
#include "engine/models/model_view.h"

#include "engine/animation/animator.h"
#include "engine/models/model.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace orsk {
namespace {

/// Creatures lean back from a camera that looks down more steeply than this, to show faces and not just helmets.
constexpr float SteepestViewOfCreature = 32;

using Layers = std::array<Animator::Layer, 3>;

PartMotion MotionOf(int partId, const Layers& layers) {
    PartMotion motion;
    // Layers add up by weight, and one whose clip has no track for the part leaves it alone.
    for (const auto& [clip, passes, weight] : layers) {
        if (!clip || weight <= 0) {
            continue;
        }
        if (const auto track = std::ranges::find(clip->tracks, partId, &ClipTrack::part); track != clip->tracks.end()) {
            motion.Add(track->Sample(clip->ShareAt(static_cast<float>(passes)), clip->loop), weight);
        }
    }
    return motion;
}

/// A rotation in the world.
Quat LeanFromCamera(const Model& model) {
    const Camera* camera = model.IsCreature() ? Camera::Main() : nullptr;
    if (!camera) {
        return {};
    }
    // The clamp treats a camera that looks upwards as level. One that looks down by 50 degrees
    // makes creatures lean by 18.
    const float pitch = Degrees(std::asin(Clamp01(-camera->object.Forward().y)));
    return Quat::AngleAxis(Max(pitch - SteepestViewOfCreature, 0), camera->object.Right());
}

} // namespace

ModelView::ModelView(const Model& shown) { SetModel(shown); }

void ModelView::SetModel(const Model& shown) {
    // Set first, because the part count and the joints' places below are read from it.
    model = shown;
    mesh = shown.GetMesh();
    // A lone root without clips has nothing to move, so no poser is set.
    poser = PartCount() > 1 || shown.Clips() ? this : nullptr;
    if (animator && animator->Clips() != shown.Clips()) {
        animator->SetClips(shown.Clips());
    }
    for (const PartJoint& joint : joints) {
        if (joint.object) {
            PlaceJoint(*joint.object, joint.part);
        }
    }
}

Object& ModelView::Joint(std::string_view partName) {
    const int id = HashName(partName);
    if (const auto known = std::ranges::find(joints, id, &PartJoint::part); known != joints.end()) {
        return *known->object;
    }
    const int index = model->FindPart(id);
    const int carrier = index > 0 ? model->Parts()[index].parent : 0;
    // Carriers get their joints first, by recursion. Parts carried by the root, and unknown names,
    // go straight below the object.
    Object& joint = (carrier > 0 ? Joint(model->Parts()[carrier].name) : object).AddChild(std::string(partName));
    PlaceJoint(joint, id);
    joints.push_back({id, joint});
    return joint;
}

void ModelView::PlaceJoint(Object& joint, int partId) {
    const int index = model->FindPart(partId);
    const Vec3 carrierPivot = joint.Parent() == &object ? Vec3{} : model->Socket(joint.Parent()->name);
    // Pivots are in the model's space, so the carrier's is taken off: a muzzle at z = 2 on a
    // turret at z = 0.5 sits at 1.5.
    joint.SetLocalPosition(index < 0 ? Vec3{} : model->Parts()[index].pivot - carrierPivot);
}

void ModelView::Aim(Vec3 target, float maxDegrees, std::string_view partName) {
    Object& joint = Joint(partName);
    // A target straight above or below gives no heading, so the joint stays as it is.
    if (const Vec3 way = (target - joint.Position()).WithY(0); way.SqrLength() > 1e-6f) {
        joint.SetRotation(RotateTowards(joint.Rotation(), Quat::LookAlong(way), maxDegrees));
    }
}

Vec3 ModelView::AnimatedPosition(std::string_view partName) const {
    // Static only so that its storage is kept.
    static std::vector<Pose> poses;
    poses.resize(model->Parts().size());
    PoseParts(poses);
    // An unknown name falls back to the root.
    const int index = Max(model->FindPart(HashName(partName)), 0);
    return object.WorldPose().Apply(poses[index].Apply(model->Parts()[index].pivot));
}

void ModelView::Gesture(std::string_view clipName) {
    gesture = model->Clips() ? model->Clips()->Find(clipName) : nullptr;
    gestureStart = Time::PreciseNow();
}

int ModelView::PartCount() const { return Count(model->Parts()); }

void ModelView::PoseParts(std::span<Pose> poses) const {
    Layers layers;
    if (animator) {
        std::ranges::copy(animator->Layers(), layers.begin());
    } else if (const Clip* idle = model->Clips() ? model->Clips()->Idle() : nullptr) {
        // The slot staggers neighbours, which would otherwise sway in step.
        layers[0] = {idle, Time::PreciseNow() / idle->length + Identity().slot * 0.37, 1};
    }
    // Takes the last slot, replacing whatever the animator put there, until the clip has run its
    // length once.
    if (gesture && Time::PreciseNow() < gestureStart + gesture->length) {
        layers[2] = {gesture, (Time::PreciseNow() - gestureStart) / gesture->length, 1};
    }

    // The lean is a world rotation, so it is carried into the object's space; applied after the
    // object's own rotation it comes out unchanged.
    const Pose stance{.rotation = object.Rotation().Inverse() * LeanFromCamera(*model) * object.Rotation()};
    for (int index = 0; index < Min(PartCount(), Count(poses)); ++index) {
        const ModelPart& part = model->Parts()[index];
        const PartMotion motion = MotionOf(part.id, layers);
        const auto joint = std::ranges::find(joints, part.id, &PartJoint::part);
        const Quat aim = joint != joints.end() && joint->object ? joint->object->LocalRotation() : Quat{};
        Pose local{{}, motion.turn == Vec3{} ? aim : aim * Quat::Euler(motion.turn), Vec3::One + motion.grow};
        // `local` still has no position here, so this places the pivot as the fixed point of
        // turning and growing. With a pivot at y = 1 and a scale of 2 the position becomes -1, and
        // the pivot stays at 1.
        local.position = part.pivot + aim * (motion.move * part.size) - local.Apply(part.pivot);
        // Works in a single pass because a parent always comes earlier in the list.
        poses[index] = (part.parent < 0 ? stance : poses[part.parent]) * local;
    }
}

ModelView& AddModel(Object& object, const Model& model) { return object.Add<ModelView>(model); }

ModelView& AddModel(Object& object, std::string_view modelName) {
    return AddModel(object, Assets::Get<Model>(modelName));
}

ModelView& AddAnimatedModel(Object& object, const Model& model) {
    ModelView& view = AddModel(object, model);
    view.animator = object.Add<Animator>();
    // The view was constructed without an animator, so its clips are handed over here; later
    // changes go through `SetModel`.
    view.animator->SetClips(model.Clips());
    return view;
}

ModelView& AddAnimatedModel(Object& object, std::string_view modelName) {
    return AddAnimatedModel(object, Assets::Get<Model>(modelName));
}

} // namespace orsk
