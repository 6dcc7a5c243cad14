/*
 * Adds an empty child to the parent, or to the scene root when there is none, then lets the recipe
 * fill it while a `Wiring` is in scope.
 */
#include "engine/scene/template.h"

namespace orsk {

Object& Instantiate(const Template& recipe, Object* parent) {
    const Wiring wiring;
    Object& root = (parent ? *parent : SceneRoot()).AddChild(recipe.AssetName());
    recipe.Build(root);
    return root;
}

Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Object* parent) {
    const Wiring wiring;
    Object& root = (parent ? *parent : SceneRoot()).AddChild(recipe.AssetName());
    root.SetPosition(position);
    root.SetRotation(rotation);
    recipe.Build(root);
    return root;
}

} // namespace orsk
