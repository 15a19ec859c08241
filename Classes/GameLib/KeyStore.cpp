/*
 * Seals a secret into one string with AES-256-GCM and opens it again. Sealing loads the key from a
 * file beside the settings, or makes and stores one first, then draws a fresh nonce and joins
 * marker, nonce, tag and cipher text. Opening cuts the same pieces out by their fixed sizes and
 * never creates a key. Both directions run through `crypt`, and a failed step gives an empty
 * result.
 */
#include "KeyStore.h"

#include "engine/Files.h"
#include "engine/Settings.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace vaskor {
namespace {

using namespace std::string_view_literals;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The protected form is: marker, nonce, tag, cipher text. No typed password starts with a zero byte.
constexpr std::string_view kMarker = "\0GCM1"sv;
// The default IV length of GCM in OpenSSL, so `crypt` need not set one.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;
constexpr std::string_view kKeyFileName = "settings.key";

enum class Direction { Decrypt = 0, Encrypt = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> randomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), count) != 1) return std::nullopt;
    return bytes;
}

std::optional<std::string> storedKey() {
    auto key = engine::readFile(engine::settings::pathBeside(kKeyFileName));
    // The cipher reads 32 bytes through a bare pointer, so a key of another length must not reach
    // it.
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> storedOrNewKey() {
    if (auto key = storedKey()) return key;
    const std::string path = engine::settings::pathBeside(kKeyFileName);
    auto key = randomBytes(kKeySize);
    // The key is returned only after it was written; otherwise a secret could be sealed under a
    // key that `reveal` cannot load.
    return !path.empty() && key && engine::writeFile(path, *key) ? key : std::nullopt;
}

/// Transforms `text` in place. Encrypting fills in `tag`; decrypting checks it.
bool crypt(Direction direction, std::string key, std::string nonce, std::string& tag, std::string& text) {
    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypt = direction == Direction::Encrypt;
    int written = 0;
    // The order matters: GCM checks the tag in the final call, so decrypting sets it before, while
    // encrypting can read it only after.
    return cipher &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), encrypt) ==
               1 &&
           EVP_CipherUpdate(cipher, bytesOf(text), &written, bytesOf(text), static_cast<int>(text.size())) ==
               1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(cipher, bytesOf(text) + written, &written) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

std::optional<std::string> KeyStore::protect(std::string_view secret) {
    const auto key = storedOrNewKey();
    const auto nonce = randomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    std::string text(secret);
    if (!key || !nonce || !crypt(Direction::Encrypt, *key, *nonce, tag, text)) return std::nullopt;
    // A secret of 10 bytes becomes 5 + 12 + 16 + 10 = 43 bytes.
    return std::string(kMarker) + *nonce + tag + text;
}

bool KeyStore::isProtected(std::string_view stored) {
    return stored.starts_with(kMarker);
}

std::optional<std::string> KeyStore::reveal(std::string_view stored) {
    const auto key = storedKey();
    // At least 5 + 12 + 16 = 33 bytes are required, or the `substr` calls below could throw;
    // exactly 33 stands for an empty secret.
    if (!key || !isProtected(stored) || stored.size() < kMarker.size() + kNonceSize + kTagSize)
        return std::nullopt;
    stored.remove_prefix(kMarker.size());
    const std::string nonce(stored.substr(0, kNonceSize));
    std::string tag(stored.substr(kNonceSize, kTagSize));
    std::string text(stored.substr(kNonceSize + kTagSize));
    // On failure `text` may already hold unverified plain text, so it is dropped.
    if (!crypt(Direction::Decrypt, *key, nonce, tag, text)) return std::nullopt;
    return text;
}

}  // namespace vaskor
