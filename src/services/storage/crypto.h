#pragma once

#include "services/result.h"

#include <array>
#include <string_view>

namespace orsk {

/// The SHA-256 digest, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Lower-case hexadecimal digits from the system's generator, whatever the game's seed.
std::string UnpredictableHex(int digits);

/// Authenticated encryption (AES-256-GCM) under a key derived from a password.
class Cipher {
public:
    explicit Cipher(std::string_view password);

    /// Draws a fresh nonce each time.
    Result<std::string> Seal(std::string_view plain) const;
    /// Fails for another password, and for any change to the bytes.
    Result<std::string> Open(std::string_view sealed) const;

private:
    std::array<unsigned char, 32> key{};
};

} // namespace orsk
