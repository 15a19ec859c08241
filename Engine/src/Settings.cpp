/*
 * Keeps settings as text pairs in memory and stores them as one XML file. open() loads them, get()
 * and set() touch memory only, and flush() rewrites the whole file. Without a directory everything
 * still works except saving.
 */
#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <sstream>

namespace engine::settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kFileName = "settings.xml";
constexpr std::string_view kDamagedFileName = "settings.xml.damaged";

std::filesystem::path storeDirectory;
Values values;

std::optional<Values> parse(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("settings")) return std::nullopt;
    Values parsed;
    // A repeated key takes its last value, and a missing attribute reads as empty text.
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        parsed[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return parsed;
}

std::string serialize() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

}  // namespace

void open(const std::string& directory) {
    // Drops the earlier store first, including changes that were not flushed.
    close();
    if (directory.empty()) return;
    storeDirectory = directory;
    std::error_code error;
    // A failure here is not reported at once; it shows when flush() cannot write.
    std::filesystem::create_directories(storeDirectory, error);

    const std::string path = pathBeside(kFileName);
    if (!std::filesystem::exists(path, error)) return;
    // A file that cannot be read counts as empty text, which fails to parse and is treated as
    // damaged.
    if (auto stored = parse(readFile(path).value_or(""))) {
        values = std::move(*stored);
        return;
    }
    log("{} is damaged; starting with the defaults", path);
    // Moved aside so that the next flush() does not overwrite what might still be recovered.
    std::filesystem::rename(path, pathBeside(kDamagedFileName), error);
}

void close() {
    storeDirectory.clear();
    values.clear();
}

std::string pathBeside(std::string_view fileName) {
    // The empty result means that no store is open.
    return storeDirectory.empty() ? std::string() : (storeDirectory / fileName).string();
}

std::string get(std::string_view key, std::string_view fallback) {
    const auto entry = values.find(key);
    // Returns a copy, so later calls to set() or close() do not affect it.
    return std::string(entry == values.end() ? fallback : entry->second);
}

void set(std::string_view key, std::string_view value) {
    values[std::string(key)] = value;
}

bool flush() {
    if (storeDirectory.empty()) return false;
    if (writeFile(pathBeside(kFileName), serialize())) return true;
    log("cannot write {}", pathBeside(kFileName));
    return false;
}

}  // namespace engine::settings
