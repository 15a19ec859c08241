// Small text and file helpers of the generator. Failures are exceptions with a message for the author.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox::packs {

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, putting the place ("main.art:12") before the message of any failure.
template <typename Work>
auto reportingAt(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::runtime_error& error) {
        fail("{}: {}", place, error.what());
    }
}

/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
/// Splits at runs of blanks.
std::vector<std::string> wordsOf(std::string_view text);
double toNumber(std::string_view text);
std::u32string codePoints(std::string_view utf8);
std::string firstCharacter(std::string_view utf8);
/// Appends the low `count` bytes of `value`, lowest first.
void appendLittleEndian(std::string& bytes, std::size_t value, int count);

std::string readFile(const std::filesystem::path& path);
/// Replaces the file in one step, and leaves it alone when it holds these bytes already.
void updateFile(const std::filesystem::path& path, std::string_view bytes);
/// The files of a folder that have the extension, sorted by name.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

}  // namespace sandbox::packs
