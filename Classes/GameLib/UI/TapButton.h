// The base of the buttons that take touches by themselves, after menus, lists and icons have had their turn.
// It tells a tap from a drag, so that such a button can lie in something that scrolls, plays the click sound
// and calls its handler with itself.
#pragma once

#include "Common.h"

namespace vaskor {

class TapButton : public Sprite {
public:
    /// May be null: a tap then only clicks.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    /// Being disabled is only a look, which each kind of button shows in its own way. A button that must not
    /// react also needs `setTouch(false)`.
    void setEnable(bool enabled);
    bool getEnable() const { return enabled_; }

    /// A `GLItem` or `GLSprite` that enters the scene with its touch off stays deaf until it enters again.
    void setTouch(bool on) { touchOn_ = on; }

    /// Refuses touches outside this rectangle of the screen; an empty one sets no limit. The window of a list
    /// or scroll view that holds the button limits it in any case.
    void setListRect(const Rect& onScreen) { listRect_ = onScreen; }

    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

protected:
    /// What tells the kinds of button apart under the finger.
    struct Manner {
        /// A finger that strays further than this along either axis drags.
        float dragDistance = 0;
        /// Listens for touches even when its touch is off on entering the scene.
        bool alwaysListens = false;
        /// The pressed look ends with the first move instead of with the touch.
        bool dimsOnMove = false;
        bool clicksAfterDrag = false;
    };

    explicit TapButton(const Manner& manner) : manner_(manner) {}

    /// Where a touch counts, in the button's own coordinates.
    virtual Rect hitArea() const = 0;
    /// The look of a finger landing on the button, and of it lifting or, for a row, moving.
    virtual void showPressed() = 0;
    virtual void showReleased() = 0;
    /// The look of a press that ends without the finger lifting: cancelled, or cut off by leaving the scene.
    virtual void showIdle() { showReleased(); }
    /// Called when the value changes.
    virtual void showEnabled(bool enabled) = 0;

    /// The anchor in the button's own coordinates.
    Point anchorInPoints() const { return {anchor().x * width(), anchor().y * height()}; }

private:
    /// Whether a touch there is offered to the button at all: it is on, shown, and not clipped off.
    bool mayTake(Point onScreen) const;
    /// Ends the press, if any, with the look that fits how it ended.
    void release(bool lifted);

    Manner manner_;
    Handler handler_;
    Rect listRect_;
    /// Where the last finger offered to the button landed, on the screen.
    Point touchDown_;
    bool touchOn_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    bool dragged_ = false;
};

}  // namespace vaskor
