// The plain row of a list. It is hit from its anchor upwards and to the right, which is all of it once it is
// anchored at its lower left corner, as a list does with its rows.
#pragma once

#include "Pictures.h"
#include "RowButton.h"

namespace vaskor {

struct HeroData;

class GLListSprite : public RowButton {
public:
    GLListSprite() : RowButton(true) {}

    /// `GLListSprite::create(kListRow, {this, &View::onRow})`. Never null: a row whose picture is missing has
    /// no size and takes no touches.
    static Ref<GLListSprite> create(const ButtonArt& art, Handler handler = {});
    /// The row shows the picture of `base`, a name or a sprite; the sprite itself is not added.
    static Ref<GLListSprite> create(const Face& base, Handler handler = {});
    static Ref<GLListSprite> create(const Face& base, const Face& highlight, const Face& disabled,
                                    Handler handler);

    /// Opens the hero's read-only detail over the hub; its back button returns to `callingView`.
    static void goCardDetailView(Node& callingView, const Ref<HeroData>& hero);

protected:
    void init(const Face& base, const Face& highlight, const Face& disabled, Handler handler);

private:
    Rect hitArea() const override { return {anchorInPoints(), bounds().size}; }
};

}  // namespace vaskor
