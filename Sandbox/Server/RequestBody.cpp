#include "RequestBody.h"

#include <openssl/evp.h>

#include "Serialisation.h"

namespace sandbox {
namespace {

constexpr std::string_view kPrefix = "r=";

/// The characters that the client inserts, the later insertion first.
constexpr std::pair<std::size_t, char> kScramble[] = {{7, 'k'}, {3, 'V'}};

/// Empty when the text is not Base64.
std::string fromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The padding is decoded as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(std::max(0, size - padding));
    return bytes;
}

/// Empty when the text is not scrambled.
std::string unscramble(std::string text) {
    for (const auto& [index, character] : kScramble) {
        if (index >= text.size() || text[index] != character) return {};
        text.erase(index, 1);
    }
    return fromBase64(text);
}

}  // namespace

Json::Value decodeBody(std::string_view body, Encoding encoding) {
    if (!body.starts_with(kPrefix)) return {};
    const std::string payload(body.substr(kPrefix.size()));
    const auto json = parseJson(encoding == Encoding::Plain ? payload : unscramble(payload));
    return json && json->isObject() ? *json : Json::Value();
}

}  // namespace sandbox
