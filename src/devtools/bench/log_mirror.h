#pragma once

#include "engine/scene/component.h"
#include "engine/text/log.h"

namespace orsk {
class Label;
class Object;
} // namespace orsk

namespace orsk::dev {

/// Makes a text show as it is written inside a label that obeys tags.
std::string Literally(std::string_view text);

/// "<color=yellow>[Warning] message</color>", and a line end.
std::string MirrorLine(LogLevel level, std::string_view message);

/// Shows one message of the log in the room of its label. One too long for it is cut to the longest start that fits
/// with a closing "…", so that the last row shown is whole and the well's edge never cuts through a row of letters.
/// The message is fitted again whenever the room changes.
class LogLine final : public Component {
public:
    Ref<Label> label;

    void Show(LogLevel level, std::string_view message);

private:
    void LateUpdate() override;
    void Fit();

    LogLevel level = LogLevel::Info;
    std::string message;
    Vec2 fittedRoom;
};

/// A well with room for a few lines of one message of the log.
LogLine& AddLogLine(Object& parent);

} // namespace orsk::dev
