#include "devtools/bench/log_mirror.h"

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

Label& AddLogLine(Object& parent) {
    Box& well = AddInset(parent, "Log").FillWidth().Height(104).Clipping();
    return AddParagraph(well, "LogText", {}, TextStyle::Small).AlignLeft().AlignTop().Cover({16, 6});
}

} // namespace orsk::dev
