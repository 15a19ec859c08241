// Random tokens, and passwords in the only form in which they are kept.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

std::string toHex(std::string_view bytes);

/// From the system's random source, whatever the game's seed.
std::string randomHex(int digits);

/// "<salt>:<key>", by PBKDF2 with a fresh salt.
std::string hashPassword(const std::string& password);
/// Nothing matches an empty hash.
bool matchesHash(const std::string& password, const std::string& hash);

/// For a long random token, which cannot be guessed and so needs neither salt nor a slow hash.
std::string hashToken(const std::string& token);

/// A comparison whose duration does not tell where the two differ.
bool sameSecret(const std::string& one, const std::string& other);

}  // namespace sandbox
