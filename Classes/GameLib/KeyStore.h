// Encrypts secrets for the settings store with AES-256-GCM under a key that is made at random for each
// installation. A file of mode 0600 beside the settings stands in for the platform's protected key store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaskor {

class KeyStore {
public:
    /// The protected form of `secret`, different each time; nothing when no key can be kept.
    static std::optional<std::string> protect(std::string_view secret);

    /// Tells the protected form from a text that was stored before there was one.
    static bool isProtected(std::string_view stored);

    /// Nothing when the value was altered or belongs to another installation.
    static std::optional<std::string> reveal(std::string_view stored);
};

}  // namespace vaskor
