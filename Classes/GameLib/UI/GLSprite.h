// The free-standing button: it needs no menu, plays the click sound itself, and takes a finger that strays
// more than 30 points for a drag. Its faces keep their own anchors, so pictures sit centred on its position,
// and so do children placed at (0, 0).
#pragma once

#include "Pictures.h"
#include "TapButton.h"

namespace vaskor {

class GLSprite : public TapButton {
public:
    GLSprite();

    /// `GLSprite::create(kBackButton, {this, &View::returnSel})`. A face is a picture name or any node.
    static Ref<GLSprite> create(const ButtonArt& art, Handler handler);
    static Ref<GLSprite> create(const Face& normal, Handler handler);
    static Ref<GLSprite> create(const Face& normal, const Face& selected, Handler handler);
    static Ref<GLSprite> create(const Face& normal, const Face& selected, const Face& disabled,
                                Handler handler);

    /// Null when the button was made without one.
    const Ref<Node>& normalFace() const { return normal_; }

private:
    Rect hitArea() const override;
    void showPressed() override;
    void showReleased() override;
    void showIdle() override;
    void showEnabled(bool enabled) override;

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

}  // namespace vaskor
