/*
 * Builds a modal box step by step and keeps track of the one opened last. open must come first: it
 * places the dialog, stores the user data and adds the sub-menu that the button methods use.
 * latest and latestParent are shared by all dialogs and weak, so closeLatest copes with a box or a
 * node that has gone.
 */
#include "MessageDialog.h"

#include <optional>

#include "GLRes.h"
#include "GameKit.h"
#include "Tags.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Color kTitleColor{255, 199, 0};
constexpr Size kTextArea{430, 126};
constexpr int kTextZ = 8;
constexpr int kMenuZ = 9;

WeakRef<MessageDialog> latest;
/// Where the latest box was placed, when a caller gave the node; otherwise it went on the message layer.
std::optional<WeakRef<Node>> latestParent;

}  // namespace

Ref<MessageDialog> MessageDialog::open(int z, std::any userData, Node* parent) {
    const Ref<Node> host = parent ? parent->ref() : MessageBoxLayer.get();
    if (!host) return nullptr;
    GLRes::loadRes("res.main.rzp");
    auto dialog = host->add(make<MessageDialog>(), {.z = z, .tag = MessageBoxLayerTag});
    dialog->setUserData(std::move(userData));
    dialog->addSubMenu(kMenuZ);
    latest = dialog;
    latestParent = parent ? std::optional(host->weak_from_this()) : std::nullopt;
    return dialog;
}

void MessageDialog::closeLatest() {
    // The box may still be held somewhere after it has left its parent, so being alive is not
    // enough.
    if (const auto dialog = latest.lock(); dialog && dialog->parent()) return dialog->close();
    // That box has gone: whatever else stands where it stood goes instead.
    if (!latestParent) return MessageBoxLayer.removeAllChildren();
    if (const auto parent = latestParent->lock()) parent->removeChildByTag(MessageBoxLayerTag);
}

void MessageDialog::addTitle(Node& panel, std::string title, float y, Empty empty) {
    if (title.empty() && empty == Empty::LeftOut) return;
    panel.add(label(std::move(title), 36, kTitleColor), Point{panel.width() / 2, y}, kTextZ);
}

void MessageDialog::addText(Node& panel, std::string text, float y, VerticalAlign vertical, Empty empty) {
    if (text.empty() && empty == Empty::LeftOut) return;
    const TextBox box{kTextArea, Align::Centre, vertical};
    panel.add(label(std::move(text), 30, box), Point{panel.width() / 2, y}, kTextZ);
}

void MessageDialog::addButton(const ButtonArt& art, std::string caption, Point at, Handler handler) {
    // The handler comes after close, which may empty the whole message layer; a new box opened by
    // the handler would otherwise be swept away at once.
    const auto answer = [this, handler = std::move(handler)](Node& tapped) {
        GameKit::playClickSound();
        close();
        handler(tapped);
    };
    addCaptionButton(art, std::move(caption), at, {this, answer});
}

void MessageDialog::addSilentButton(const ButtonArt& art, std::string caption, Point at) {
    addCaptionButton(art, std::move(caption), at, {this, &MessageDialog::close});
}

// The old menu goes with its buttons, so call this before adding any. Button positions then count
// within the panel.
void MessageDialog::putButtonsOn(Node& panel) {
    if (const auto menu = subMenu()) menu->removeFromParent();
    setSubMenu(panel.add(make<Menu>(), {.z = kMenuZ}));
}

void MessageDialog::addCaptionButton(const ButtonArt& art, std::string caption, Point at, Handler action) {
    // The handler is given the button, not the dialog, so each button carries the user data.
    subMenu()->add(captionButton(art, std::move(caption), std::move(action)), at)->setUserData(anyUserData());
}

void MessageDialog::close() {
    // On the message layer the other boxes go too; on a caller's node only this one does.
    if (parent() == MessageBoxLayer.get().get()) return MessageBoxLayer.removeAllChildren();
    removeFromParent();
}

}  // namespace vaskor
