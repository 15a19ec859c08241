// The base of every screen: the common frame with its title and navigation buttons, the page and count
// boxes, and the few steps that nearly all screens take.
//
//     Ref<ExampleView> ExampleView::create() { return makeScreen<ExampleView>(VIEW_EXAMPLE); }
//
//     bool ExampleView::GetIn() {
//         const NavButton sort = navButton("排序按钮", {this, &ExampleView::openSort});
//         createInfo("示例title.png", backTo(VIEW_MAIN), sort);
//         addList();
//         return true;
//     }
#pragma once

#include "Common.h"
#include "Tags.h"
#include "ViewIds.h"

#include <string>
#include <utility>

namespace vaskor {

class Answer;
class GLLabelShadow;
struct Reward;

using IconModel = Reward;

// The background of the frame.
enum ViewStyle : int { VIEW_STYLE_FRAME, VIEW_STYLE_CONFIRM, VIEW_STYLE_FRAME_ALT, VIEW_STYLE_PATTERN };

// A button of the header bar. Without a handler or a normal picture it stays empty and cannot be hit.
struct NavButton {
    std::string normal{};
    std::string pressed{};
    Handler handler{};  // runs after the click sound
};

class GlobalView : public Layer {
public:
    GlobalView();

    // Builds the screen and tells whether that worked. A screen overrides GetIn, or init in its place.
    virtual bool init() { return GetIn(); }
    virtual bool GetIn() { return true; }
    // Removes the screen.
    virtual void GetOut();
    // Tells a screen that left by its own GetOut from one that another has replaced, which hands over to no
    // screen: a late answer would otherwise lay one over the screen that took its place.
    void onEnter() override;
    void onExit() override;

    // The frame

    // Releases the feature packs and draws the frame. A title that names no picture is shown as a text.
    void createInfo(const std::string& title, const NavButton& left = {}, const NavButton& right = {},
                    ViewStyle style = VIEW_STYLE_FRAME);
    // For screens that draw their own frame: only releases the feature packs.
    void createInfo() { unLoadrzp(); }
    // Drops the feature packs' sheets and all decoded textures; a screen then loads what it needs.
    static void unLoadrzp();

    // The button with the pictures `stem` + "1.png" and, pressed, `stem` + "2.png".
    static NavButton navButton(const std::string& stem, Handler handler);
    static NavButton backButton(Handler handler) { return navButton("返回按钮", std::move(handler)); }
    // A back button that only calls goTo.
    NavButton backTo(int viewId);

    // Both replace the title; an empty one leaves the screen without.
    void createTitleNameSprite(const std::string& name);
    void createTitleNameLabel(const std::string& text);

    // The page box at the lower left and the count box at the lower right. Each appears with its first text.
    void LeftMsg(const std::string& text);
    void RightMsg(const std::string& text);
    // "2/5" in the page box, for a list of `rowCount` rows; `page` counts from 0.
    void showPage(int page, std::size_t rowCount);
    // "所持数:12/40" in the count box.
    void showHeld(std::size_t count, int limit);
    // Moves a box that exists.
    void SetLeftMsgPos(Point at);
    void SetRightMsgPos(Point at);

    // Navigation

    // Adds `next` to the hub's content layer, removes this screen and gives `next` back. When `next` is null,
    // because it could not be built, this screen stays.
    template <class Screen>
    Ref<Screen> replaceWith(Ref<Screen> next) {
        handOverTo(next);
        return next;
    }
    // The same with the screen that Routes::create builds for the id.
    Ref<GlobalView> goTo(int viewId);
    // The other order: removes this screen first, then builds the screen for the id and adds it to the
    // content layer, so that the next screen is built without this one. The content layer stays empty when it
    // cannot be built.
    Ref<GlobalView> leaveFor(int viewId);

    // Refused requests

    // The answer's "msg" in a box titled "提示". In the tutorial the guided step can then be tried again.
    static void showRefusal(const Answer& answer, Handler onOk = {});
    // The same for a request without which there is no way on: the box says that its button tries again.
    static void offerRetry(const Answer& answer, Handler retry);

    // Pictures and texts that several screens share

    // Either may be null: for an unknown kind or item, and the caption also for a fragment.
    static Ref<Sprite> getIcon(const IconModel& model);
    static Ref<Label> getTextForIcon(const IconModel& model);
    static std::string getLeaderSkillName(const std::string& name, int level);
    // The badge of an area or a stage in that state.
    static Ref<Sprite> getDupType(int state);
    // The first 80 characters or so, followed by "..." when the text was longer. Writes the text and the
    // outcome to the log.
    static std::string shortStr(const std::string& text);
    // The same cut, without the line in the log.
    static std::string shortened(const std::string& text);
    // Endless bobbing around the place where the card is now.
    static Action cardAction(const Node& card);

    // The tutorial's overlay, which blocks touches even while it is hidden.
    static void HideBeginnersGuideLayer();
    static void showBeginnersGuideLayer();

    // Made by createInfo, also when they show nothing.
    Ref<MenuItem> leftButton;
    Ref<MenuItem> rightButton;
    Ref<Menu> navMenu;
    Ref<Sprite> headerBar;

private:
    void addNavButtons(const NavButton& left, const NavButton& right);
    void leftClick(Node& sender);
    void rightClick(Node& sender);
    void setTitle(Ref<Node> title);
    void handOverTo(const Ref<Node>& next);

    Handler leftHandler;
    Handler rightHandler;
    Ref<Node> titleNode;
    Ref<Node> leftMsgBox;
    Ref<Node> rightMsgBox;
    Ref<GLLabelShadow> leftMsgLabel;
    Ref<GLLabelShadow> rightMsgLabel;
    bool leavesByItself_ = false;
    bool replaced_ = false;
};

// Constructs a screen from `args`, tags it and builds it; null when building fails.
template <class Screen, class... Args>
Ref<Screen> makeScreen(int viewId, Args&&... args) {
    auto screen = make<Screen>(std::forward<Args>(args)...);
    GlobalView& view = *screen;
    view.setTag(viewId);
    return view.init() ? screen : nullptr;
}

}  // namespace vaskor
