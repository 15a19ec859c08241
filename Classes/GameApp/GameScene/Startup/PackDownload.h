// One pass of fetching packs into the writable directory. A pack takes the place of the old one only when it
// has arrived whole, with the listed checksum. The worker thread shares nothing with the main thread but the
// two atomic members.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Http.h"

namespace vaskor {

class PackDownload {
public:
    /// An entry of the update service's list.
    struct Pack {
        std::string filename;
        std::string md5;
        std::uint64_t size = 0;
    };

    /// Whether a listed name may become a file of the writable directory.
    static bool isPackName(std::string_view name);

    PackDownload(std::vector<Pack> packs, std::string baseUrl, std::string directory);

    /// The body of the worker thread: fetches the packs one after the other and skips those that fail.
    void downloadFile(const std::stop_token& stop);
    /// Stores a pack that was fetched in one piece.
    void downloadFileFinish(const Pack& pack, const engine::http::Response& response);

    std::uint64_t downloadedBytes() const { return downloadedBytes_; }
    /// The sum of the announced sizes.
    std::uint64_t totalBytes() const;
    /// Turns false after the last file has been closed.
    bool isDownloading() const { return isDownloading_; }

private:
    using Transfer = std::function<engine::http::Response(const engine::http::BodySink&)>;

    void copyFile(const Pack& pack, const Transfer& transfer);

    const std::vector<Pack> downloadList_;
    const std::string downloadBaseUrl_;
    const std::string tempDir_;
    std::atomic<std::uint64_t> downloadedBytes_ = 0;
    std::atomic<bool> isDownloading_ = true;
};

}  // namespace vaskor
