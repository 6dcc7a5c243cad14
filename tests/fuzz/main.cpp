#include "engine/text/log.h"
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orsk::Log::consoleThreshold = orsk::LogLevel::Assert;
    // Never destroyed: the engine's own statics may be gone by the time the process exits.
    static orsk::FuzzTarget* const target = orsk::MakeFuzzTarget(FUZZ_TARGET).release();
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
