#pragma once

#include "engine/base/event.h"
#include "engine/text/format.h"

namespace orsk {

/// `Trace` is for lines written per hit or per frame. An `Error` is a fault of the game: it fails tests and journeys.
enum class LogLevel { Trace, Info, Warning, Error, Assert, Exception };

/// The game's log, with the patterns of `Format`. A line on a level that is off is never formatted. Main thread only.
class Log {
public:
    template <class... Args> static void Trace(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Trace, pattern, arguments...);
    }
    template <class... Args> static void Info(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Info, pattern, arguments...);
    }
    template <class... Args> static void Warning(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Warning, pattern, arguments...);
    }
    template <class... Args> static void Error(std::string_view pattern, const Args&... arguments) {
        Write(LogLevel::Error, pattern, arguments...);
    }
    template <class... Args> static void Write(LogLevel level, std::string_view pattern, const Args&... arguments) {
        if (level >= threshold) {
            Emit(level, pattern, {FormatArgument(arguments)...});
        }
    }

    /// Lines below this level are dropped.
    static inline LogLevel threshold = LogLevel::Info;
    /// Lines from this level up are also printed to the standard error stream.
    static inline LogLevel consoleThreshold = LogLevel::Warning;

    /// Outlives a run, so that a tool can watch launch and shutdown too. A line logged by a subscriber is printed
    /// but not handed out again.
    static Event<LogLevel, const std::string&>& OnMessage();

private:
    static void Emit(LogLevel level, std::string_view pattern, std::initializer_list<FormatArgument> arguments);
};

[[noreturn]] void Abort(const std::string& message);

/// Ends the process over a mistake in the code itself. Never for bad input.
template <class... Args> [[noreturn]] void Fatal(std::string_view pattern, const Args&... arguments) {
    Abort(Format(pattern, arguments...));
}

} // namespace orsk
