// The element of the scene graph: a box with a place in its parent, children, actions, timers and touches.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class Canvas;
class Schedule;

/// How `Node::add` places a child; what is left out stays as the child has it.
struct Placement {
    std::optional<Point> at{};
    int z = 0;
    std::optional<Point> anchor{};
    std::optional<float> scale{};
    std::optional<int> tag{};
    std::optional<bool> visible{};
};

/// Always held by a `Ref`: `make<Node>()`. Children are placed from their parent's lower left corner and
/// inherit its transform and visibility, but neither its opacity nor its colour.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// This node as a `Ref` of its own class: `ref<HeroView>()`.
    template <class T = Node>
    Ref<T> ref() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree

    /// Places and adds the child and gives it back: `add(sprite, {.at = kTitleAt, .z = 2, .anchor =
    /// kLowerLeft})`. A null child is ignored.
    template <class T>
    Ref<T> add(Ref<T> child, const Placement& placement = {}) {
        place(child, placement);
        return child;
    }
    template <class T>
    Ref<T> add(Ref<T> child, Point at, int z = 0) {
        return add(std::move(child), Placement{.at = at, .z = z});
    }
    /// What every `add` goes through. A child that has another parent is detached from it first.
    virtual void addChild(const Ref<Node>& child, int z);

    /// Removal stops the actions and timers of the whole subtree. The node lives until the end of the frame.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();
    /// Leaves the parent but keeps actions and timers, which wait until the node enters a scene again.
    void detach();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with the tag, or null.
    Ref<Node> childByTag(int tag) const;
    /// The same, but also null when that child is no `T`.
    template <class T>
    Ref<T> childByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(childByTag(tag));
    }

    int z() const { return z_; }
    /// Moves the node above its siblings of that z. A negative z draws behind the parent.
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// A value for whoever handles this node. It reads back as `T{}` unless it was stored as exactly a `T`.
    void setUserData(std::any value) { userData_ = std::move(value); }
    template <class T>
    T userData() const {
        const T* value = std::any_cast<T>(&userData_);
        return value ? *value : T{};
    }
    const std::any& anyUserData() const { return userData_; }

    // Place and look

    /// Where the anchor lies in the parent.
    Point position() const { return position_; }
    virtual void setPosition(Point position);
    Point anchor() const { return anchor_; }
    virtual void setAnchor(Point anchor);
    /// While set, the position is that of the lower left corner; scaling and rotation still use the anchor.
    void setIgnoresAnchor(bool ignores) { ignoresAnchor_ = ignores; }
    /// Before scaling.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size);
    float width() const { return size().width; }
    float height() const { return size().height; }
    /// The middle of the node in its own coordinates: where a centred child goes.
    Point centre() const { return size().centre(); }

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool shown() const;
    /// 0 to 255.
    int opacity() const { return color_.a; }
    virtual void setOpacity(int opacity);
    /// The tint, with the opacity as its alpha.
    Color color() const { return color_; }
    /// Sets the tint and leaves the opacity alone.
    virtual void setColor(Color color);

    // Coordinates

    Transform toParentTransform() const;
    Transform toScreenTransform() const;
    Point toScreen(Point local) const { return toScreenTransform().apply(local); }
    Point toLocal(Point onScreen) const { return toScreenTransform().inverse().apply(onScreen); }
    /// The upright box around the node in its parent's coordinates.
    Rect bounds() const;
    Rect screenBounds() const;
    /// Whether the point lies on the node. A node without a size is never hit.
    bool hit(Point onScreen) const;
    /// Whether the window of a clipping ancestor hides that point of the screen.
    bool clippedAt(Point onScreen) const;

    // Life in a scene

    bool running() const { return running_; }
    /// Called when the node joins or leaves the running scene. Overrides call the base, which passes the
    /// news on to the children. Calling `onEnter` on a node outside any scene lets its actions and timers
    /// run.
    virtual void onEnter();
    virtual void onExit();

    // Actions and timers. Both wait while the node is not running.

    void run(Action action);
    /// Calls the function once after the delay. It counts as an action.
    void after(float seconds, std::function<void()> function);
    template <class Self>
    void after(float seconds, void (Self::*member)()) {
        after(seconds, bindToSelf(member));
    }
    void stopActions();
    bool hasActions() const;

    /// Calls the function every `interval` seconds (0: every frame). Scheduling a key again changes its
    /// interval and function but keeps the elapsed time.
    void schedule(std::string_view key, float interval, std::function<void()> function);
    template <class Self>
    void schedule(std::string_view key, float interval, void (Self::*member)()) {
        schedule(key, interval, bindToSelf(member));
    }
    /// A timer that cancels itself just before it fires.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> function);
    template <class Self>
    void scheduleOnce(std::string_view key, float delay, void (Self::*member)()) {
        scheduleOnce(key, delay, bindToSelf(member));
    }
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool scheduled(std::string_view key) const;

    // Touches

    /// The node is offered touches whenever it is running, from now on. Asking twice changes nothing.
    void listenForTouches(int priority, Swallow swallow);
    void stopListeningForTouches();
    bool listensForTouches() const { return touchWish_.has_value(); }

    /// True claims the touch; only then do the other three follow.
    virtual bool handleTouchBegan(const Touch& touch);
    virtual void handleTouchMoved(const Touch& touch);
    virtual void handleTouchEnded(const Touch& touch);
    virtual void handleTouchCancelled(const Touch& touch);

    // Drawing

    /// Draws the node and its subtree.
    void visit(Canvas& canvas, const Transform& parentToScreen);
    /// The rectangle, in the node's own coordinates, outside which nothing of its subtree shows.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

    /// What the node itself displays, for tools that inspect the screen.
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view shownPicture() const { return {}; }

protected:
    /// Draws the node alone; `toScreen` maps its own coordinates to the design space.
    virtual void draw(Canvas& canvas, const Transform& toScreen);
    /// Moves a child behind its siblings of the same z.
    void sendToBack(const Node& child);

private:
    friend class Director;

    struct TouchWish {
        int priority;
        Swallow swallow;
    };

    template <class Self>
    std::function<void()> bindToSelf(void (Self::*member)()) {
        return [self = static_cast<Self*>(this), member] { (self->*member)(); };
    }

    void place(const Ref<Node>& child, const Placement& placement);
    void insertChild(Ref<Node> child);
    void stopSubtree();
    void registerForTouches();
    Schedule& activeSchedule();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    int tag_ = kNoTag;
    std::any userData_;

    Point position_;
    Point anchor_;
    Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Color color_;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;

    std::unique_ptr<Schedule> schedule_;
    std::optional<TouchWish> touchWish_;
    Ref<TouchDispatcher::Listener> touchListener_;
};

}  // namespace engine
