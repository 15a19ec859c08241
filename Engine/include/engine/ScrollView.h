// A clipped window onto a larger node that is dragged along one axis, coasts and bounces back at its ends.
#pragma once

#include "engine/Layer.h"

namespace engine {

/// Its size is the window's. It listens at priority 0 and does not swallow.
class ScrollView : public Layer {
public:
    enum class Axis { Horizontal, Vertical };

    /// The size of `content` decides how far it scrolls; it may change at any time.
    static Ref<ScrollView> create(Size window, Axis axis, Ref<Node> content);

    const Ref<Node>& content() const { return content_; }
    /// Removes the old content and shows the new one at offset (0, 0).
    void setContent(Ref<Node> content);

    /// Where the content's lower left corner lies in the window: (0, 0) shows its lower left end.
    Point offset() const { return content_->position(); }
    /// Not limited to the content's ends. Any coasting stops.
    void setOffset(Point offset);
    /// Glides to the offset.
    void scrollTo(Point offset, float seconds);
    /// The offset that shows the content's upper right end.
    Point farthestOffset() const;

    void setBounces(bool bounces) { bounces_ = bounces; }
    /// Whether the current or latest touch has moved the content, so that buttons in it can ignore a drag.
    bool dragged() const { return dragged_; }

    std::optional<Rect> clipRect() const override { return Rect({}, size()); }
    void onExit() override;
    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    float along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
    Point offsetAt(float distance) const;
    float limited(float distance, float slack) const;
    /// False when an end was in the way.
    bool shift(float distance);
    void coast();
    void settle();
    void halt();

    Ref<Node> content_;
    Axis axis_ = Axis::Vertical;
    bool bounces_ = true;
    bool dragged_ = false;
    std::optional<int> finger_;
    /// Points per frame.
    float speed_ = 0;
};

}  // namespace engine
