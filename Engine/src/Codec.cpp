/*
 * Converts bytes to and from base64 and unpacks gzip or zlib data up to a given size. Both base64
 * directions shift their input through a small bit buffer and take out whole groups from its upper
 * end.
 */
#include "engine/Codec.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Added to zlib's window size, this makes it accept both the gzip and the zlib header.
constexpr int kDetectHeader = 32;

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // At most 4 bits are still waiting here, so masking loses nothing and keeps the buffer
        // from overflowing.
        bits = (bits & 0xff) << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 0x3f];
    }
    // The last bits are filled up with zeros: "M" gives T, leaves 01, which becomes 010000 or Q,
    // and ends as "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 0x3f];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        // Padding ends the text, and so does any foreign character; what was decoded before it is
        // returned.
        if (digit == kAlphabet.npos) break;
        bits = (bits & 0xff) << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount & 0xff);
    }
    return bytes;
}

std::string base64DecodeWrapped(std::string_view text) {
    std::string joined(text);
    std::erase_if(joined, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return base64Decode(joined);
}

std::optional<std::string> gunzip(std::string_view packed, std::size_t maxSize) {
    // zlib counts its input in uInt, so a larger size would be cut short.
    if (packed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return std::nullopt;
    // Frees zlib's state on every return below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    std::array<char, std::size_t{16} * 1024> piece;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(piece.data(), piece.size() - stream.avail_out);
        // Checked after each piece, so the output outgrows the limit by at most 16 KiB before
        // unpacking stops.
        if (bytes.size() > maxSize) return std::nullopt;
    }
    // Truncated or damaged input ends the loop with another status, and the partial output is
    // discarded.
    if (status != Z_STREAM_END) return std::nullopt;
    return bytes;
}

}  // namespace engine
