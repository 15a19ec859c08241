/*
 * Builds the dialog in steps: `create` sets up the frame and an empty menu, then the caller adds
 * content and buttons. The button row must be stored before addButton reads it.
 */
#include "OfferBox.h"

#include "GLRes.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFrameAt{320, 580};
constexpr int kFrameZ = 7;
constexpr int kContentZ = 8;
constexpr int kMenuZ = 9;
constexpr int kCaptionZ = 20;

}  // namespace

Ref<OfferBox> OfferBox::create(const ButtonRow& row) {
    GLRes::loadRes("res.main.rzp");
    auto box = make<OfferBox>();
    box->row_ = row;
    box->frame_ = box->add(picture(kFramePicture), kFrameAt, kFrameZ);
    box->addSubMenu(kMenuZ);
    return box;
}

void OfferBox::addContent(Ref<Node> content, Point at) {
    // A child of the frame, so its z counts only among the frame's children.
    frame_->add(std::move(content), at, kContentZ);
}

Ref<MenuItem> OfferBox::addButton(const ButtonArt& art, std::string caption, float x, Handler handler) {
    auto item = subMenu()->add(button(art, std::move(handler)), Point{x, row_.y});
    // Scales the button alone; the caption is added to the box.
    item->setScale(row_.scaleX, row_.scaleY);
    add(shadowLabel(std::move(caption), row_.captionSize), Point{x, row_.captionY}, kCaptionZ);
    return item;
}

}  // namespace vaskor
