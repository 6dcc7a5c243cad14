#include "devtools/bench/log_mirror.h"

#include "engine/draw/text_layout.h"
#include "engine/text/strings.h"
#include "widgets/kit.h"

namespace orsk::dev {

// The tag is dropped when the text is read, and meanwhile keeps the bracket from opening one.
std::string Literally(std::string_view text) { return Replace(text, "<", "<<b>"); }

std::string MirrorLine(LogLevel level, std::string_view message) {
    const char* color = level == LogLevel::Error ? "red" : (level == LogLevel::Warning ? "yellow" : "white");
    return Format("<color={0}>[{1}] {2}</color>\n", color, level <= LogLevel::Info ? "Log" : ToText(level),
                  Literally(message));
}

void LogLine::Show(LogLevel messageLevel, std::string_view text) {
    level = messageLevel;
    message = text;
    Fit();
}

void LogLine::LateUpdate() {
    if (label->Size() != fittedRoom) {
        Fit();
    }
}

void LogLine::Fit() {
    fittedRoom = label->Size();
    // The line end that closes every message draws nothing, and so takes no room.
    const auto fits = [&](std::string_view line) {
        const std::string_view drawn = line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
        return TextLayout::Measure(drawn, label->GetFormat(), fittedRoom.x).y <= fittedRoom.y;
    };
    std::string shown = MirrorLine(level, message);
    if (fittedRoom.x > 0 && fittedRoom.y > 0 && !fits(shown)) {
        // The longest start of the message, in characters, that fits with its mark: found by halving the gap between
        // a length that fits and one that does not.
        const auto cut = [&](int length) { return MirrorLine(level, std::string(TextPrefix(message, length)) + "…"); };
        int fitting = 0;
        int tooLong = TextLength(message);
        while (tooLong - fitting > 1) {
            const int middle = fitting + (tooLong - fitting) / 2;
            if (fits(cut(middle))) {
                fitting = middle;
            } else {
                tooLong = middle;
            }
        }
        shown = cut(fitting);
    }
    label->SetText(shown);
}

LogLine& AddLogLine(Object& parent) {
    Box& well = AddInset(parent, "Log").FillWidth().Height(104).Clipping();
    LogLine& line = well.object.Add<LogLine>();
    line.label = AddParagraph(well, "LogText", {}, TextStyle::Small).AlignLeft().AlignTop().Cover({16, 6});
    return line;
}

} // namespace orsk::dev
