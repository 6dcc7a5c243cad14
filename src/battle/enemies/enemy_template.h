#pragma once

#include "engine/scene/template.h"

namespace orsk {

class EnemyInnitDataSO;
class EnemyMotor;
class Model;
class ModelView;

/// Builds a plain enemy. The other kinds derive from it and bring their own motor.
class EnemyTemplate : public Template {
public:
    Ref<const Model> model;
    /// Of its body, for hits.
    float radius = 1;
    /// Of the top of its head.
    float height = 3;
    float initialYPosition = 0;
    /// Derived: the enemy that names this template.
    Ref<const EnemyInnitDataSO> definition;

    virtual bool IsBoss() const { return false; }

    void Build(Object& root) const final;
    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

protected:
    virtual EnemyMotor& AddMotor(Object& root, ModelView& view) const;

    bool showsDamageTotal = false;
};

/// The pooled puff that an enemy leaves.
void BuildDeathEffect(Object& root);

} // namespace orsk
