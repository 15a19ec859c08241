// Pictures by name, for screens that cannot do without them: a missing one is reported and leaves its place
// empty, so none of these gives null. Use `GLRes` for a picture that may be absent.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "Common.h"

namespace vaskor {

Ref<Sprite> picture(std::string_view name);
/// Shows another picture on the sprite, which takes its size.
void setPicture(Sprite& sprite, std::string_view name);
/// The picture stretched to the size with its corners intact.
Ref<NineSlice> stretchedPicture(std::string_view name, Size size);
/// A gauge that shows `percent` of the picture.
Ref<ProgressBar> progressBar(std::string_view name, float percent = 0,
                             ProgressBar::Fill fill = ProgressBar::Fill::Rightward);
/// For `act::animate`: `numberedFrames("run", 1, 6)` gives "run1.png" to "run6.png", less the missing ones.
std::vector<Ref<const Frame>> numberedFrames(std::string_view prefix, int first, int last);
/// Adds the picture in the large portrait frame, over the frame's dark ground, at z 2 to 4 of the parent.
void addFramedPortrait(Node& parent, const Ref<Sprite>& portrait, Point at, float portraitScale = 1);

/// One look of a button, as an argument: a picture name, any node, or nothing (`nullptr`, `{}` or "").
class Face {
public:
    Face(std::nullptr_t = nullptr) {}
    Face(std::string_view name) : node_(name.empty() ? nullptr : picture(name)) {}
    Face(const char* name) : Face(std::string_view(name)) {}
    Face(const std::string& name) : Face(std::string_view(name)) {}
    template <std::derived_from<Node> T>
    Face(Ref<T> node) : node_(std::move(node)) {}

    const Ref<Node>& node() const { return node_; }

private:
    Ref<Node> node_;
};

/// The picture names of a button.
struct ButtonArt {
    std::string_view normal;
    std::string_view pressed{};
    std::string_view disabled{};
};

inline constexpr ButtonArt kGreenButton{"空按钮1-绿.png", "空按钮2-绿.png"};
inline constexpr ButtonArt kRedButton{"空按钮1-红.png", "空按钮2-红.png"};
inline constexpr ButtonArt kGreyButton{"空按钮灰.png", "空按钮灰.png"};
inline constexpr ButtonArt kBackButton{"返回按钮1.png", "返回按钮2.png"};
/// The frame of most list rows, and the same with its dimmed look.
inline constexpr ButtonArt kListRow{"战场内容框.png", "战场内容框-高亮.png"};
inline constexpr ButtonArt kDimmableListRow{kListRow.normal, kListRow.pressed, "战场内容框-变暗.png"};

}  // namespace vaskor
