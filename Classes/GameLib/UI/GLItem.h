// The base of the rich list rows, whose three state pictures each carry the row's whole decoration. Without a
// handler a row only shows, and may then be the face of a menu item.
#pragma once

#include "RowButton.h"

namespace vaskor {

class GLItem : public RowButton {
public:
    GLItem() : RowButton(false) {}

    /// Null without a base picture.
    static Ref<GLItem> create(const Ref<Sprite>& base, Ref<Node> highlight, Ref<Node> disabled,
                              Handler handler);

protected:
    /// For a subclass's `create`, once the row is held by a `Ref`. The base picture gives the row its size
    /// and becomes a child, with all that it carries. False without a base picture; the others may be null.
    bool init(const Ref<Sprite>& base, Ref<Node> highlight, Ref<Node> disabled, Handler handler);

private:
    Rect hitArea() const override { return {{}, bounds().size}; }
    /// Disabling also ends the highlight, but only where there is a disabled picture to show.
    void showEnabled(bool enabled) override;
};

}  // namespace vaskor
