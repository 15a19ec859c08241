/*
 * Serves the game's Java calls for packaged files from C streams, which are kept in a map under
 * integer handles. Opening looks a name up among the assets and stores its stream; reading,
 * seeking and telling find the stream again by handle, and closing erases the entry.
 */
#include "AssetReader.h"

#include "engine/Assets.h"

namespace desktop {
namespace {

using engine::java::Arguments;
using engine::java::Value;

constexpr const char* kReaderClass = "com/quillmar/lib/AssertFileReader";
constexpr int kNoHandle = 0;

}  // namespace

void AssetReader::defineMethods(engine::java::InProcessBackend& java) {
    java.defineStatic({kReaderClass, "fopen", "(Ljava/lang/String;)I"},
                      [this](const Arguments& in) { return open(in[0].text()); });
    java.defineStatic({kReaderClass, "fread", "(II)[B"},
                      [this](const Arguments& in) { return read(in[0].integer(), in[1].integer()); });
    java.defineStatic({kReaderClass, "ftell", "(I)I"}, [this](const Arguments& in) {
        std::FILE* stream = file(in[0].integer());
        // An unknown handle answers 0, just like a file at its start.
        return stream ? static_cast<int>(std::ftell(stream)) : 0;
    });
    java.defineStatic({kReaderClass, "fseek", "(III)V"}, [this](const Arguments& in) {
        if (std::FILE* stream = file(in[0].integer())) std::fseek(stream, in[1].integer(), in[2].integer());
        return Value();
    });
    java.defineStatic({kReaderClass, "fclose", "(I)V"}, [this](const Arguments& in) {
        files_.erase(in[0].integer());
        return Value();
    });
}

int AssetReader::open(const std::string& name) {
    const auto path = engine::assets::find(name);
    engine::FileHandle stream = path ? engine::openForReading(*path) : nullptr;
    if (!stream) return kNoHandle;
    // The counter rises before use, so the first handle is 1 and 0 stays free to mean failure.
    // Closed handles are not handed out again, so a stale one finds nothing.
    files_[++lastHandle_] = std::move(stream);
    return lastHandle_;
}

Value AssetReader::read(int handle, int count) {
    std::FILE* stream = file(handle);
    if (!stream || count < 0) return {};
    std::string bytes(static_cast<std::size_t>(count), '\0');
    // Cuts the buffer to what was read: asking for 100 with 30 bytes left gives 30.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream));
    return engine::java::Bytes{std::move(bytes)};
}

std::FILE* AssetReader::file(int handle) const {
    const auto found = files_.find(handle);
    return found == files_.end() ? nullptr : found->second.get();
}

}  // namespace desktop
