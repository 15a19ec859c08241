#include "PackDownload.h"

#include <algorithm>
#include <cctype>

#include "Common.h"
#include "Md5.h"
#include "engine/Assets.h"
#include "engine/Files.h"

namespace vaskor {
namespace {

constexpr int kHttpOk = 200;

bool sameDigest(std::string_view left, std::string_view right) {
    return std::ranges::equal(
        left, right, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

bool PackDownload::isPackName(std::string_view name) {
    return assets::isPlainName(name) && name.ends_with(".rzp") && name.find("..") == std::string_view::npos;
}

PackDownload::PackDownload(std::vector<Pack> packs, std::string baseUrl, std::string directory)
    : downloadList_(std::move(packs)), downloadBaseUrl_(std::move(baseUrl)), tempDir_(std::move(directory)) {}

std::uint64_t PackDownload::totalBytes() const {
    std::uint64_t total = 0;
    for (const Pack& pack : downloadList_) total += pack.size;
    return total;
}

void PackDownload::downloadFile(const std::stop_token& stop) {
    for (const Pack& pack : downloadList_) {
        if (stop.stop_requested()) break;
        copyFile(pack, [&](const http::BodySink& sink) {
            return http::stream({.url = downloadBaseUrl_ + pack.filename}, sink, stop);
        });
    }
    isDownloading_ = false;
}

void PackDownload::downloadFileFinish(const Pack& pack, const http::Response& response) {
    copyFile(pack,
             [&](const http::BodySink& sink) { return sink(response.body) ? response : http::Response(); });
}

void PackDownload::copyFile(const Pack& pack, const Transfer& transfer) {
    StagedFile file(tempDir_ + pack.filename);
    MD5Context digest;
    MD5Init(digest);
    const http::Response response = transfer([&](std::string_view piece) {
        // A file that cannot be made ends the transfer at its first piece; a failed write ends it quietly.
        if (!file.isOpen()) {
            log("stream open error");
            return false;
        }
        // The progress counts what has arrived, whether or not it could be stored.
        downloadedBytes_ += piece.size();
        if (!file.write(piece)) return false;
        MD5Update(digest, piece);
        return true;
    });

    const auto logFailure = [&](std::string_view why) {
        log("download file error. {}: {}", pack.filename, why);
    };
    if (response.status != kHttpOk) {
        logFailure(fmt::format("status {} {}", response.status, response.error));
    } else if (!MD5Final(digest) || !sameDigest(digest.hex(), pack.md5)) {
        logFailure("its checksum is not the listed one");
    } else if (!file.commit()) {
        logFailure("it cannot be stored");
    }
}

}  // namespace vaskor
