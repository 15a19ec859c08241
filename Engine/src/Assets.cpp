/*
 * Resolves bare asset names to regular files directly under one root directory and keeps a list of
 * the names that were not found. The root and the list are shared by the whole program, and until
 * setRoot() has given a directory every lookup fails.
 */
#include "engine/Assets.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine::assets {
namespace {

using namespace std::string_view_literals;

std::string rootDirectory;
std::vector<std::string> missingNames;

}  // namespace

void setRoot(std::string directory) {
    rootDirectory = std::move(directory);
}

const std::string& root() {
    return rootDirectory;
}

bool isPlainName(std::string_view name) {
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

std::optional<std::string> find(std::string_view name) {
    if (rootDirectory.empty() || !isPlainName(name)) return std::nullopt;
    const auto path = std::filesystem::path(rootDirectory) / name;
    std::error_code error;
    // With an error code, a path that cannot be examined counts as missing and does not throw.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

std::optional<std::string> read(std::string_view name) {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

void reportMissing(std::string_view name) {
    // A name already listed, even silently by recordMissing(), is not logged until clearMissing()
    // runs.
    if (std::ranges::find(missingNames, name) != missingNames.end()) return;
    recordMissing(name);
    log("missing asset: {}", name);
}

void recordMissing(std::string_view name) {
    if (std::ranges::find(missingNames, name) == missingNames.end()) missingNames.emplace_back(name);
}

const std::vector<std::string>& missing() {
    return missingNames;
}

void clearMissing() {
    missingNames.clear();
}

}  // namespace engine::assets
