// The file layer under the packs: one way to read a file on the device and a packaged asset, which only the
// Java side can reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vaskor {

inline constexpr const char* kAssetReaderClass = "com/quillmar/lib/AssertFileReader";

/// A file open for reading; it is closed when it is destroyed.
class qm_file {
public:
    /// The values are those of stdio, which the asset reader shares.
    enum class Whence { Start = 0, Current = 1 };

    virtual ~qm_file() = default;

    /// Reads at most `buffer.size()` bytes and returns their number, 0 at the end.
    virtual std::size_t read(std::span<char> buffer) = 0;
    virtual void seek(std::int64_t offset, Whence whence) = 0;
    virtual std::int64_t tell() = 0;
};

/// A name with a "/" is a path on the device, any other a packaged asset. Null when it cannot be opened.
std::unique_ptr<qm_file> qm_fopen(const std::string& name);

}  // namespace vaskor
