/*
 * Draws the frame that screens share and carries out the change from one screen to the next.
 * createInfo lays down background, header bar, navigation buttons and title, while the page and
 * count boxes wait for their first text. Taps on the header buttons pass through leftClick or
 * rightClick, which play the sound and then run the stored handler. GetOut, onEnter and onExit
 * keep two flags between them, and handOverTo reads the result to stop a displaced screen from
 * adding another.
 */
#include "GlobalView.h"

#include "Answer.h"
#include "Badges.h"
#include "GLRes.h"
#include "GLSys.h"
#include "GameKit.h"
#include "Guide.h"
#include "MessageBox.h"
#include "RewardArt.h"
#include "ScreenRoutes.h"
#include "Sheets.h"
#include "Widgets.h"

#include <fmt/core.h>

namespace vaskor {
namespace {

constexpr int kHeaderZ = 4;
constexpr Point kHeaderAt{320, 767};
constexpr Point kTitleAt{320, 768};
constexpr float kTitleSize = 37;
constexpr Point kLeftButtonAt{89, 766};
constexpr Point kRightButtonAt{553, 766};

constexpr int kBoxZ = 10;
constexpr Point kLeftBoxAt{50, 120};
constexpr Point kLeftBoxFrameAt{18, 18};
constexpr Point kRightBoxAt{478, 120};
constexpr Point kRightBoxFrameAt{50, 18};

constexpr int kShortTextLimit = 80;

struct Background {
    ViewStyle style;
    const char* picture;
    Point at;
};

// A style missing from this table gets no background, because createInfo draws just the entries
// that match.
constexpr Background kBackgrounds[] = {
    {VIEW_STYLE_FRAME, "大方框.png", {320, 420}},
    {VIEW_STYLE_CONFIRM, "战斗确认大方框.png", {320, 411}},
    {VIEW_STYLE_FRAME_ALT, "大方框.png", {320, 420}},
    {VIEW_STYLE_PATTERN, "花纹底2.jpg", {320, 420}},
};

constexpr const char* kFeaturePacks[] = {"res.team",    "res.system",    "res.start",  "res.shop",
                                         "res.reg",     "res.newplayer", "res.friend", "res.fight",
                                         "res.explore", "res.activity"};

// An unusable button becomes an empty item instead of null, so leftButton and rightButton can be
// used after createInfo. The check also lets leftClick and rightClick call their handlers
// untested, since an item without a handler is never wired to them.
Ref<MenuItem> navItem(const NavButton& wanted, Handler onTap) {
    if (!wanted.handler || wanted.normal.empty()) return make<MenuItem>();
    return button(wanted.normal, wanted.pressed, std::move(onTap));
}

Ref<GLLabelShadow> boxLabel(const std::string& text) {
    return shadowLabel(text, 22, {42, 255, 0}, kLowerLeft);
}

// The overlay may hang in either of two parents; the main frame is searched first, and nothing
// happens when neither has it.
void setGuideOverlayVisible(bool visible) {
    auto overlay = _MainFrameView.childByTag(TAG_GUIDE_OVERLAY);
    if (!overlay) overlay = viewLayer.childByTag(TAG_GUIDE_OVERLAY);
    if (overlay) overlay->setVisible(visible);
}

}  // namespace

// A default that makeScreen overwrites with the view id before it calls init.
GlobalView::GlobalView() {
    setTag(TAG_VIEW_DEFAULT);
}

void GlobalView::GetOut() {
    // Must be set before the removal, because onExit reads it to tell this departure from a
    // replacement.
    leavesByItself_ = true;
    removeFromParent();
}

void GlobalView::onEnter() {
    // Both flags start afresh, so a screen that is added again after leaving can hand over as
    // before.
    leavesByItself_ = false;
    replaced_ = false;
    Layer::onEnter();
}

void GlobalView::onExit() {
    // True when something other than GetOut took the screen away. After its own GetOut it stays
    // false, and a later replaceWith still goes through.
    replaced_ = !leavesByItself_;
    Layer::onExit();
}

void GlobalView::createInfo(const std::string& title, const NavButton& left, const NavButton& right,
                            ViewStyle style) {
    // The release comes before any picture of the frame is made. A screen that needs sheets of its
    // own has to load them after createInfo, or they would be dropped here.
    unLoadrzp();
    GLRes::loadRes("res.main.rzp");
    for (const Background& background : kBackgrounds) {
        if (background.style == style) add(picture(background.picture), background.at);
    }
    headerBar = add(picture("大底框中.png"), kHeaderAt, kHeaderZ);
    addNavButtons(left, right);

    if (title.empty()) return;
    if (GLRes::hasPicture(title)) {
        createTitleNameSprite(title);
    } else {
        createTitleNameLabel(title);
    }
}

void GlobalView::unLoadrzp() {
    releaseSheets(kFeaturePacks);
}

NavButton GlobalView::navButton(const std::string& stem, Handler handler) {
    return {stem + "1.png", stem + "2.png", std::move(handler)};
}

NavButton GlobalView::backTo(int viewId) {
    // Uses goTo rather than leaveFor, so the player keeps the present screen if the target cannot
    // be built.
    return backButton({this, [this, viewId] { goTo(viewId); }});
}

void GlobalView::addNavButtons(const NavButton& left, const NavButton& right) {
    leftHandler = left.handler;
    rightHandler = right.handler;
    navMenu = addMenu(*this, kHeaderZ);
    rightButton = navMenu->add(navItem(right, {this, &GlobalView::rightClick}),
                               {.at = kRightButtonAt, .tag = TAG_NAV_RIGHT});
    leftButton = navMenu->add(navItem(left, {this, &GlobalView::leftClick}),
                              {.at = kLeftButtonAt, .tag = TAG_NAV_LEFT});
}

void GlobalView::leftClick(Node& sender) {
    GameKit::playClickSound();
    // Comes last because the handler may remove this screen, as the one from backTo does.
    leftHandler(sender);
}

void GlobalView::rightClick(Node& sender) {
    GameKit::playClickSound();
    rightHandler(sender);
}

void GlobalView::createTitleNameSprite(const std::string& name) {
    setTitle(name.empty() ? nullptr : picture(name));
}

void GlobalView::createTitleNameLabel(const std::string& text) {
    setTitle(text.empty() ? nullptr : shadowLabel(text, kTitleSize));
}

// The old title is removed before the new one is added, so two never overlap. An empty name or
// text arrives here as null.
void GlobalView::setTitle(Ref<Node> title) {
    if (titleNode) titleNode->removeFromParent();
    titleNode = add(std::move(title), kTitleAt, kHeaderZ);
}

void GlobalView::LeftMsg(const std::string& text) {
    // Box and label are made together, so an existing box implies a label. Later calls change only
    // the text, and a position given through SetLeftMsgPos is kept.
    if (leftMsgBox) return leftMsgLabel->SetText(text);
    leftMsgBox = add(make<Node>(), kLeftBoxAt, kBoxZ);
    leftMsgBox->add(picture("页码小框左.png"), kLeftBoxFrameAt);
    leftMsgLabel = leftMsgBox->add(boxLabel(text));
}

void GlobalView::RightMsg(const std::string& text) {
    if (rightMsgBox) return rightMsgLabel->SetText(text);
    rightMsgBox = add(make<Node>(), kRightBoxAt, kBoxZ);
    const auto frame = rightMsgBox->add(picture("页码小框右.png"), kRightBoxFrameAt);
    rightMsgLabel = frame->add(boxLabel(text));
    // Centres the text in the frame, whose child the label is: a frame 120 wide and a text 80 wide
    // give x = 20. This is worked out for the first text only.
    rightMsgLabel->setPosition({(frame->width() - rightMsgLabel->width()) / 2, -2});
}

void GlobalView::showPage(int page, std::size_t rowCount) {
    LeftMsg(pageText(page, rowCount));
}

void GlobalView::showHeld(std::size_t count, int limit) {
    RightMsg(fmt::format("所持数:{}/{}", count, limit));
}

void GlobalView::SetLeftMsgPos(Point at) {
    if (leftMsgBox) leftMsgBox->setPosition(at);
}

void GlobalView::SetRightMsgPos(Point at) {
    if (rightMsgBox) rightMsgBox->setPosition(at);
}

// A replaced screen drops `next` without adding it, yet replaceWith still returns it, so a result
// that is not null does not prove that the screen is on display.
void GlobalView::handOverTo(const Ref<Node>& next) {
    if (!next || replaced_) return;
    viewLayer.add(next);
    GetOut();
}

Ref<GlobalView> GlobalView::goTo(int viewId) {
    // The next screen is built while this one is still in place, and handOverTo decides only
    // afterwards whether it is added.
    return replaceWith(Routes::create(viewId));
}

// Does not pass through handOverTo, so the replaced_ flag has no say here.
Ref<GlobalView> GlobalView::leaveFor(int viewId) {
    GetOut();
    return viewLayer.add(Routes::create(viewId));
}

void GlobalView::showRefusal(const Answer& answer, Handler onOk) {
    Guide::actionFailed();
    MessageBox::ConMsg("提示", answer.msg(), std::move(onOk));
}

// Unlike showRefusal, this does not report a failed action to the tutorial.
void GlobalView::offerRetry(const Answer& answer, Handler retry) {
    MessageBox::ConMsg("提示", answer.msg() + "\n点击确定重试", std::move(retry));
}

Ref<Sprite> GlobalView::getIcon(const IconModel& model) {
    return rewardIcon(model);
}

Ref<Label> GlobalView::getTextForIcon(const IconModel& model) {
    return rewardCaption(model);
}

std::string GlobalView::getLeaderSkillName(const std::string& name, int level) {
    return leaderSkillName(name, level);
}

Ref<Sprite> GlobalView::getDupType(int state) {
    return stageBadge(state);
}

std::string GlobalView::shortened(const std::string& text) {
    // A length in bytes, not characters. If 240 of 300 bytes are kept, the result is those 240 and
    // "..."; if all 300 are kept, the text comes back unchanged.
    const std::size_t kept = GLSys::utf8StringCut(text, kShortTextLimit);
    return kept < text.size() ? text.substr(0, kept) + "..." : text;
}

std::string GlobalView::shortStr(const std::string& text) {
    std::string result = shortened(text);
    log("{} ({} bytes) is shown as {}", text, text.size(), result);
    return result;
}

Action GlobalView::cardAction(const Node& card) {
    // Both targets are computed once from this position, so the card does not drift: from y = 300
    // it moves to 306, then to 292, and so on. Place the card before calling this, since the
    // action keeps pulling it back to the old spot.
    const Point home = card.position();
    return act::forever(
        act::sequence({act::moveTo(1.5f, home + Point{0, 6}), act::moveTo(1.5f, home - Point{0, 8})}));
}

void GlobalView::HideBeginnersGuideLayer() {
    setGuideOverlayVisible(false);
}

void GlobalView::showBeginnersGuideLayer() {
    setGuideOverlayVisible(true);
}

}  // namespace vaskor
