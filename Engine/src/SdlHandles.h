// Owning pointers for SDL's handles.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

// The freeing function is part of the type, so the deleter stores nothing and a handle cannot be
// paired with the wrong SDL call. SharedTexture has no such deleter; whoever creates one must
// supply it.
template <auto Free>
struct SdlDeleter {
    void operator()(auto* handle) const { Free(handle); }  // NOLINT(cppcoreguidelines-no-malloc): RAII itself
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using SdlText = std::unique_ptr<char, SdlDeleter<SDL_free>>;
using SharedTexture = std::shared_ptr<SDL_Texture>;

/// Transparent black, 0xAARRGGBB.
inline SurfaceHandle blankSurface(int width, int height) {
    // Null if SDL cannot create the surface.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace engine
