// Small packs, pictures and sheets for tests, written straight from docs/pack-format.md.
#pragma once

#include <fmt/core.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// Bytes by name, the names as the index holds them.
using PackFiles = std::map<std::string, std::string>;

inline std::string littleEndian(std::size_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

/// Everything before the index size. `filler` is the content of both variable blocks and the stored block.
inline std::string packHeader(const std::string& filler = "") {
    const std::string block = littleEndian(filler.size()) + filler;
    return std::string("VQD\0", 4) + std::string(16, 'h') + block + block + std::string(218, 'f') + block +
           littleEndian(32) + std::string(32, 'c');
}

/// The files in the index in the order given, which need not be sorted.
inline std::string buildPackInOrder(const std::vector<std::pair<std::string, std::string>>& files,
                                    const std::string& filler = "") {
    std::string index;
    std::string data;
    for (const auto& [name, bytes] : files) {
        index += littleEndian(bytes.size()) + littleEndian(data.size()) + littleEndian(name.size()) + name;
        data += bytes;
    }
    return packHeader(filler) + littleEndian(index.size()) + littleEndian(files.size()) + index +
           std::string(77, 't') + data;
}

inline std::string buildPack(const PackFiles& files, const std::string& filler = "") {
    return buildPackInOrder({files.begin(), files.end()}, filler);
}

/// A black PNG picture; tests tell pictures apart by their size.
inline std::string buildPng(std::size_t side) {
    const auto bigEndian = [](std::size_t number) {
        const std::string bytes = littleEndian(number);
        return std::string(bytes.rbegin(), bytes.rend());
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return bigEndian(data.size()) + body + bigEndian(checksum);
    };
    const std::string rows((side + 1) * side, '\0');
    uLongf size = compressBound(rows.size());
    std::string pixels(size, '\0');
    compress(reinterpret_cast<Bytef*>(pixels.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    const std::string greyscale("\x08\0\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(side) + bigEndian(side) + greyscale) +
           chunk("IDAT", pixels.substr(0, size)) + chunk("IEND", "");
}

/// The description of a sheet with one square frame.
inline std::string buildSheet(const std::string& frame, int side) {
    return fmt::format(
        "<plist><dict><key>frames</key><dict><key>{0}</key><dict>"
        "<key>frame</key><string>{{{{0,0}},{{{1},{1}}}}}</string><key>offset</key><string>{{0,0}}</string>"
        "<key>rotated</key><false/><key>sourceSize</key><string>{{{1},{1}}}</string>"
        "</dict></dict></dict></plist>",
        frame, side);
}

}  // namespace support
