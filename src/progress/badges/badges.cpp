/*
 * Keeps named flags in memory and redraws the red dots when one changes. A dot reads its flag when
 * it is enabled and again at each change event, so it may come to life before or after the flag is
 * set.
 */
#include "progress/badges/badges.h"

#include "widgets/kit/meters.h"

namespace orsk {
namespace {
Static<OrderedMap<std::string, bool>> flags;
}

void MetaNotificationManager::SetFlag(const std::string& key, bool active) {
    // An unknown key falls back to the opposite of `active`, so its first value, even false, is
    // stored and announced.
    if (flags->ValueOr(key, !active) != active) {
        (*flags)[key] = active;
        OnNotificationChanged(key, active);
    }
}

bool MetaNotificationManager::IsActive(std::string_view key) { return flags->ValueOr(key); }

void RedDotNotifier::Enabled() {
    MetaNotificationManager::OnNotificationChanged.Add(*this, &RedDotNotifier::Refresh);
    Refresh();
}

void RedDotNotifier::Disabled() { MetaNotificationManager::OnNotificationChanged.RemoveAll(*this); }

void RedDotNotifier::Refresh() { redDotIcon->SetActive(MetaNotificationManager::IsActive(key)); }

RedDotNotifier& AddBadge(Object& button, std::string key) {
    const Wiring wiring;
    RedDotNotifier& notifier = button.Add<RedDotNotifier>();
    notifier.key = std::move(key);
    notifier.redDotIcon = AddRedDot(button).object;
    return notifier;
}

} // namespace orsk
