/*
 * Cuts text into pieces, decodes UTF-8 and moves whole files between disk and memory. A malformed
 * number, a missing folder or a failed read or write ends in fail, so callers get either a result
 * or an exception. UTF-8 is decoded by the lead bytes alone and is not checked for validity.
 */
#include "Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace sandbox::packs {
namespace {

// The leading one bits of the first byte give the length: 0xE4 is 1110 0100, so three bytes. ASCII
// has none and is raised to 1, which also keeps the loop in codePoints moving.
std::size_t characterLength(char lead) {
    return static_cast<std::size_t>(std::max(1, std::countl_one(static_cast<unsigned char>(lead))));
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece even when empty, so "a,,b" gives three pieces
    // and an empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

double toNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it can't use, so comparing the end pointer is what
    // refuses "12px".
    if (result.ec != std::errc() || result.ptr != end) fail("'{}' is not a number", text);
    return number;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string points;
    while (!utf8.empty()) {
        // A text cut off inside its last character must not be read past its end.
        const std::size_t length = std::min(characterLength(utf8[0]), utf8.size());
        // The shift masks off the length marker, and each following byte adds six bits: E4 B8 AD
        // becomes 0x4, 0x138, then 0x4E2D.
        char32_t point = static_cast<unsigned char>(utf8[0]) & (0xffU >> length);
        for (const char next : utf8.substr(1, length - 1)) point = point << 6 | (next & 0x3f);
        points += point;
        utf8.remove_prefix(length);
    }
    return points;
}

std::string firstCharacter(std::string_view utf8) {
    return utf8.empty() ? std::string() : std::string(utf8.substr(0, characterLength(utf8[0])));
}

void appendLittleEndian(std::string& bytes, std::size_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void updateFile(const std::filesystem::path& path, std::string_view bytes) {
    if (std::filesystem::exists(path) && readFile(path) == bytes) return;
    const std::filesystem::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the buffer, so a disk that fills up at this point still shows in the check
    // below, before the rename replaces the old file.
    file.close();
    if (!file) fail("cannot write {}", path.string());
    std::filesystem::rename(draft, path);
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    if (!std::filesystem::is_directory(folder)) fail("{} is not a folder", folder.string());
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == extension) files.push_back(file.path());
    }
    // The directory iterator promises no order, so sorting keeps results the same from run to run.
    std::ranges::sort(files);
    return files;
}

}  // namespace sandbox::packs
