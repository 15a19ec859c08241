// MD5 digests, by which the packs on the device are compared with the server's list.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace vaskor {

struct MD5Context {
    struct Deleter {
        void operator()(evp_md_ctx_st* digestState) const;
    };

    /// The digest as 32 lower-case hexadecimal digits.
    std::string hex() const;

    std::unique_ptr<evp_md_ctx_st, Deleter> state;
    std::array<unsigned char, 16> digest{};  ///< set by `MD5Final`
};

void MD5Init(MD5Context& context);
void MD5Update(MD5Context& context, std::string_view bytes);
/// False when the crypto library offers no MD5.
bool MD5Final(MD5Context& context);

/// The digest of the file at `path` as 32 digits; nothing when it cannot be read.
std::optional<std::string> md5OfPath(const std::string& path);

/// The digest of the file `name` in the writable directory: all 32 digits or the middle 16. Nothing for
/// any other number of digits or a file that cannot be read.
std::optional<std::string> MD5_file(const std::string& name, int digits);

}  // namespace vaskor
