// What the drawing tests share: pictures made on the spot, a running scene and a look at the pixels.
#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Window.h"

namespace engine {

constexpr std::uint32_t kRedPixel = 0xFF0000;
constexpr std::uint32_t kGreenPixel = 0x00FF00;
constexpr std::uint32_t kBluePixel = 0x0000FF;
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;
constexpr std::uint32_t kBlackPixel = 0x000000;

enum class Format { Png, Jpeg };

/// `colorAt` gives 0xRRGGBB for a pixel counted from the upper left corner.
inline std::string imageFile(int width, int height, const std::function<std::uint32_t(int, int)>& colorAt,
                             Format format = Format::Png) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int i = 0; i < width * height; ++i) pixels.push_back(0xFF000000 | colorAt(i % width, i / width));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    std::string bytes(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(format == Format::Png ? IMG_SavePNG_RW(surface.get(), stream, 0)
                                    : IMG_SaveJPG_RW(surface.get(), stream, 0, 95),
              0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return bytes;
}

/// Red and green above, blue and white below.
inline std::uint32_t quarterAt(int x, int y, int width, int height) {
    if (y < height / 2) return x < width / 2 ? kRedPixel : kGreenPixel;
    return x < width / 2 ? kBluePixel : kWhitePixel;
}

inline Ref<const Frame> quarteredFrame(int width, int height) {
    const auto colorAt = [&](int x, int y) { return quarterAt(x, y, width, height); };
    return Frame::whole("quarters.png", Texture::decode(imageFile(width, height, colorAt)));
}

inline Ref<const Frame> whiteFrame(int width, int height) {
    return Frame::whole("white.png",
                        Texture::decode(imageFile(width, height, [](int, int) { return kWhitePixel; })));
}

class DrawingFixture : public testing::Test {
protected:
    DrawingFixture() {
        previousSink_ = setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        director().replaceScene(scene);
        director().step();
    }

    ~DrawingFixture() override {
        director().shutDown();
        frames().clear();
        textures().clear();
        setLogSink(previousSink_);
    }

    static std::unique_ptr<Window> openWindow(int width = 0, int height = 0) {
        std::string error;
        auto window = Window::open({.width = width, .height = height}, error);
        EXPECT_EQ(error, "");
        return window;
    }

    /// Draws the scene on a new window, of the design size unless told.
    void shoot(int width = 0, int height = 0) { shot = openWindow(width, height)->screenshot(); }

    /// The pixel above and to the right of a point of the design space, in a shot of the design size.
    std::uint32_t colorAt(Point point) const {
        return shot.at(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
    }

    /// The box around all that is not black, in pixels, y up.
    Rect inkBounds() const {
        Point low{shot.width, shot.height};
        Point high;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (colorAt({x, y}) == kBlackPixel) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return high == Point{} ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }

    static void runSteps(int count) {
        while (count-- > 0) director().step();
    }

    Ref<Scene> scene = make<Scene>();
    Screenshot shot;
    std::vector<std::string> logged;

private:
    LogSink previousSink_;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.width << " x " << rect.size.height << " at " << rect.left() << ", " << rect.bottom();
}

}  // namespace engine
