// The common shape of the refill and bag-full dialogs: the message frame on a modal layer, with a row of
// buttons. Unlike a message box it does not close by itself; its buttons' handlers see to that.
#pragma once

#include <string>

#include "GLModeLayer.h"
#include "Pictures.h"

namespace vaskor {

class OfferBox : public GLModeLayer {
public:
    // The captions stand apart from the buttons, so that they keep their shape when those are squeezed.
    struct ButtonRow {
        float y;
        float scaleX;
        float scaleY;
        float captionY;
        float captionSize;
    };

    static constexpr char kFramePicture[] = "提示框.png";

    static Ref<OfferBox> create(const ButtonRow& row);

    // `at` is in the frame's own coordinates.
    void addContent(Ref<Node> content, Point at);
    Ref<MenuItem> addButton(const ButtonArt& art, std::string caption, float x, Handler handler);

private:
    ButtonRow row_{};
    Ref<Node> frame_;
};

}  // namespace vaskor
