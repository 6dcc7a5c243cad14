#pragma once

#include "battle/enemies/loot/loot_events.h"
#include "core/pools/object_pool.h"
#include "engine/tween/ease.h"

namespace orsk {

class Image;
class ItemCollector;
class ResourceCollector;
class Widget;
class XPCollector;

/// An icon that leaps from a fallen enemy and flies to its counter. Its share of the loot counts only once it is there.
class LootFlyer final : public Component, public IPoolable {
public:
    Ref<Image> ResourceIcon;

    float scaleDuration = 0.3f;
    float jumpDuration = 0.5f;
    float jumpPower = 50;
    float flyDuration = 0.6f;
    float fadeDuration = 0.1f;
    Ease scaleEase = Ease::OutBack;
    Ease flyEase = Ease::InBack;

    /// Moves within `layer`, which has to cover its canvas.
    void ScatterAndLaunch(Widget& layer, Widget& target, Vec3 worldCenter, const LootEvents::LootPacket& share);

    void OnGetFromPool() override;
    void OnReturnToPool() override { KillAllTweens(); }

private:
    void StartFly();
    void FadeOutResource();
    void KillAllTweens();
    /// From canvas units to the icon's offset.
    Vec2 ToOffset(Vec2 point) const;

    LootEvents::LootPacket packet;
    Ref<Widget> flightTarget;
};

/// Turns each drop into flying icons, and aims them at the collector of its category.
class LootVisualController final : public Component {
public:
    Ref<Widget> flightLayer;
    Ref<ResourceCollector> currencyCollector;
    Ref<XPCollector> xpCollector;
    Ref<ItemCollector> itemCollector;

private:
    void Created() override;
    void HandleLootDropped(const LootEvents::LootPacket& drop);
    Widget& TargetOf(const ResourceTypeSO& resource) const;
};

void BuildLootFlyer(Object& root);

} // namespace orsk
