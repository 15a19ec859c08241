// Reading and writing whole files.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a regular file for binary reading; null for anything else.
FileHandle openForReading(const std::string& path);

/// All bytes of a regular file, or nothing when it cannot be read to its end.
std::optional<std::string> readFile(const std::string& path);

/// A file that takes the place of `path` only once it is complete: the bytes go to a temporary file
/// beside it, mode 0600, which `commit` renames and the destructor otherwise deletes.
class StagedFile {
public:
    explicit StagedFile(std::string path);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    /// False when the file could not be created or written; `commit` then fails too.
    bool write(std::string_view bytes);
    /// Whether the file was created and no write has failed.
    bool isOpen() const { return file_ != nullptr; }
    bool commit();

private:
    std::string path_;
    std::string stagingPath_;
    FileHandle file_;
};

/// Makes a new folder, mode 0700, named `prefix` followed by a unique ending, and gives its path; empty, with
/// errno set, when none could be made.
std::string makeUniqueFolder(std::string prefix);

/// Replaces the file in one step, through a `StagedFile`.
bool writeFile(const std::string& path, std::string_view bytes);

}  // namespace engine
