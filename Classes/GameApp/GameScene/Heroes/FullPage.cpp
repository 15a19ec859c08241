/*
 * Sets the large frame in the middle of the screen, with the title as the frame's child.
 */
#include "FullPage.h"

#include "Pictures.h"

namespace vaskor {
namespace {

constexpr Point kTitleAt{kScreenCentre.x, 915};

}  // namespace

Ref<Node> addPageFrame(Node& screen, std::string_view title) {
    const auto frame = screen.add(picture("超大框.png"), kScreenCentre);
    frame->add(picture(title), kTitleAt);
    return frame;
}

}  // namespace vaskor
