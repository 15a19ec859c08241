/*
 * Loads and saves the world as one JSON file, and lists and reads the packs of a folder. Failures
 * to read or write leave as exceptions, while a save file or pack that is not there gives an empty
 * optional.
 */
#include "Files.h"

#include <openssl/evp.h>

#include <fstream>
#include <sstream>

#include "JsonBuilders.h"
#include "Secrets.h"
#include "Serialisation.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveFile = "sandbox.json";

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::set<std::string> packNames(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code noFolder;
    // With the error code a folder that cannot be opened gives an empty loop instead of an
    // exception, so it counts as offering no packs.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".rzp")
            names.insert(entry.path().filename());
    }
    return names;
}

std::string md5Of(const std::string& bytes) {
    std::string digest(EVP_MD_size(EVP_md5()), '\0');
    auto* out = reinterpret_cast<unsigned char*>(digest.data());
    if (EVP_Digest(bytes.data(), bytes.size(), out, nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("cannot compute an MD5");
    }
    return toHex(digest);
}

}  // namespace

std::optional<World> loadWorld(const fs::path& folder) {
    const fs::path path = folder / kSaveFile;
    if (!fs::exists(path)) return std::nullopt;
    const std::string content = readFile(path);
    try {
        // Whatever fromJson throws is rethrown with the path in front. The file is read before the
        // try, so a failed read is not reported as damage.
        return fromJson<World>(parseJson(content).value_or(Json::nullValue));
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + " is damaged (" + error.what() + ")");
    }
}

void saveWorld(const World& world, const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path draft = folder / (std::string(kSaveFile) + ".new");
    std::ofstream file(draft, std::ios::binary);
    file << writeJson(toJson(world));
    file.close();
    // Checked after close, because the last bytes may fail only when they are flushed; a failed
    // open shows up here too. The old save is still untouched, since the rename comes last.
    if (!file) throw std::runtime_error("cannot write " + draft.string());
    fs::rename(draft, folder / kSaveFile);
}

Json::Value packList(const fs::path& folder) {
    const auto row = [&](const std::string& name) {
        const std::string bytes = readFile(folder / name);
        return object({{"filename", name}, {"md5", md5Of(bytes)}, {"size", bytes.size()}});
    };
    return object({{"files", arrayOf(packNames(folder), row)}});
}

std::optional<std::string> readPack(const fs::path& folder, const std::string& name) {
    // The name is compared with the listing before it is joined to the folder, so one with a path
    // in it finds nothing.
    if (!packNames(folder).contains(name)) return std::nullopt;
    return readFile(folder / name);
}

}  // namespace sandbox
