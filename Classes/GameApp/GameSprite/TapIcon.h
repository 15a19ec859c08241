// The base of the small square icons that take taps by themselves, after lists and before row buttons. A tap
// plays no sound and calls the handler, if there is one, with the icon.
//
// No `create` of an icon gives null: one whose frame is missing stays empty and takes no touches.
#pragma once

#include <optional>
#include <string>

#include "Common.h"

namespace vaskor {

class TapIcon : public Sprite {
public:
    /// An icon lets the row beneath it see its touches too, until it has been switched off and on again.
    void setTouch(bool on);
    /// Refuses touches outside this rectangle of the screen; an empty one sets no limit. The window of a list
    /// that holds the icon limits it in any case.
    void setIconRect(const Rect& onScreen) { iconRect_ = onScreen; }

    void onEnter() override;
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

protected:
    /// A finger that strays further than `dragDistance` along either axis does not tap.
    explicit TapIcon(std::optional<float> dragDistance) : dragDistance_(dragDistance) {}

    /// Shows the frame with the picture from `pack` in its middle. False when the frame is missing.
    bool init(const std::string& frameName, const std::string& pack, const std::string& pictureName,
              float pictureScale, Handler handler);

private:
    std::optional<float> dragDistance_;
    Handler handler_;
    Rect iconRect_;
    /// Where the last finger offered to the icon landed, on the screen.
    Point touchDown_;
    bool touchOn_ = true;
    bool pressed_ = false;
};

}  // namespace vaskor
