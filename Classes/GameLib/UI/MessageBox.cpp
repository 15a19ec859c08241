/*
 * Plays toasts and notices as action sequences on nodes, and builds the boxes on MessageDialog. A
 * toast goes to the toast layer or to a node that toastHost remembers, so that cleanMessageForShow
 * can find it again. A notice waits off screen, is moved to its place after the delay, then rises
 * and fades part by part. For a box, open gives the dialog, addPanel fills it and addButton ties
 * in the handlers.
 */
#include "MessageBox.h"

#include <optional>
#include <vector>

#include "GLRes.h"
#include "MessageDialog.h"
#include "Tags.h"
#include "Widgets.h"
#include "ZOrders.h"

namespace vaskor {
namespace {

constexpr Point kToastWaitsAt{320, -1000};
constexpr Point kToastStartsAt{320, 380};
constexpr float kSecondToastDelay = 2;
constexpr int kHostedToastZ = 100;

constexpr Point kNoticeWaitsAt{-1000, -1000};
constexpr Point kNoticeAt{320, 490};
constexpr Point kNoticeEndsAt{320, 530};
constexpr float kNoticeFadeSeconds = 0.3f;
constexpr float kRollHoldSeconds = 1;
// Has to outlast the hold and the fade, 1 + 0.3 s, or the notice would be removed before it has
// faded.
constexpr float kRollLifeSeconds = 1.6f;
constexpr float kSearchHoldSeconds = 1.3f;
constexpr int kNoticeZ = 10;
constexpr int kRollingTextZ = 999;
constexpr int kSearchContentZ = 6;

constexpr Point kPanelAt{320, 580};
// Counted within the panel, like the title and text heights given to addPanel; the button
// positions below are counted within the dialog.
constexpr float kUntitledTextY = 225;
constexpr Point kOnlyButtonAt{320, 450};
constexpr Point kOkButtonAt{210, 450};
constexpr Point kCancelButtonAt{430, 450};

/// The node that was last given a toast of its own.
LayerRef toastHost;

// A picture 60 points high has half = 30: it rises 110 points from y 380 to 490 in 0.3 s, stands
// for 1 s, then rises 130 to 620 while it fades out. The opening fadeTo makes it transparent
// before it is placed on the screen.
Action toastAnimation(float pictureHeight) {
    const float half = pictureHeight / 2;
    return act::sequence({
        act::fadeTo(0, 0),
        act::place(kToastStartsAt),
        act::spawn({act::moveBy(0.3f, {0, half + 80}), act::fadeIn(0.3f)}),
        act::delay(1),
        act::spawn({act::moveBy(0.5f, {0, half + 100}), act::fadeOut(0.5f)}),
    });
}

/// Null when the host or the picture is missing. Without a last step the toast stays, transparent, where it
/// ended until its layer is emptied.
Ref<Sprite> addToast(const LayerRef& host, std::string_view name, int z, float delay,
                     std::optional<Action> lastStep) {
    const auto toast = host ? GLRes::getSprite(std::string(name)) : nullptr;
    if (!toast) return nullptr;
    std::vector<Action> steps{act::delay(delay), toastAnimation(toast->height())};
    if (lastStep) steps.push_back(std::move(*lastStep));
    toast->run(act::sequence(std::move(steps)));
    return host.add(toast, {.at = kToastWaitsAt, .z = z});
}

// The notice is hidden only for the instant of the move, so the jump from its waiting place is not
// seen.
Action appearAsNotice(float delay) {
    return act::sequence({act::delay(delay), act::hide(), act::moveTo(0.001f, kNoticeAt), act::show()});
}

Action fadeOutAfter(float delay) {
    return act::sequence({act::delay(delay), act::fadeOut(kNoticeFadeSeconds)});
}

/// Opacity is not inherited, so each part of a notice fades by itself.
void runOnDescendants(Node& node, const Action& action, int levels) {
    // One level stands for the direct children, so 3 goes down to the great-grandchildren.
    if (levels == 0) return;
    for (const auto& child : node.children()) {
        child->run(action);
        runOnDescendants(*child, action, levels - 1);
    }
}

void ClearSprite(Node& notice) {
    notice.removeAllChildren();
    notice.removeFromParent();
}

/// A prepared notice fades itself and three levels below it; a text fades only the parts it is drawn with.
enum class Fading { WholeNotice, TextParts };

void roll(Node& parent, const Ref<Node>& notice, float delay, int z, Fading fading) {
    // With no delay the notice appears at once, starts to rise and fade after 1 s, is out of sight
    // at 1.3 s and is cleared at 1.6 s.
    const float hold = delay + kRollHoldSeconds;
    parent.add(notice, kNoticeWaitsAt, z);
    // The callback holds a bare pointer because the notice runs it itself; a Ref kept in its own
    // action would make the notice own itself.
    notice->run(act::sequence({appearAsNotice(delay), act::delay(delay + kRollLifeSeconds),
                               act::call([self = notice.get()] { ClearSprite(*self); })}));
    notice->run(act::sequence({act::delay(hold), act::moveTo(kNoticeFadeSeconds, kNoticeEndsAt)}));
    if (fading == Fading::WholeNotice) notice->run(fadeOutAfter(hold));
    runOnDescendants(*notice, fadeOutAfter(hold), fading == Fading::WholeNotice ? 3 : 1);
}

Ref<Sprite> searchNotice(std::string_view pictureOrText) {
    if (const auto found = GLRes::findSprite(std::string(pictureOrText))) {
        // The found sprite hangs one level below the carrier, as the label does below the strip,
        // so the one-level fade in SearchMsg reaches either.
        auto carrier = make<Sprite>();
        carrier->setSize(found->size());
        carrier->add(found, {.z = kSearchContentZ, .anchor = kLowerLeft});
        return carrier;
    }
    auto strip = picture("探险提示条.png");
    strip->add(label(std::string(pictureOrText), 30), strip->centre(), kSearchContentZ);
    return strip;
}

/// The one-button box makes its title and text even when they are empty; the question leaves them out.
void addPanel(MessageDialog& dialog, std::string title, float titleY, std::string text, float textY,
              MessageDialog::Empty empty) {
    const auto panel = dialog.add(picture("提示框.png"), kPanelAt, MessageDialog::kPanelZ);
    // Settled before the moves below take the strings away. In a ConMsg without a title the text
    // stands at 225 instead of 190, in an AskMsg at 225 instead of 200.
    const float placedTextY = title.empty() && !text.empty() ? kUntitledTextY : textY;
    MessageDialog::addTitle(*panel, std::move(title), titleY, empty);
    MessageDialog::addText(*panel, std::move(text), placedTextY, VerticalAlign::Centre, empty);
}

}  // namespace

void MessageBox::showMsg(std::string_view picture, float delay) {
    addToast(MessageBoxLayerForShow, picture, 0, delay, act::call(&cleanMessageForShow));
}

void MessageBox::showMsg(std::string_view first, std::string_view second, float delay) {
    // No last step here: emptying the layer would take the waiting second toast along. With no
    // delay the first has faded at 1.8 s, the second starts at 2 s and clears both at 3.8 s.
    addToast(MessageBoxLayerForShow, first, 0, delay, std::nullopt);
    showMsg(second, delay + kSecondToastDelay);
}

void MessageBox::showMsg(std::string_view picture, Node& host) {
    toastHost.set(host.ref());
    // The last step takes only the toast away, since the host may have other children.
    if (const auto toast = addToast(toastHost, picture, kHostedToastZ, 0, act::remove())) {
        toast->setTag(MessageBoxLayerTag);
    }
}

void MessageBox::cleanMessageForShow() {
    // While the toast layer exists, a hosted toast is left to its own last step.
    if (MessageBoxLayerForShow) return MessageBoxLayerForShow.removeAllChildren();
    toastHost.removeChildByTag(MessageBoxLayerTag);
}

void MessageBox::RollMsg(Node& parent, const Ref<Node>& notice, float delay) {
    if (notice) roll(parent, notice, delay, kNoticeZ, Fading::WholeNotice);
}

void MessageBox::RollMsg(Node& parent, std::string text, float delay, Color color) {
    roll(parent, outlinedLabel(std::move(text), 50, color), delay, kRollingTextZ, Fading::TextParts);
}

void MessageBox::SearchMsg(Node& parent, std::string_view pictureOrText, float delay) {
    const auto notice = parent.add(searchNotice(pictureOrText), kNoticeWaitsAt, kNoticeZ);
    notice->run(
        act::sequence({appearAsNotice(delay), act::delay(kSearchHoldSeconds),
                       act::spawn({act::moveTo(0.5f, kNoticeEndsAt), act::fadeOut(kNoticeFadeSeconds)})}));
    runOnDescendants(*notice, fadeOutAfter(delay + kSearchHoldSeconds), 1);
}

void MessageBox::ConMsg(std::string title, std::string text, Handler handler, std::any userData,
                        Node* parent) {
    const auto dialog = MessageDialog::open(Z_MESSAGE_BOX, std::move(userData), parent);
    if (!dialog) return;
    addPanel(*dialog, std::move(title), 275, std::move(text), 190, MessageDialog::Empty::Made);
    dialog->addButton(kRedButton, "确定", kOnlyButtonAt, std::move(handler));
}

void MessageBox::AskMsg(std::string title, std::string text, Handler okHandler) {
    AskMsg(std::move(title), std::move(text), {}, std::move(okHandler));
}

void MessageBox::AskMsg(std::string title, std::string text, std::any userData, Handler okHandler,
                        Handler cancelHandler, const std::string& okText, const std::string& cancelText) {
    const auto dialog = MessageDialog::open(Z_QUESTION_BOX, std::move(userData));
    // Without a hub there is no box, and neither handler is called.
    if (!dialog) return;
    addPanel(*dialog, std::move(title), 295, std::move(text), 200, MessageDialog::Empty::LeftOut);
    dialog->addButton(kGreenButton, okText.empty() ? "确定" : okText, kOkButtonAt, std::move(okHandler));
    dialog->addButton(kRedButton, cancelText.empty() ? "取消" : cancelText, kCancelButtonAt,
                      std::move(cancelHandler));
}

void MessageBox::cleanMessage() {
    MessageDialog::closeLatest();
}

}  // namespace vaskor
