// Feeds the pack reader. Whatever it opens must be readable to the last file.
#include "../Support/PackBuilder.h"
#include "FileSystem.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Stands in for a file on disk, so that `gl_load_res` can read bytes straight from the fuzzer.
class MemoryFile : public vaskor::qm_file {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t read(std::span<char> buffer) override {
        // `copy` throws when its start lies behind the end, so the position is capped; a read from
        // there gives 0 bytes.
        const std::size_t count =
            bytes_.copy(buffer.data(), buffer.size(), std::min(position_, bytes_.size()));
        position_ += count;
        return count;
    }
    void seek(std::int64_t offset, Whence whence) override {
        position_ = (whence == Whence::Start ? 0 : position_) + offset;
    }
    std::int64_t tell() override { return static_cast<std::int64_t>(position_); }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

void readEverything(std::string bytes) {
    const auto pack = vaskor::gl_load_res("fuzz", std::make_unique<MemoryFile>(std::move(bytes)));
    // Rejecting the bytes is a valid outcome; only a pack that was opened has to keep its promise.
    if (!pack) return;
    for (const auto& entry : pack->entries) {
        // Aborting turns an entry that is found but cannot be loaded into a crash, which the
        // fuzzer reports.
        if (pack->find(entry.name) && !vaskor::GL_GetFile(*pack, entry.name)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    // With zeros behind it, a short input gets past reads that would otherwise hit the end.
    const std::string padding(400, '\0');
    readEverything(input);
    readEverything(input + padding);
    // Behind a sound header, even a short input reaches the index.
    readEverything(support::packHeader() + input + padding);
    return 0;
}
