#pragma once

#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace orsk {

class HealthBar;
class Label;

/// The bar at the top of the screen that shows a boss's health, one segment at a time.
class BossHealthBarController final : public Singleton<BossHealthBarController> {
public:
    Ref<Object> bossHealthBar;
    Ref<HealthBar> healthBarFill;
    Ref<Label> segmentText;
    /// What gives up its place while the bar is open: the holder of the experience bar. Optional.
    Ref<Object> displaced;
    /// The boss that it shows: the latest to arrive.
    Ref<const Object> shownBoss;

    void Init(int bossTotalHealth, int segment);
    void OpenBossHealthBar() const { SetOpen(true); }
    void CloseBossHealthBar() const { SetOpen(false); }
    /// Ignored before `Init`.
    void TakeDamage(int amount);
    void UpdateText() const;

private:
    void SetOpen(bool open) const;
    void Jolt();
    static void OnBossVisualDeath();

    int segmentSize = 0;
    int currentSegmentCount = 0;
    int currentSegmentHealth = 0;
    Tween feedbackSequence;
};

/// Adds the bar, closed, to a slot of the interface. `displaced` is hidden while it is open.
BossHealthBarController& BuildBossHealthBar(Object& slot, Object* displaced = nullptr);

} // namespace orsk
