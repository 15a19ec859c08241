/*
 * Makes random hex strings, and hashes passwords and tokens, with OpenSSL. A stored password hash
 * begins with its own salt: `matchesHash` cuts that off, derives the key again through
 * `saltedHash` and compares the two whole texts.
 */
#include "Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace sandbox {
namespace {

// Stored hashes record only salt and key, so changing any of these three values stops existing
// ones from matching.
constexpr int kSaltDigits = 32;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 10'000;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The salt goes in as its hex text, not as decoded bytes. The result has 32 + 1 + 64 = 97
// characters.
std::string saltedHash(const std::string& password, std::string salt) {
    std::string key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                          static_cast<int>(salt.size()), kIterations, EVP_sha256(), kKeyBytes,
                          bytesOf(key)) != 1) {
        throw std::runtime_error("cannot hash a password");
    }
    return salt + ":" + toHex(key);
}

}  // namespace

std::string toHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

std::string randomHex(int digits) {
    std::string bytes(digits, '\0');
    if (RAND_bytes(bytesOf(bytes), digits) != 1) throw std::runtime_error("no random bytes");
    // One byte is drawn per digit, twice what is needed, so an odd count works too: 5 digits are
    // cut from 10.
    return toHex(bytes).substr(0, digits);
}

std::string hashPassword(const std::string& password) {
    return saltedHash(password, randomHex(kSaltDigits));
}

bool matchesHash(const std::string& password, const std::string& hash) {
    return !hash.empty() && sameSecret(saltedHash(password, hash.substr(0, kSaltDigits)), hash);
}

std::string hashToken(const std::string& token) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), bytesOf(digest));
    return toHex(digest);
}

bool sameSecret(const std::string& one, const std::string& other) {
    // The sizes must agree first, because `CRYPTO_memcmp` reads the same number of bytes from
    // both.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace sandbox
