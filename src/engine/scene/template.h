#pragma once

#include "engine/data/asset.h"
#include "engine/scene/object.h"

#include <functional>

namespace orsk {

/// A recipe for an object, to which content refers by name. A kind with numbers to tune derives from this and lists
/// them in `Fields`; one without is a function given to `AssetTypes::AddTemplate`.
class Template : public Asset {
public:
    /// Adds components and children to `root`, which is already named and placed. No hook runs until it returns.
    virtual void Build(Object& root) const = 0;
};

/// A template with no numbers of its own, which calls its builder. The content loader makes one for each
/// `AssetTypes::AddTemplate`.
class FunctionTemplate final : public Template {
public:
    explicit FunctionTemplate(std::function<void(Object&)> builder) : build(std::move(builder)) {}
    void Build(Object& root) const override { build(root); }

private:
    std::function<void(Object&)> build;
};

/// Builds the template at the parent's origin. The object bears the template's name.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
/// Builds the template at a place in the world.
Object& Instantiate(const Template& recipe, Vec3 position, Quat rotation = {}, Object* parent = nullptr);

} // namespace orsk
