/*
 * Builds a whole pack in memory. Names are brought into index form and sorted, one pass over them
 * grows the index and the data side by side, and then the blocks, the index, the trailer and the
 * data are joined in that fixed order.
 */
#include "PackWriter.h"

#include "Text.h"

namespace sandbox::packs {
namespace {

// The length is given because the zero byte would otherwise end the view after three characters.
constexpr std::string_view kMagic{"VQD\0", 4};
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kFixedBlockBytes = 218;
constexpr std::size_t kCheckBlockBytes = 32;
constexpr std::size_t kTrailerBytes = 77;
constexpr std::size_t kLongestName = 127;

void appendNumber(std::string& bytes, std::size_t value) {
    appendLittleEndian(bytes, value, 4);
}

/// Readers skip what these blocks hold, so they are left blank.
void appendBlock(std::string& bytes, std::size_t length) {
    appendNumber(bytes, length);
    bytes.append(length, '\0');
}

}  // namespace

std::string indexName(std::string name) {
    for (char& c : name) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string writePack(const Files& files) {
    // The views point into `files`, so the contents are not copied until they join the data. Keys
    // in index form make `A/b` and `a\b` collide.
    std::map<std::string, std::string_view> sorted;
    for (const auto& [name, bytes] : files) {
        if (name.size() > kLongestName) fail("the name {} is longer than {} bytes", name, kLongestName);
        if (!sorted.emplace(indexName(name), bytes).second) fail("the pack holds {} twice", name);
    }

    std::string index, data;
    for (const auto& [name, bytes] : sorted) {
        appendNumber(index, bytes.size());
        // The offset counts from the start of the data, so it is taken before the bytes are
        // appended: files of 10 and 5 bytes get 0 and 10.
        appendNumber(index, data.size());
        appendNumber(index, name.size());
        index += name;
        data += bytes;
    }

    std::string pack(kMagic);
    pack.append(kHeaderBytes, '\0');
    appendBlock(pack, 0);  // The two variable blocks.
    appendBlock(pack, 0);
    pack.append(kFixedBlockBytes, '\0');
    appendBlock(pack, 0);  // The stored block.
    appendBlock(pack, kCheckBlockBytes);
    appendNumber(pack, index.size());
    appendNumber(pack, sorted.size());
    pack += index;
    pack.append(kTrailerBytes, '\0');
    return pack += data;
}

}  // namespace sandbox::packs
