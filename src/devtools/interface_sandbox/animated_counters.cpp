/*
 * Drives three counters of the sandbox: coins and score that count up to a gain, and lives that
 * drop an icon at each hit. Both number counters share AddAnimated, which launches an icon, adds
 * the gain to a pending sum and starts CountUp unless it is running. The lives use the same
 * FlyingIcon directly, until the last hit swaps the heart for a skull, a panel and a text.
 */
#include "devtools/interface_sandbox/animated_counters.h"

#include "devtools/interface_sandbox/menu_prototypes.h"
#include "engine/time/time.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

// Activates the object before scaling it up from 0, the state in which Started left the skull, the
// panel and the text.
Tween Appear(Object& hidden, float seconds) {
    hidden.SetActive(true);
    return Tween::Scale(hidden, 1, seconds).From(0).Eased(Ease::OutBack).RealTime(false);
}

} // namespace

void FlyingIcon::Launch(Widget& text) const {
    if (!sprite) {
        return;
    }
    const Widget& from = spawnPoint ? *spawnPoint : text;
    Image& icon = AddIcon(*from.Parent(), "FlyingIcon", sprite).CenteredAt(Anchor::Center);
    // Settles the layout first, so that centring the icon does not undo the position set next.
    icon.LayoutNow();
    icon.object.SetPosition(from.Position());
    icon.object.SetLocalScale(0.2f);
    Fly(icon).OnComplete([&icon] { icon.object.Destroy(); });
}

Tween FlyingIcon::Fly(Object& icon) const {
    const Tween flight = Tween::Sequence(icon).RealTime(false);
    flight.Then(Tween::Scale(icon, 1, popSeconds).Eased(Ease::OutBack));
    if (distance != 0) {
        flight.With(Tween::MoveLocal(icon, Axis::Y, distance, duration).Relative().Eased(OutQuart()));
    }
    // Without a drift and with the default times, this is 0.3 s of growing, 0.4 s of waiting and
    // 0.3 s of shrinking. A duration below 0.6 would make the wait negative.
    return flight.ThenWait(duration - 0.6f).Then(Tween::Scale(icon, 0, popSeconds).Eased(Ease::InBack));
}

void CountingText::AddAnimated(int amount) {
    if (amount <= 0) {
        return;
    }
    icon.Launch(*text);
    pending = SaturatingAdd(pending, amount);
    if (!counting) {
        Run(counting, CountUp());
    }
}

void CountingText::Show() const { text->SetText(ToText(value)); }

Routine CountingText::CountUp() {
    while (pending > 0) {
        const int start = value;
        // Takes the whole batch and empties pending in one step. Gains that arrive while this
        // batch counts gather there for the next round.
        const int target = SaturatingAdd(start, std::exchange(pending, 0));
        for (float elapsed = 0; elapsed < animationDuration;) {
            elapsed += Time::Delta();
            // The root makes the count start fast and slow down: from 0 to 100, a quarter of the
            // time already shows 50.
            value = RoundToInt(Lerp(float(start), float(target), std::sqrt(elapsed / animationDuration)));
            Show();
            co_await NextFrame();
        }
        // The last frame can overshoot the duration, and floats lose the last digits of large
        // numbers, so the exact target is set here.
        value = target;
        Show();
        co_await Seconds(0.1f);
    }
}

void UICoinManager::AddCoinsInstant(int amount) {
    value = SaturatingAdd(value, amount);
    Show();
}

void UIHealthManager::Started() {
    UpdateHealthUI();
    for (Object* hidden : {skullIcon, zeroHealthPanel, zeroHealthText}) {
        hidden->SetActive(false);
        hidden->SetLocalScale(0);
    }
}

void UIHealthManager::UpdateHealthUI() const { healthText->SetText(ToText(health)); }

void UIHealthManager::OnDamageButtonClicked() {
    if (health <= 0) {
        return;
    }
    --health;
    UpdateHealthUI();
    // Runs the ending once, as further clicks return early at 0.
    health > 0 ? heart.Launch(*healthText) : PlayLastHealthEffect();
}

void UIHealthManager::PlayLastHealthEffect() {
    if (auto* bounce = healthIcon->Get<UIBounce>()) {
        bounce->StopBounce();
    }
    // Flies the real icon, not a copy, so it stays in the scene at scale 0.
    heart.Fly(*healthIcon);
    AfterReal(0.3f, [this] { ShowSkull(); });
    Appear(*zeroHealthPanel, 0.25f);
    Appear(*zeroHealthText, 0.25f);
}

void UIHealthManager::ShowSkull() const {
    const Ref bounce = skullIcon->Get<UIBounce>();
    if (bounce) {
        // Or activation would start it while the skull is still growing.
        bounce->SetEnabled(false);
    }
    Appear(*skullIcon, 0.2f).OnComplete([bounce] {
        if (bounce) {
            bounce->SetEnabled(true);
        }
    });
}

} // namespace orsk::dev
