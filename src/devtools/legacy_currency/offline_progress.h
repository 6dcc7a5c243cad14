#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace orsk {
class Label;
}

namespace orsk::dev {

/// The first try at a reward for time away: a diamond of the older counter for each second.
class OfflineProgress final : public Component {
public:
    Ref<Label> goldText;
    Ref<Label> timeText;
    /// The collect button.
    Ref<Object> buton;

    static void SaveLastLoginTime();
    void GemEarnViaTime() const;

private:
    void Created() override;
    void Started() override;

    TimeSpan away;
};

} // namespace orsk::dev
