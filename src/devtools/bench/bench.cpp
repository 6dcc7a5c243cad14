/*
 * Builds a developer scene's side panel from kit widgets: a scrolling list of operations above a
 * line that mirrors the log.
 */
#include "devtools/bench/bench.h"

#include "devtools/bench/log_mirror.h"
#include "engine/text/strings.h"

namespace orsk::dev {
namespace {

constexpr float Gap = 8;

Box& AddBenchPanel(Canvas& canvas, std::string_view title) {
    Box& panel = AddPanel(canvas, "Bench").At(Anchor::Right).Width(Bench::Width).FillHeight().Gap(Gap);
    AddLabel(panel, "Title", title, TextStyle::Heading);
    return panel;
}

} // namespace

ToneButton& AddToolButton(Object& parent, std::string_view text) {
    // The object's name has no blanks or slashes: "Hurt / Heal" becomes "Hurt_Heal".
    ToneButton& button = AddButton(parent, Replace(Replace(text, " ", ""), "/", "_"), text, Tone::Neutral).Compact();
    button.label.FontSize(26);
    return button.Padding({10, 4});
}

Group& AddToolGrid(Object& parent, int columns) { return AddGrid(parent, "Tools", {0, 72}, columns).Gap(Gap); }

// Each member is built inside the one before, so canvas, panel and list must stay declared in that
// order.
Bench::Bench(std::string_view title, std::string_view keys)
    : canvas(NewCanvas("BenchCanvas", Order::Developer)), panel(AddBenchPanel(canvas, title)),
      list(AddScrollList(panel, "Operations")) {
    list.content.Gap(Gap);
    if (!keys.empty()) {
        AddParagraph(list.content, "Keys", keys, TextStyle::Muted).AlignLeft();
    }
    LogLine& mirror = AddLogLine(panel);
    Log::OnMessage().Add(mirror,
                         [&mirror](LogLevel level, const std::string& message) { mirror.Show(level, message); });
}

// Must come before the first AddAction, which puts its button into the current section's grid.
void Bench::Section(std::string_view title) {
    AddLabel(list.content, "Section", title).AlignLeft();
    section = AddToolGrid(list.content, 2);
}

// Edits run both ways. The slider writes the field, and 20 times a second the field is read back
// without notifying, so that the update doesn't come round as an edit. The field is held by
// reference and must live as long as its owner.
void Bench::Tune(std::string_view name, Component& owner, float& field, float least, float most) {
    Group& row = AddRow(list.content);
    Label& caption = AddLabel(row, "Caption", name, TextStyle::Small).AlignLeft().Width(215);
    Slider& slider = AddSlider(row, std::string(name)).AtLeast(0).Width(190).SetRange(least, most);
    slider.OnChanged.Add(owner, [&field](float value) { field = value; });
    owner.Every(0.05f, [&field, &slider, &caption] {
        slider.SetValue(field, Notify::No);
        caption.SetText("{0} {1:0.##}", slider.object.name, field);
    });
}

} // namespace orsk::dev
