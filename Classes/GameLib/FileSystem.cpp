#include "FileSystem.h"

#include "engine/Files.h"

#include <algorithm>
#include <array>

namespace vaskor {
namespace {

using namespace std::string_view_literals;
using Entry = s_file_info::Entry;

constexpr std::string_view kMagic = "VQD\0"sv;
constexpr std::uint32_t kHeaderSize = 16;
constexpr std::uint32_t kFixedBlockSize = 218;
constexpr std::uint32_t kCheckBlockSize = 32;
constexpr std::uint32_t kTrailerSize = 77;
constexpr std::uint32_t kEntryFieldsSize = 12;
constexpr std::uint32_t kMaxNameSize = 127;
constexpr std::uint32_t kCopyPieceSize = 1024;

std::uint32_t littleEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// One read, and more only when the file gives fewer bytes than asked for.
bool readFully(qm_file& file, std::span<char> buffer) {
    while (!buffer.empty()) {
        const std::size_t count = file.read(buffer);
        if (count == 0) return false;
        buffer = buffer.subspan(count);
    }
    return true;
}

bool seekTo(qm_file& file, std::int64_t position) {
    file.seek(position, qm_file::Whence::Start);
    return file.tell() == position;
}

/// Whether the file is at least `size` bytes long. The asset reader cannot tell a length, so the last of
/// those bytes is read; that leaves the position at `size`.
bool reaches(qm_file& file, std::int64_t size) {
    char last = 0;
    return seekTo(file, size - 1) && readFully(file, {&last, 1});
}

/// Walks a pack's header. After the first failure every read gives nothing and `ok` is false.
class HeaderReader {
public:
    explicit HeaderReader(qm_file& file) : file_(file) {}

    bool ok() const { return ok_; }
    std::int64_t position() const { return position_; }

    void skip(std::uint32_t count) {
        position_ += count;
        ok_ = ok_ && reaches(file_, position_);
    }

    std::string bytes(std::uint32_t count) {
        // The length comes from the file, so it is checked before memory is set aside for it.
        const std::int64_t start = position_;
        skip(count);
        if (!ok_) return {};
        std::string result(count, '\0');
        ok_ = seekTo(file_, start) && readFully(file_, result);
        return result;
    }

    std::uint32_t number() {
        const std::string field = bytes(4);
        return ok_ ? littleEndian32(field) : 0;
    }

private:
    qm_file& file_;
    std::int64_t position_ = 0;
    bool ok_ = true;
};

/// Nothing unless exactly `count` entries fill the index.
std::optional<std::vector<Entry>> parseIndex(std::string_view index, std::uint32_t count) {
    std::vector<Entry> entries;
    while (index.size() >= kEntryFieldsSize) {
        const std::uint32_t nameSize = littleEndian32(index.substr(8));
        if (nameSize > kMaxNameSize || nameSize > index.size() - kEntryFieldsSize) return std::nullopt;
        entries.push_back({.size = littleEndian32(index),
                           .offset = littleEndian32(index.substr(4)),
                           .name = std::string(index.substr(kEntryFieldsSize, nameSize))});
        index.remove_prefix(kEntryFieldsSize + nameSize);
    }
    if (!index.empty() || entries.size() != count) return std::nullopt;
    return entries;
}

std::int64_t dataSize(const std::vector<Entry>& entries) {
    std::int64_t size = 0;
    for (const Entry& entry : entries) size = std::max(size, std::int64_t{entry.offset} + entry.size);
    return size;
}

std::string normalized(std::string_view name) {
    std::string result(name);
    for (char& c : result) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

/// Finds the entry and moves the pack's file to its first byte.
const Entry* seekToEntry(s_file_info& pack, std::string_view name) {
    const Entry* entry = pack.find(name);
    return entry && seekTo(*pack.file, pack.dataBase + entry->offset) ? entry : nullptr;
}

}  // namespace

const Entry* s_file_info::find(std::string_view fileName) const {
    const std::string key = normalized(fileName);
    // Names compare as unsigned bytes; with duplicate names, the one the halving meets first is found.
    std::ptrdiff_t low = 0;
    std::ptrdiff_t high = std::ssize(entries) - 1;
    while (low <= high) {
        const std::ptrdiff_t middle = (low + high) / 2;
        const int order = key.compare(entries[middle].name);
        if (order == 0) return &entries[middle];
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return nullptr;
}

std::unique_ptr<s_file_info> gl_load_res(const std::string& name) {
    return gl_load_res(name, qm_fopen(name));
}

std::unique_ptr<s_file_info> gl_load_res(const std::string& name, std::unique_ptr<qm_file> file) {
    if (!file) return nullptr;
    HeaderReader header(*file);
    if (header.bytes(kMagic.size()) != kMagic) return nullptr;
    header.skip(kHeaderSize);
    header.skip(header.number());  // the first variable block
    header.skip(header.number());  // the second
    header.skip(kFixedBlockSize);
    header.skip(header.number());  // the stored block
    if (header.number() != kCheckBlockSize) return nullptr;
    header.skip(kCheckBlockSize);

    const std::uint32_t indexSize = header.number();
    const std::uint32_t entryCount = header.number();
    auto entries = parseIndex(header.bytes(indexSize), entryCount);
    header.skip(kTrailerSize);
    // A pack that was cut short is refused whole, so that the registry falls back to the packaged copy.
    if (!header.ok() || !entries || !reaches(*file, header.position() + dataSize(*entries))) return nullptr;

    return std::make_unique<s_file_info>(s_file_info{.name = name,
                                                     .entries = std::move(*entries),
                                                     .file = std::move(file),
                                                     .dataBase = header.position()});
}

std::optional<std::string> GL_GetFile(s_file_info& pack, std::string_view name) {
    const Entry* entry = seekToEntry(pack, name);
    if (!entry) return std::nullopt;
    std::string bytes(entry->size, '\0');
    if (!readFully(*pack.file, bytes)) return std::nullopt;
    return bytes;
}

int GL_CopyFile(s_file_info& pack, std::string_view name, const std::string& path) {
    const Entry* entry = seekToEntry(pack, name);
    if (!entry) return -1;
    engine::StagedFile copy(path);
    std::array<char, kCopyPieceSize> piece;
    for (std::uint32_t left = entry->size; left > 0;) {
        const std::uint32_t count = std::min(left, kCopyPieceSize);
        if (!readFully(*pack.file, {piece.data(), count}) || !copy.write({piece.data(), count})) return -1;
        left -= count;
    }
    return copy.commit() ? 0 : -1;
}

}  // namespace vaskor
