// The pack file system: opens a resource pack (docs/pack-format.md) on the device or among the packaged
// assets, and extracts its files. Main thread only, since a pack has a single file position.
#pragma once

#include "QmFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaskor {

/// An open pack.
struct s_file_info {
    struct Entry {
        std::uint32_t size = 0;
        std::uint32_t offset = 0;  ///< from `dataBase`
        std::string name;          ///< lower case, with backslashes
    };

    /// The entry of that name, whatever its letter case and kind of slashes, or null.
    const Entry* find(std::string_view fileName) const;

    std::string name;            ///< the name or path that the pack was opened with
    std::vector<Entry> entries;  ///< sorted by name
    std::unique_ptr<qm_file> file;
    std::int64_t dataBase = 0;
};

/// Opens the pack at a path (a name with a "/") or among the packaged assets; null when there is none or
/// it is damaged.
std::unique_ptr<s_file_info> gl_load_res(const std::string& name);

/// The same for a file that is open already.
std::unique_ptr<s_file_info> gl_load_res(const std::string& name, std::unique_ptr<qm_file> file);

/// The bytes of a file; nothing when the pack lacks it or it cannot be read whole.
std::optional<std::string> GL_GetFile(s_file_info& pack, std::string_view name);

/// Extracts a file to `path`: 0 when it is written, otherwise -1 and `path` is left as it was.
int GL_CopyFile(s_file_info& pack, std::string_view name, const std::string& path);

}  // namespace vaskor
