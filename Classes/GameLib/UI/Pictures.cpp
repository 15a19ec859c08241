#include "Pictures.h"

#include <fmt/core.h>

#include "GLRes.h"

namespace vaskor {
namespace {

Ref<const Frame> frameOf(std::string_view name) {
    return GLRes::getFrame(std::string(name));
}

}  // namespace

Ref<Sprite> picture(std::string_view name) {
    return make<Sprite>(frameOf(name));
}

void setPicture(Sprite& sprite, std::string_view name) {
    sprite.setFrame(frameOf(name));
}

void addFramedPortrait(Node& parent, const Ref<Sprite>& portrait, Point at, float portraitScale) {
    parent.add(picture("大头像框黑底.png"), at, 2);
    parent.add(portrait, {.at = at, .z = 3, .scale = portraitScale});
    parent.add(picture("大头像框.png"), at, 4);
}

Ref<NineSlice> stretchedPicture(std::string_view name, Size size) {
    return make<NineSlice>(frameOf(name), size);
}

Ref<ProgressBar> progressBar(std::string_view name, float percent, ProgressBar::Fill fill) {
    auto bar = make<ProgressBar>(frameOf(name), fill);
    bar->setPercent(percent);
    return bar;
}

std::vector<Ref<const Frame>> numberedFrames(std::string_view prefix, int first, int last) {
    std::vector<Ref<const Frame>> found;
    for (int number = first; number <= last; ++number) {
        if (auto frame = frameOf(fmt::format("{}{}.png", prefix, number))) found.push_back(std::move(frame));
    }
    return found;
}

}  // namespace vaskor
