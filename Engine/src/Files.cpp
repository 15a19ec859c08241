#include "engine/Files.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// mkstemp and mkdtemp take a name whose last six characters they replace with a unique ending.
constexpr std::size_t kUniqueEndingLength = 6;

std::string uniqueNamePattern(std::string prefix) {
    return prefix.append(kUniqueEndingLength, 'X');
}

}  // namespace

FileHandle openForReading(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return FileHandle(std::fopen(path.c_str(), "rb"));
}

std::optional<std::string> readFile(const std::string& path) {
    const FileHandle file = openForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, std::size_t{64} * 1024> piece;
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        bytes.append(piece.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

StagedFile::StagedFile(std::string path)
    : path_(std::move(path)), stagingPath_(uniqueNamePattern(path_ + ".")) {
    const int descriptor = mkstemp(stagingPath_.data());
    if (descriptor < 0) {
        stagingPath_.clear();
        return;
    }
    file_.reset(fdopen(descriptor, "wb"));
    if (!file_) close(descriptor);
}

StagedFile::~StagedFile() {
    if (!stagingPath_.empty()) std::remove(stagingPath_.c_str());
}

bool StagedFile::write(std::string_view bytes) {
    if (file_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        file_.reset();
    }
    return file_ != nullptr;
}

bool StagedFile::commit() {
    const FileHandle file = std::move(file_);
    // The bytes must reach the disk before the name does, or a power cut could leave an empty file.
    if (!file || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) return false;
    if (std::rename(stagingPath_.c_str(), path_.c_str()) != 0) return false;
    stagingPath_.clear();
    return true;
}

std::string makeUniqueFolder(std::string prefix) {
    std::string path = uniqueNamePattern(std::move(prefix));
    if (!mkdtemp(path.data())) return {};
    return path;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    StagedFile file(path);
    return file.write(bytes) && file.commit();
}

}  // namespace engine
