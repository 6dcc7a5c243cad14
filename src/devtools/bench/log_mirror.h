#pragma once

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

/// A well with room for one message of the log.
Label& AddLogLine(Object& parent);

} // namespace orsk::dev
