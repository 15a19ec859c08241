/*
 * Keeps a panel above whichever scene is running and turns touches into clicks. Showing it
 * subscribes to touches and starts a keeper node, whose timer moves the panel into each new
 * running scene until it is dismissed. Derived panels build their look from the helpers here,
 * which add boxes and labels as children and record clickable areas as hot spots.
 */
#include "Panel.h"

#include <algorithm>
#include <limits>

namespace desktop {

using namespace engine;

namespace {

// Ranks add 0 or 1, so the results are max - 1 and max. A third rank would overflow here, and
// likewise in the touch priority below.
constexpr int kAboveTheGame = std::numeric_limits<int>::max() - 1;
constexpr int kBeforeTheGame = std::numeric_limits<int>::min() + 1;

/// A higher rank is drawn above and asked first.
int zOf(Panel::Rank rank) {
    return kAboveTheGame + static_cast<int>(rank);
}
int touchPriorityOf(Panel::Rank rank) {
    return kBeforeTheGame - static_cast<int>(rank);
}
constexpr float kCaptionSize = 28;
constexpr float kTitleSize = 30;
constexpr float kTitleBarHeight = 70;
constexpr float kAddressSize = 22;
constexpr Point kHintBelowAddress{0, -80};
constexpr const char* kOpenHint = "点击后在浏览器中打开";
constexpr const char* kNoBrowserHint = "未能打开浏览器，请自行访问上面的地址";

}  // namespace

Panel::Panel(const Rect& area, Rank rank) : rank_(rank) {
    Node::setPosition(area.origin);
    Node::setSize(area.size);
}

void Panel::show() {
    listenForTouches(touchPriorityOf(rank_), Swallow::Yes);
    keeper_ = make<Node>();
    // Entered by hand, since the keeper belongs to no scene that would do it.
    keeper_->onEnter();
    keeper_->schedule("follow the scene", 0, [this] { joinRunningScene(); });
    // Joins at once instead of waiting for the timer's first tick.
    joinRunningScene();
}

void Panel::dismiss() {
    // The frame that is running holds the keeper to its end, so its timer would still fire and put the panel
    // back into the scene.
    if (keeper_) keeper_->unscheduleAll();
    keeper_.reset();
    removeFromParent();
}

void Panel::joinRunningScene() {
    const Ref<Scene>& scene = director().runningScene();
    // Without a running scene nothing happens and the next tick tries again; while the scene stays
    // the same, the parent test makes the call a no-op.
    if (scene && parent() != scene.get()) scene->add(ref(), {.z = zOf(rank_)});
}

bool Panel::handleTouchBegan(const Touch& touch) {
    return hit(touch.location);
}

void Panel::handleTouchEnded(const Touch& touch) {
    const auto clicked = std::ranges::find_if(hotSpots_, [&](const HotSpot& spot) {
        // Press and release must fall in the same area, so sliding off a button before letting go
        // cancels the click.
        return spot.area.contains(toLocal(touch.start)) && spot.area.contains(toLocal(touch.location));
    });
    if (clicked != hotSpots_.end()) clicked->action();
}

void Panel::addPage(const Rect& sheet, const std::string& title) {
    // Y grows upwards: a sheet from 300 to 680 gets its bar from 610 to 680.
    const Rect titleBar{sheet.left(), sheet.top() - kTitleBarHeight, sheet.size.width, kTitleBarHeight};
    // Covers the design size from the panel's own origin, so a panel that calls this should itself
    // span the whole screen.
    addBox({{}, kDesignSize}, kShade);
    addBox(sheet, kPaper);
    addBox(titleBar, kInk);
    addText(title, titleBar.centre(), kTitleSize, kWhite);
}

Ref<Node> Panel::addBox(const Rect& area, Color fill) {
    return add(make<ColorLayer>(fill, area.size), area.origin);
}

Ref<Label> Panel::addText(const std::string& text, Point at, float fontSize, Color color, float width) {
    auto label = add(make<Label>(text, fontSize, TextBox{.size = {width, 0}}), at);
    label->setColor(color);
    return label;
}

void Panel::addButton(const std::string& caption, const Rect& area, Color fill,
                      std::function<void()> action) {
    addBox(area, fill);
    addText(caption, area.centre(), kCaptionSize, kWhite);
    onClick(area, std::move(action));
}

Ref<Label> Panel::addAddress(const Rect& area, Point at, float width, Opener open) {
    auto address = addText("", at, kAddressSize, kAccent, width);
    auto hint = addText(kOpenHint, at + kHintBelowAddress, kAddressSize, kFaintInk, width);
    onClick(area, [address, hint, open = std::move(open)] {
        // The text is read at click time, so an address set after construction is the one opened.
        if (!open(address->text())) hint->setText(kNoBrowserHint);
    });
    return address;
}

void Panel::onClick(const Rect& area, std::function<void()> action) {
    hotSpots_.push_back({area, std::move(action)});
}

}  // namespace desktop
