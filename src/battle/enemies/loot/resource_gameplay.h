#pragma once

#include "core/common/min_max_pair.h"
#include "core/pools/object_pool.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace orsk {

class ResourceTypeSO;
class Widget;

/// A pickup that lies on the field until the wave ends, then flies to its counter and is earned.
class ResourceGameplay final : public Component, public IPoolable {
public:
    static inline StaticEvent<> OnLootReachedUI;

    Ref<Widget> uiTarget;
    /// The seconds that the flight takes.
    MinMaxPair<float> valueRange{0.5f, 1};

    void SetResourceType(const ResourceTypeSO& type);
    void OnGetFromPool() override { object.SetPosition({}); }
    void OnReturnToPool() override;

private:
    void Enabled() override;
    void Disabled() override;
    void Fly();
    void Arrive() const;

    Ref<const ResourceTypeSO> resourceType;
};

} // namespace orsk
