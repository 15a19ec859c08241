// A fresh folder that is deleted, with all that is in it, when its owner goes.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Files.h"

namespace driver {

class TemporaryFolder {
public:
    TemporaryFolder() {
        const std::string prefix = std::filesystem::temp_directory_path() / "vaskor-";
        path_ = engine::makeUniqueFolder(prefix);
        if (path_.empty()) throw std::system_error(errno, std::generic_category(), prefix);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace driver
