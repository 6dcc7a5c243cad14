/*
 * Seals and opens byte strings with AES-256-GCM, and supplies the hashing and random digits used
 * elsewhere. A cipher derives its key once from the password; sealing and opening then share one
 * routine that runs the library in either direction. Sealing lays out the mark and nonce before
 * encrypting, because both are authenticated with the text, and opening checks that layout before
 * it decrypts.
 */
#include "services/storage/crypto.h"

#include "engine/text/log.h"

#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <span>
#include <vector>

namespace orsk {
namespace {

// Sealed bytes are: mark, nonce, ciphertext, tag. Players' files depend on every one of these numbers.
constexpr std::string_view Mark = "\x89ORSK1";
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// 6 + 12 = 18 bytes, so sealing adds 34 bytes to any text once the tag is counted.
constexpr int HeaderSize = Mark.size() + NonceSize;
constexpr std::string_view KeySalt = "Orskaldia save file";
// The password lies on the player's own disk, so stretching it further would only slow the launch.
constexpr int KeyRounds = 64;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // The high half comes first: 0xA7 becomes "a7".
        text += {Digits[byte >> 4], Digits[byte & 15]};
    }
    return text;
}

enum class Direction { Decrypt, Encrypt };

/// Encrypting writes `tag`; decrypting checks it. The header is authenticated along with the text.
bool Transform(Direction direction, const unsigned char* key, std::string_view header, std::string_view input,
               unsigned char* output, unsigned char* tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int size = 0;
    // The chain stops at the first step that fails, and its order matters. The update without an
    // output feeds in the header as authenticated data, before any text. The tag must be set
    // before the final call, which checks it, and can be fetched only after that call. When
    // decrypting, `output` is filled before the tag is checked, so a caller must discard it on
    // false.
    return context && input.size() < std::numeric_limits<int>::max() &&
           EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key, Bytes(header) + Mark.size(), encrypts) == 1 &&
           EVP_CipherUpdate(context, nullptr, &size, Bytes(header), HeaderSize) == 1 &&
           EVP_CipherUpdate(context, output, &size, Bytes(input), static_cast<int>(input.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1) &&
           EVP_CipherFinal_ex(context, output + size, &size) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1);
}

} // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(bytes), bytes.size(), digest.data());
    return Hex(digest);
}

std::string UnpredictableHex(int digits) {
    // Rounds up for odd counts: 5 digits take 3 bytes, whose 6 digits are then cut to 5.
    std::vector<unsigned char> bytes((digits + 1) / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        Fatal("The system has no source of random numbers.");
    }
    return Hex(bytes).substr(0, digits);
}

// The salt and rounds are fixed, so the same password gives the same key at every launch and older
// files still open.
Cipher::Cipher(std::string_view password) {
    // Going on with a wrong key would make a sound save look broken.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(KeySalt), KeySalt.size(), KeyRounds,
                          EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1) {
        Fatal("The system's cryptography library cannot derive a key.");
    }
}

Result<std::string> Cipher::Seal(std::string_view plain) const {
    std::string sealed(Mark);
    // For 100 bytes of text this makes 134: the nonce at 6, the body at 18 and the tag at 118.
    sealed.resize(HeaderSize + plain.size() + TagSize);
    unsigned char* body = Bytes(sealed) + HeaderSize;
    // The nonce must be drawn first, as Transform reads it out of `sealed`.
    if (RAND_bytes(body - NonceSize, NonceSize) != 1 ||
        !Transform(Direction::Encrypt, key.data(), sealed, plain, body, body + plain.size())) {
        return Failure{"encryption failed"};
    }
    return sealed;
}

Result<std::string> Cipher::Open(std::string_view sealed) const {
    // The size check also keeps the subtraction below from wrapping around; exactly 34 bytes is a
    // sealed empty text.
    if (sealed.size() < HeaderSize + TagSize || !sealed.starts_with(Mark)) {
        return Failure{"it is not an encrypted file"};
    }
    std::string plain(sealed.size() - HeaderSize - TagSize, '\0');
    std::string tag(sealed.substr(sealed.size() - TagSize));
    if (!Transform(Direction::Decrypt, key.data(), sealed, sealed.substr(HeaderSize, plain.size()), Bytes(plain),
                   Bytes(tag))) {
        return Failure{"it is damaged, or was written under another password"};
    }
    return plain;
}

} // namespace orsk
