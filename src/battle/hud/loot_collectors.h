#pragma once

#include "core/resources/resource_type.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace orsk {

class Label;
class ProgressBar;
class Widget;

/// A place in the interface that the loot of one category flies to, and that jolts as it lands.
class LootCollector : public Component {
public:
    Ref<Widget> CollectorTarget;

protected:
    LootCollector(ResourceTypeSO::ResourceCategory category, float joltSize, const char* soundTag)
        : targetCategory(category), jolt(joltSize), sound(soundTag) {}

    const ResourceTypeSO::ResourceCategory targetCategory;

private:
    void Created() final;
    virtual void Subscribe() = 0;
    virtual void Arrived() {}

    float jolt;
    const char* sound;
};

/// Counts the currency gathered in this level.
class ResourceCollector final : public LootCollector {
public:
    ResourceCollector() : LootCollector(ResourceTypeSO::ResourceCategory::Currency, 0.2f, "Coin") {}

    Ref<Label> amountText;

private:
    void Subscribe() override;
};

/// The bar that fills towards the next hand of cards.
class XPCollector final : public LootCollector {
public:
    XPCollector() : LootCollector(ResourceTypeSO::ResourceCategory::XP, 0.2f, "Xp") {}

    Ref<ProgressBar> progressBar;
    Ref<Label> levelText;

    float fillDuration = 0.3f;
    Ease fillEase = Ease::OutQuad;

private:
    void Subscribe() override;
    void ShowProgress(int current, int needed, int level);
};

/// A bag that slides in while items are on their way.
class ItemCollector final : public LootCollector {
public:
    ItemCollector() : LootCollector(ResourceTypeSO::ResourceCategory::Item, 0.3f, "Pop") {}

    Ref<Widget> panelRect;
    Vec2 activePosition;
    Vec2 hiddenPosition;

    float slideDuration = 0.5f;
    float hideDelay = 1;
    Ease slideEase = Ease::OutBack;

private:
    void Subscribe() override;
    void Arrived() override;
    void Expect();
    Routine HideWhenDone();

    RoutineHandle hideTimer;
    bool isVisible = false;
    int pendingItemCount = 0;
};

ResourceCollector& AddCurrencyCollector(Object& parent);
XPCollector& AddXPCollector(Object& parent);
/// `place` is where it shows, from the parent's top right corner.
ItemCollector& AddItemCollector(Object& parent, Vec2 place);

} // namespace orsk
