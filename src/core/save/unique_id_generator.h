#pragma once

#include <string>

/// Makes the player's online identity.
namespace orsk::UniqueIDGenerator {

/// Twelve upper-case hexadecimal digits that stand for this device.
std::string GetStableDeviceId();
/// "3FA85F641C2B_1893499200000_9b1deb4d": the device, the time in milliseconds, and chance.
std::string GenerateUserID();

} // namespace orsk::UniqueIDGenerator
