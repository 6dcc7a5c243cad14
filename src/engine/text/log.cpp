/*
 * Formats a log line once, prints it to standard error if its level is high enough, and hands it
 * to the subscribers. `Abort` prints its message and ends the process, unless `TrapFatal` is at
 * work on the same thread; then it throws a `Trapped`, whose message `TrapFatal` returns.
 */
#include "engine/text/log.h"

#include "engine/text/fatal_trap.h"

#include <cstdlib>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace orsk {
namespace {

struct Trapped {
    std::string message;
};

thread_local bool trapping = false;

void Print(LogLevel level, const std::string& message) {
    static spdlog::logger console = [] {
        spdlog::logger logger("orskaldia", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::trace);
        return logger;
    }();
    // Indexed by the value of `LogLevel`, so the entries must keep the order of that enum. Its
    // last two levels share critical.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::trace,    spdlog::level::info,
                                                    spdlog::level::warn,     spdlog::level::err,
                                                    spdlog::level::critical, spdlog::level::critical};
    console.log(levels[static_cast<int>(level)], spdlog::string_view_t(message));
}

} // namespace

Event<LogLevel, const std::string&>& Log::OnMessage() {
    static Event<LogLevel, const std::string&> event;
    return event;
}

void Log::Emit(LogLevel level, std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    const std::string message = FormatList(pattern, arguments);
    if (level >= consoleThreshold) {
        Print(level, message);
    }
    // Without this flag a subscriber that logs would set off itself again without end.
    static bool handingOut = false;
    if (!std::exchange(handingOut, true)) {
        OnMessage()(level, message);
        handingOut = false;
    }
}

std::optional<std::string> TrapFatal(const std::function<void()>& work) {
    // The earlier value is put back afterwards, so a nested trap leaves the outer one in force.
    const bool wasTrapping = std::exchange(trapping, true);
    std::optional<std::string> message;
    try {
        work();
    } catch (const Trapped& trapped) {
        message = trapped.message;
    }
    trapping = wasTrapping;
    return message;
}

void Abort(const std::string& message) {
    if (trapping) {
        throw Trapped{message};
    }
    Print(LogLevel::Assert, message);
    std::abort();
}

} // namespace orsk
