/*
 * Looks a picture up by its bytes, moves it to the front of the list or unpacks it there, and then
 * drops pictures from the back until both limits hold. A failed unpacking is kept too, with a null
 * texture and no pixels, so it is not tried again while it stays in the list.
 */
#include "UploadCache.h"

#include <algorithm>

#include "ImageFile.h"
#include "Renderer.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxPixels = 24'000'000;
constexpr std::size_t kMaxUploads = 512;

Ref<const Upload> unpack(Renderer& renderer, const Ref<const std::string>& file) {
    Upload upload{.file = file, .generation = renderer.generation()};
    if (const SurfaceHandle surface = decodeImage(*file)) {
        upload.texture = renderer.upload(*surface);
        upload.pixels = surface->w * surface->h;
    } else {
        log("A picture cannot be unpacked: {}", SDL_GetError());
    }
    return make<Upload>(std::move(upload));
}

}  // namespace

Ref<const Upload> UploadCache::find(Renderer& renderer, const Ref<const std::string>& file) {
    const auto known =
        std::ranges::find_if(uploads_, [&](const auto& upload) { return *upload->file == *file; });
    if (known != uploads_.end()) {
        uploads_.splice(uploads_.begin(), uploads_, known);
        return uploads_.front();
    }
    // The local reference keeps the result alive even if the loop drops it: a picture of 6000 by
    // 5000 pixels exceeds the limit by itself, empties the list and is still returned.
    Ref<const Upload> upload = uploads_.emplace_front(unpack(renderer, file));
    pixels_ += upload->pixels;
    while (pixels_ > kMaxPixels || uploads_.size() > kMaxUploads) {
        pixels_ -= uploads_.back()->pixels;
        uploads_.pop_back();
    }
    return upload;
}

}  // namespace engine
