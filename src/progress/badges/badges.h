#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// The flags behind the menu's red dots. They are never saved: each feature sets its own at every start-up.
class MetaNotificationManager {
public:
    static void SetFlag(const std::string& key, bool active);
    static bool IsActive(std::string_view key);

    /// Raised only for a change, or for a key's first value.
    static inline StaticEvent<const std::string&, bool> OnNotificationChanged;
};

/// Shows a dot while a badge's flag is set.
class RedDotNotifier final : public Component {
public:
    std::string key;
    Ref<Object> redDotIcon;

private:
    void Enabled() override;
    void Disabled() override;
    void Refresh();
};

/// Puts a red dot that follows `key` on the corner of a button.
RedDotNotifier& AddBadge(Object& button, std::string key);

} // namespace orsk
