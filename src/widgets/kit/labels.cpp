/*
 * Makes the kit's text widgets and words time spans for them. AddLabel and AddCountdown pass
 * through ApplyStyle, which takes size, colour and outline from the theme. A countdown is started
 * by CountTo, then Update refreshes it until its deadline passes.
 */
#include "widgets/kit/labels.h"

#include "engine/time/clock.h"

namespace orsk {

void ApplyStyle(Label& label, TextStyle style) {
    const Theme& theme = Theme::Get();
    const Theme::Text text = theme.Of(style);
    TextFormat& format = label.EditFormat();
    format.size = text.size;
    // A style smaller than the theme's smallest text keeps its own size as the minimum, so minSize
    // never exceeds size.
    format.minSize = Min(text.size, theme.smallestText);
    label.SetColor(text.color);
    label.paint = text.outlined ? TextPaint{.outlineColor = theme.outline} : TextPaint{.outline = 0, .drop = 0};
}

Label& AddLabel(Object& parent, std::string name, std::string_view text, TextStyle style) {
    Label& label = AddWidget<Label>(parent, std::move(name), text).Wrapping(false);
    ApplyStyle(label, style);
    return label;
}

Label& AddParagraph(Object& parent, std::string name, std::string_view text, TextStyle style) {
    // AddLabel turns wrapping off, so it has to be turned on afterwards.
    return AddLabel(parent, std::move(name), text, style).Wrapping().FillWidth();
}

std::string ShortDuration(TimeSpan span) {
    span = Max(span, TimeSpan());
    if (span.Days() > 0) {
        return Format("{0}d {1}h", span.Days(), span.Hours());
    }
    if (span.Hours() > 0) {
        return Format("{0}h {1:D2}m", span.Hours(), span.Minutes());
    }
    return span.Minutes() > 0 ? Format("{0}m {1:D2}s", span.Minutes(), span.Seconds()) : Format("{0}s", span.Seconds());
}

std::string ClockDuration(TimeSpan span) {
    span = Max(span, TimeSpan());
    // Days are folded into the hours: one day and two hours reads 26:00:00.
    const int hours = TruncateToInt(span.TotalHours());
    return Format(hours > 0 ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}", hours, span.Minutes(), span.Seconds());
}

CountdownLabel& CountdownLabel::CountTo(DateTime utc) {
    deadline = utc;
    // No remaining time gives -1, so the next Refresh is sure to write the text.
    shownSeconds = -1;
    Refresh();
    return *this;
}

// Rounded up, so that it reads 0 only when the time is really over.
TimeSpan CountdownLabel::Refresh() {
    // Needs a deadline; both callers make sure of one.
    const TimeSpan left = Max(*deadline - Clock::UtcNow(), TimeSpan());
    const std::int64_t seconds = (left.Ticks() + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
    // The text is worded again only when the whole second changes.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        SetText(wording(TimeSpan(seconds * TimeSpan::TicksPerSecond)));
    }
    return left;
}

void CountdownLabel::Update() {
    if (deadline && Refresh() == TimeSpan()) {
        // Stopping comes first, so that a listener may call CountTo again without its new deadline
        // being cleared.
        Stop();
        OnFinished();
    }
}

CountdownLabel& AddCountdown(Object& parent, std::string name, TextStyle style) {
    auto& label = AddWidget<CountdownLabel>(parent, std::move(name));
    ApplyStyle(label.Wrapping(false), style);
    return label;
}

} // namespace orsk
