#include "Md5.h"

#include "GLSys.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace vaskor {
namespace {

constexpr int kFullDigits = 32;
constexpr int kShortDigits = 16;
/// Bounds the memory for a pack of any size; smaller pieces make the digest measurably slower than md5sum.
constexpr std::size_t kPieceSize = std::size_t{32} * 1024;

}  // namespace

void MD5Context::Deleter::operator()(evp_md_ctx_st* digestState) const {
    EVP_MD_CTX_free(digestState);
}

std::string MD5Context::hex() const {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void MD5Init(MD5Context& context) {
    context.state.reset(EVP_MD_CTX_new());
    if (context.state && !EVP_DigestInit_ex(context.state.get(), EVP_md5(), nullptr)) context.state.reset();
}

void MD5Update(MD5Context& context, std::string_view bytes) {
    if (context.state && !EVP_DigestUpdate(context.state.get(), bytes.data(), bytes.size()))
        context.state.reset();
}

bool MD5Final(MD5Context& context) {
    const auto state = std::move(context.state);
    return state && EVP_DigestFinal_ex(state.get(), context.digest.data(), nullptr);
}

std::optional<std::string> md5OfPath(const std::string& path) {
    const engine::FileHandle file = engine::openForReading(path);
    if (!file) return std::nullopt;
    MD5Context context;
    MD5Init(context);
    std::array<char, kPieceSize> piece;
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        MD5Update(context, {piece.data(), count});
    }
    if (std::ferror(file.get()) || !MD5Final(context)) return std::nullopt;
    return context.hex();
}

std::optional<std::string> MD5_file(const std::string& name, int digits) {
    // The names come from the server's list of packs, and must not lead out of the writable directory.
    if (!engine::assets::isPlainName(name)) return std::nullopt;
    const std::string path = GLSys::getTempDir() + name;
    engine::log("{}", path);
    const auto digest = md5OfPath(path);
    if (!digest || (digits != kFullDigits && digits != kShortDigits)) return std::nullopt;
    // The short form is the middle of the long one.
    return digest->substr((kFullDigits - digits) / 2, digits);
}

}  // namespace vaskor
