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

/// Shows one message of the log in the room of its label. One that is too long is cut after the last whole line that
/// fits, and ends in "…", so that no row of letters is ever cut through. It fits the message again when the room
/// changes.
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
