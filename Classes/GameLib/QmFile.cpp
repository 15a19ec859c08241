/*
 * Opens a file by name and returns one of two readers behind the same interface. One wraps a stdio
 * stream; the other drives a Java asset reader through static calls that pass an integer handle.
 * Each reader owns its stream or handle and closes it when destroyed.
 */
#include "QmFile.h"

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Java.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vaskor {
namespace {

namespace java = engine::java;

class DeviceFile : public qm_file {
public:
    explicit DeviceFile(engine::FileHandle stream) : stream_(std::move(stream)) {}

    std::size_t read(std::span<char> buffer) override {
        return std::fread(buffer.data(), 1, buffer.size(), stream_.get());
    }

    void seek(std::int64_t offset, Whence whence) override {
        fseeko(stream_.get(), offset, whence == Whence::Start ? SEEK_SET : SEEK_CUR);
    }

    std::int64_t tell() override { return ftello(stream_.get()); }

private:
    engine::FileHandle stream_;
};

/// A missing method reads as null: 0, no bytes, or no effect.
java::Value callReader(const char* name, const char* signature, const java::Arguments& arguments) {
    return java::callStatic({kAssetReaderClass, name, signature}, arguments).value_or(java::Value());
}

class AssetFile : public qm_file {
public:
    explicit AssetFile(int handle) : handle_(handle) {}
    ~AssetFile() override { callReader("fclose", "(I)V", {handle_}); }
    // A copy would close the same handle a second time.
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;

    std::size_t read(std::span<char> buffer) override {
        // The Java side takes a 32-bit count, so a larger buffer is filled only in part and the
        // caller must go by the returned number.
        const auto count = std::min<std::size_t>(buffer.size(), std::numeric_limits<int>::max());
        return callReader("fread", "(II)[B", {handle_, static_cast<int>(count)})
            .bytes()
            .copy(buffer.data(), count);
    }

    void seek(std::int64_t offset, Whence whence) override {
        // The cast below would change an offset outside the range of `int`, so such a seek leaves
        // the position as it is.
        if (!std::in_range<int>(offset)) return;
        callReader("fseek", "(III)V", {handle_, static_cast<int>(offset), static_cast<int>(whence)});
    }

    std::int64_t tell() override { return callReader("ftell", "(I)I", {handle_}).integer(); }

private:
    int handle_;
};

std::unique_ptr<qm_file> openAsset(const std::string& name) {
    const bool plain = engine::assets::isPlainName(name);
    // A refused name and a missing Java method both give 0, so they end in the same log line and
    // null as a failed open.
    const int handle = plain ? callReader("fopen", "(Ljava/lang/String;)I", {name}).integer() : 0;
    if (handle > 0) return std::make_unique<AssetFile>(handle);
    engine::log("file not found.");
    return nullptr;
}

}  // namespace

std::unique_ptr<qm_file> qm_fopen(const std::string& name) {
    engine::log("qm_fopen = {}", name);
    // For example, "a.rzp" is looked up as an asset and "/data/a.rzp" as a device path.
    if (name.find('/') == std::string::npos) return openAsset(name);
    auto stream = engine::openForReading(name);
    return stream ? std::make_unique<DeviceFile>(std::move(stream)) : nullptr;
}

}  // namespace vaskor
