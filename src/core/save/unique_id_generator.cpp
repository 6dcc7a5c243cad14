/*
 * Joins a shortened hash of the device id, the UTC time and random hexadecimal digits into one
 * player identifier.
 */
#include "core/save/unique_id_generator.h"

#include "engine/math/random.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "services/services.h"
#include "services/storage/crypto.h"

namespace orsk::UniqueIDGenerator {

std::string GetStableDeviceId() { return ToUpper(Sha256Hex(Services().DeviceId()).substr(0, 12)); }

std::string GenerateUserID() {
    const std::string device = GetStableDeviceId();
    // Dividing by the ticks in one millisecond drops any smaller fraction.
    const std::int64_t milliseconds =
        (Clock::UtcNow() - DateTime::FromUnixSeconds(0)).Ticks() / (TimeSpan::TicksPerSecond / 1000);
    return Format("{0}_{1}_{2}", device, milliseconds, Random().Hex(8));
}

} // namespace orsk::UniqueIDGenerator
