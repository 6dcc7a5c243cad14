#pragma once

#include "engine/time/date_time.h"
#include "engine/ui/graphics.h"
#include "widgets/kit/theme.h"

namespace orsk {

void ApplyStyle(Label& label, TextStyle style);

/// One line, which shrinks when it is short of room.
Label& AddLabel(Object& parent, std::string name, std::string_view text = {}, TextStyle style = TextStyle::Body);
/// Wraps at the width of its parent.
Label& AddParagraph(Object& parent, std::string name, std::string_view text = {}, TextStyle style = TextStyle::Body);

/// "2d 4h", "3h 05m", "4m 09s" or "12s".
std::string ShortDuration(TimeSpan span);
/// "03:05:09", or "05:09" under an hour.
std::string ClockDuration(TimeSpan span);

/// A label that counts down to an instant of the wall clock while it is shown.
class CountdownLabel final : public Fluent<CountdownLabel, Label> {
public:
    using Wording = std::function<std::string(TimeSpan left)>;

    /// Once for each `CountTo`, when no time is left.
    Event<> OnFinished;

    CountdownLabel& CountTo(DateTime utc);
    /// Leaves the text as it is.
    void Stop() { deadline.reset(); }
    /// In place of `ShortDuration`.
    CountdownLabel& Worded(Wording how) { return wording = std::move(how), *this; }

private:
    void Update() override;
    TimeSpan Refresh();

    Wording wording = ShortDuration;
    std::optional<DateTime> deadline;
    std::int64_t shownSeconds = -1;
};

CountdownLabel& AddCountdown(Object& parent, std::string name, TextStyle style = TextStyle::Body);

} // namespace orsk
