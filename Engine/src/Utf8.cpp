/*
 * Decodes by taking one code point after another off the front of the text, and encodes by working
 * out the byte count from the size of the code point. Decoding accepts arbitrary bytes, while
 * encoding checks nothing and expects valid code points.
 */
#include "Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The smallest code point that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};
constexpr char32_t kLargest = 0x10FFFF;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The text must not be empty. At least one byte is taken off, which is what ends the loop in
// decodeUtf8().
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without a lead, and more than four fit no
    // UTF-8 sequence.
    if (length == 1 || length > 4) return kReplacementSign;

    // The mask leaves the lead's payload: E2 82 AC starts with 2, grows to 0x82 and ends as
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the next lead, so E2
        // 41 gives a replacement sign and then an A.
        if (text.empty() || !isContinuation(text.front())) return kReplacementSign;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Also refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that needs two
    // bytes.
    return code < kSmallest[length - 2] || code > kLargest || surrogate ? kReplacementSign : code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += takeCodePoint(text);
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        int following = 0;
        // Counts the continuation bytes: 0x20AC reaches two of the three limits, so a lead of E2
        // and two more bytes follow.
        for (const char32_t smallest : kSmallest) following += code >= smallest;
        result += static_cast<char>(kLeadBits[following] | code >> (6 * following));
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
    }
    return result;
}

}  // namespace engine
