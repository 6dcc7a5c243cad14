#pragma once

#include "engine/scene/component.h"

namespace orsk {
class Animator;
class Collider;
class Template;
} // namespace orsk

namespace orsk::dev {

/// A path through the places of its children.
class GenelPath final : public Component {
public:
    std::vector<Vec3> childPositions;

    void UpdateChildPositions();

private:
    void Started() override { UpdateChildPositions(); }
};

/// Scatters markers around the points of a path, and measures it.
class PathCh final : public Component {
public:
    std::vector<Ref<Object>> points;
    Ref<const Template> pointPrefab;
    float radius = 2;
    float totalDistance = 0;

    void GenerateRandomPoints() const;
    void CalculateTotalDistance();

private:
    void Started() override { GenerateRandomPoints(), CalculateTotalDistance(); }
};

/// A point of the early path, numbered by its place among its siblings.
class PathPoint final : public Component {
public:
    int pointIndex = 0;
};

/// A soldier that swings its weapon while an enemy touches the collider on its object.
class Troops final : public Component {
    void Started() override;
    void Update() override;
    void Engage(const Collider& other);
    void Disengage(const Collider& other);
    void SetAttacking(bool on);

    Ref<Animator> animator;
    Ref<Object> target;
    bool attacking = false;
};

/// Empty stand-ins on the early soldier; `Troops` does the fighting.
class TroopsController final : public Component {};
class TroopsFight final : public Component {};

} // namespace orsk::dev
