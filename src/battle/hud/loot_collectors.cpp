/*
 * Lets the counters of the interface react to loot that flies to them. The base class jolts its
 * target and plays a sound when a packet of its category arrives, and the subclasses subscribe to
 * the source of what they show. Amounts and progress come from the managers' events and not from
 * the packets, so a missed flight cannot make them wrong. The item bag pairs drops with arrivals
 * to know how long it must stay in view.
 */
#include "battle/hud/loot_collectors.h"

#include "battle/enemies/loot/loot_events.h"
#include "battle/level/level_up_controller.h"
#include "battle/level/session_loot.h"
#include "engine/audio/audio.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

constexpr float JoltSeconds = 0.2f;

} // namespace

void LootCollector::Created() {
    LootEvents::OnLootArrived.Add(*this, [this](const LootEvents::LootPacket& packet) {
        // A packet may have no type, and is then ignored.
        if (packet.Type && packet.Type->Category == targetCategory) {
            Tween::KillAll(CollectorTarget->object);
            // Arrivals can come faster than the jolt lasts. Without the reset, the next punch
            // would start from a half-swollen size and the icon could stay that way.
            CollectorTarget->object.SetLocalScale(1);
            Tween::PunchScale(*CollectorTarget, Vec3::All(jolt), JoltSeconds);
            Audio::Play(sound, 0.5f);
            Arrived();
        }
    });
    Subscribe();
}

void ResourceCollector::Subscribe() {
    LootManager::Instance()->OnSessionLootChanged.Add(*this, [this](const ResourceTypeSO& resource, int total) {
        if (resource.Category == targetCategory) {
            amountText->SetText(ToText(total));
        }
    });
}

void XPCollector::Subscribe() {
    GameplayLevelUpController::Instance()->OnLevelProgressChanged.Add(*this, &XPCollector::ShowProgress);
}

void XPCollector::ShowProgress(int current, int needed, int level) {
    // 30 of 120 gives 0.25. The `Max` avoids a division by zero when nothing is needed.
    const float share = float(current) / float(Max(needed, 1));
    levelText->SetText(ToText(level));
    progressBar->label.SetText("{0}/{1}", current, needed);
    // The trail jumps to the new share at once, and the bar catches up with it.
    progressBar->trail = share;
    // The fill tween belongs to this component, so a newer change replaces it and goes on from the
    // value now shown.
    Tween::KillAll(*this);
    Tween::Between(*this, progressBar->Value(), share, fillDuration, [this](float value) {
        progressBar->SetValue(value);
    }).Eased(fillEase);
}

void ItemCollector::Subscribe() { LootEvents::OnItemDrop.Add(*this, &ItemCollector::Expect); }

void ItemCollector::Expect() {
    ++pendingItemCount;
    // Another item is on its way, so a hiding that was waiting is called off.
    hideTimer.Stop();
    if (!std::exchange(isVisible, true)) {
        // The panel may still be sliding out, and is turned round from where it is.
        Tween::KillAll(panelRect->object);
        WidgetTween::Slide(*panelRect, activePosition, slideDuration).Eased(slideEase);
    }
}

void ItemCollector::Arrived() {
    // Held at 0, so an arrival without a drop before it cannot make a later drop go uncounted.
    pendingItemCount = Max(pendingItemCount - 1, 0);
    Run(hideTimer, HideWhenDone());
}

Routine ItemCollector::HideWhenDone() {
    co_await Seconds(hideDelay);
    // Checks again at half the delay: with a delay of 2 seconds, it looks after 2, 3, 4 and so on
    // until nothing is pending.
    while (pendingItemCount > 0) {
        co_await Seconds(hideDelay / 2);
    }
    // Cleared before the slide, so that a drop during it makes `Expect` bring the panel back.
    isVisible = false;
    WidgetTween::Slide(*panelRect, hiddenPosition, slideDuration).Eased(Ease::InBack);
}

ResourceCollector& AddCurrencyCollector(Object& parent) {
    IconValue& counter = AddCounter(parent, "LootGold", "gold").PassingTaps();
    ResourceCollector& collector = counter.object.Add<ResourceCollector>();
    collector.amountText = counter.label;
    collector.CollectorTarget = counter.icon;
    return collector;
}

XPCollector& AddXPCollector(Object& parent) {
    const Theme& theme = Theme::Get();
    Box& frame = AddBox(parent, "Experience", RimmedPaint(theme.panel, 32)).Sized(620, 64).PassingTaps();
    frame.Padding({46, 12, 46, 12});
    XPCollector& collector = frame.object.Add<XPCollector>();
    collector.progressBar = AddProgressBar(frame, "XPBar", Tone::Magic);

    Box& badge = AddBox(frame, "Badge", RimmedPaint(theme.Of(Tone::Magic), 50)).Sized(88).CenteredAt(Anchor::Left);
    // The badge takes the jolt, which leaves the bar beside it still.
    collector.CollectorTarget = badge;
    collector.levelText = AddLabel(badge, "Level", {}, TextStyle::Button);
    AddIcon(frame, "Prize", "cards", 88).CenteredAt(Anchor::Right, {-2, 2});
    return collector;
}

ItemCollector& AddItemCollector(Object& parent, Vec2 place) {
    constexpr Vec2 OffScreen{420, 0};
    Box& panel = AddBox(parent, "ItemBag", RimmedPaint(Theme::Get().panel, 30)).Sized(116).PassingTaps();
    ItemCollector& collector = panel.object.Add<ItemCollector>();
    collector.activePosition = place;
    // The panel hangs from the right edge, so 420 units further right puts it out of view, and it
    // starts there.
    collector.hiddenPosition = place + OffScreen;
    collector.panelRect = panel.At(Anchor::TopRight, collector.hiddenPosition);
    // The jolt goes to the icon and the slide to the panel. Were they one object, an arrival would
    // kill a slide under way.
    collector.CollectorTarget = AddIcon(panel, "Bag", "bag", 88);
    return collector;
}

} // namespace orsk
