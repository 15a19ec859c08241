/*
 * Draws the parts that steps are put together from, and keeps the overlay on the hub under one
 * tag, by which overlay() and removeLayer() find it again. createInfoLayer() makes a whole text
 * step out of the overlay, the dialogue box and the full-screen button; other steps call
 * createOverlay() and add the pointer or the guide to it. No state is held here beyond the node
 * tree.
 */
#include "GuideKit.h"

#include "Sheets.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor::GuideKit {
namespace {

constexpr Color layerColor = kTransparent;

// In the dialogue box
constexpr Point kTextAt{420, 300};
constexpr TextBox kTextBox{{420, 160}, Align::Left, VerticalAlign::Centre};
constexpr Point kPromptAt{550, 190};
constexpr Color kPromptColor{255, 255, 0};

constexpr TextBox kSpeechBox{{420, 140}, Align::Centre, VerticalAlign::Centre};

// Keeps the second of two quick taps from skipping a text.
constexpr float kDeafSeconds = 1;

constexpr int kGirlZ = 8;
constexpr int kFingerZ = 10;
constexpr float kBounce = 20;
constexpr float kBounceSeconds = 0.2f;

void createInfoCase(std::string text, Node& parent) {
    const auto box = parent.add(picture("教学对话大框.png"), kScreenCentre);
    box->add(label(std::move(text), 26, kTextBox), kTextAt);
    box->add(outlinedLabel("请点击屏幕继续", 20, kPromptColor), kPromptAt);
}

}  // namespace

void loadPictures() {
    loadSheet("res.newplayer");
}

Ref<GLModeLayer> createOverlay(int z) {
    // A change of screen may have closed the pack, so it is opened again for each overlay.
    loadPictures();
    return _MainFrameView.add(make<GLModeLayer>(layerColor), {.z = z, .tag = TAG_GUIDE_OVERLAY});
}

Ref<Node> overlay() {
    return _MainFrameView.childByTag(TAG_GUIDE_OVERLAY);
}

void removeLayer() {
    _MainFrameView.removeChildByTag(TAG_GUIDE_OVERLAY);
    viewLayer.removeChildByTag(TAG_GUIDE_OVERLAY);
}

void createInfoLayer(std::string text, Handler onTap, int z) {
    const auto layer = createOverlay(z);
    createInfoCase(std::move(text), *layer);
    createLayerBtn(*layer, std::move(onTap));
}

void createLayerBtn(GLModeLayer& overlay, Handler onTap) {
    const auto menu = overlay.addSubMenu();
    menu->setTag(TAG_GUIDE_TAP_MENU);
    menu->add(button(make<ColorLayer>(kTransparent), std::move(onTap)), kScreenCentre);
    menu->setEnabled(false);
    menu->after(kDeafSeconds, [&self = *menu] { self.setEnabled(true); });
}

void createFinger(Node& parent, const Finger& finger) {
    const auto hand = parent.add(picture("教学手指头.png"),
                                 {.at = finger.at, .z = kFingerZ, .scale = finger.scale, .visible = false});
    hand->setRotation(finger.direction);
    // A turn by 180 degrees leaves the hand upside down; the flip sets it upright again.
    hand->setFlipY(finger.direction == POINT_LEFT);

    const bool upright = finger.direction == POINT_DOWN || finger.direction == POINT_UP;
    // The hand swings along the axis in which it points, 20 out and 20 back, 0.4 seconds a round.
    const Point bounce = upright ? Point{0, kBounce} : Point{kBounce, 0};
    const Action bouncing = act::forever(
        act::sequence({act::moveBy(kBounceSeconds, bounce), act::moveBy(kBounceSeconds, -bounce)}));
    // The hand is added invisible and shows itself after the delay, so the bounce starts only when
    // it can be seen.
    hand->run(act::sequence({act::delay(finger.delay), act::show(), bouncing}));
}

void createNPCGirl(Node& parent, Point foot, bool mirrored) {
    const auto girl = picture("教学女NPC.png");
    girl->setFlipX(mirrored);
    // The lower-left corner is what gets placed, so half the width is taken off: with the foot at
    // x 250 and a picture 200 wide, she starts at x 150 and is centred on 250.
    parent.add(girl, {.at = foot - Point{girl->width() / 2, 0}, .z = kGirlZ, .anchor = kLowerLeft});
}

void createNPCCase(Node& parent, Point at, std::string text) {
    const auto box = parent.add(picture("教学对话气泡.png"), at);
    box->add(label(std::move(text), 26, kSpeechBox, kBlack), box->centre());
}

}  // namespace vaskor::GuideKit
