#include "ImageFile.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";
/// Keeps a small hostile file from claiming gigabytes of pixels.
constexpr std::uint32_t kMaxSide = 8192;

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

std::optional<ImageSize> plausibleSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

/// A chunk is its data's length, a type, the data, and a checksum of type and data.
std::optional<ImageSize> inspectPng(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    constexpr std::size_t kHeaderLength = 13;
    std::optional<ImageSize> size;
    bool hasPixels = false;
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndian(chunks, 0, 4);
        if (length > chunks.size() - kFraming) break;
        const std::string_view body = chunks.substr(4, 4 + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        if (checksum != bigEndian(chunks, 8 + length, 4)) break;

        if (body.starts_with("IHDR") && length == kHeaderLength) {
            size = plausibleSize(bigEndian(body, 4, 4), bigEndian(body, 8, 4));
        }
        if (!size) break;
        hasPixels |= body.starts_with("IDAT");
        if (body.starts_with("IEND") && hasPixels) return size;
        chunks.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

/// A segment is 0xFF, a marker, and its length counting the two length bytes. The scan comes last.
std::optional<ImageSize> inspectJpeg(std::string_view segments) {
    constexpr std::uint32_t kFill = 0xFF;
    constexpr std::uint32_t kBaselineFrame = 0xC0;
    constexpr std::uint32_t kProgressiveFrame = 0xC2;
    constexpr std::uint32_t kScan = 0xDA;
    constexpr std::size_t kFrameHeaderLength = 9;
    std::optional<ImageSize> size;
    while (segments.size() >= 4 && bigEndian(segments, 0, 1) == kFill) {
        const std::uint32_t marker = bigEndian(segments, 1, 1);
        const std::size_t length = marker == kFill ? 1 : 2 + bigEndian(segments, 2, 2);
        if (length > segments.size()) break;
        if (marker == kScan) return segments.rfind(kJpegEnd) != std::string_view::npos ? size : std::nullopt;
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && length >= kFrameHeaderLength) {
            size = plausibleSize(bigEndian(segments, 7, 2), bigEndian(segments, 5, 2));
        }
        segments.remove_prefix(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> inspectImage(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return inspectPng(bytes.substr(kPngSignature.size()));
    if (bytes.starts_with(kJpegStart)) return inspectJpeg(bytes.substr(kJpegStart.size()));
    return std::nullopt;
}

SurfaceHandle decodeImage(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return SurfaceHandle(IMG_Load_RW(source, SDL_TRUE));
}

}  // namespace engine
