/*
 * Shows a boss's health as a count of segments and one bar for the current segment. `Init` must
 * set the size and count before damage means anything; then each hit empties the bar, moves on to
 * the next segments as needed, and jolts the bar while any are left. Opening and closing only
 * switch what is visible and leave the count alone.
 */
#include "battle/enemies/bosses/boss_health_bar.h"

#include "battle/enemies/health_bar.h"
#include "engine/text/log.h"
#include "widgets/kit.h"

namespace orsk {

void BossHealthBarController::Init(int bossTotalHealth, int segment) {
    segmentSize = segment;
    // Rounded up, so 2500 health in segments of 1000 gives 3. `segment` must be above 0.
    currentSegmentCount = CeilToInt(double(bossTotalHealth) / segment);
    currentSegmentHealth = segment;
    healthBarFill->Reset();
    UpdateText();
}

void BossHealthBarController::SetOpen(bool open) const {
    bossHealthBar->SetActive(open);
    if (displaced) {
        displaced->SetActive(!open);
    }
}

void BossHealthBarController::TakeDamage(int amount) {
    // The count is 0 before `Init` and again once the last segment is spent.
    if (currentSegmentCount == 0) {
        return;
    }
    currentSegmentHealth -= amount;
    // One hit can spend several segments. With 3 segments and 300 left in the current one, a hit
    // of 1500 gives -1200, then -200 with 2 segments, then 800 with 1.
    while (currentSegmentHealth <= 0 && --currentSegmentCount > 0) {
        currentSegmentHealth += segmentSize;
        healthBarFill->Reset();
    }
    healthBarFill->SetValue(float(currentSegmentHealth) / float(segmentSize));
    UpdateText();
    currentSegmentCount > 0 ? Jolt() : OnBossVisualDeath();
}

void BossHealthBarController::OnBossVisualDeath() { Log::Info("[BossHealthBar] Boss tüm segmentleri kaybetti."); }

void BossHealthBarController::UpdateText() const { segmentText->SetText("x{0}", currentSegmentCount); }

void BossHealthBarController::Jolt() {
    Object& bar = *bossHealthBar;
    // Two sequences at once would pull at the same scale and rotation. The new one ends at scale 1
    // and no turn, so a jolt cut short still returns to rest.
    feedbackSequence.Kill();
    feedbackSequence = Tween::Sequence(bar)
                           .Then(Tween::Scale(bar, 1.1f, 0.1f))
                           .With(Tween::Turn(bar, {0, 0, 1}, 0.05f).Eased(Ease::OutSine))
                           .Then(Tween::Scale(bar, 1, 0.1f).Eased(Ease::InQuad))
                           .With(Tween::Turn(bar, {0, 0, -1}, 0.05f).Eased(Ease::InSine))
                           .Then(Tween::Turn(bar, {}, 0.05f));
}

BossHealthBarController& BuildBossHealthBar(Object& slot, Object* displaced) {
    const Theme& theme = Theme::Get();
    // The controller sits on an object of its own, so hiding the bar does not switch it off.
    auto& controller = NewObject("BossHealthBarController").Add<BossHealthBarController>();
    Group& bar = AddGroup(slot, "BossBar").Sized(620, 92).PassingTaps().Inactive();
    controller.bossHealthBar = bar.object;
    controller.displaced = displaced;
    controller.healthBarFill = AddWidget<HealthBar>(bar, "Fill", theme.Of(Tone::Danger)).Cover({0, 22, 0, 22});
    AddIcon(bar, "Icon", "enemy_boss", 88).CenteredAt(Anchor::Left, {-24, 0});
    controller.segmentText = AddLabel(bar, "Segments", {}, TextStyle::Strong).At(Anchor::Right, {-18, 0});
    return controller;
}

} // namespace orsk
