/*
 * Walks the running scene once, in the constructor, and gathers the controls, the open views and
 * whether something modal is up. visit descends through the visible nodes and passes those that
 * listen for touches to noteListener, which decides by type what kind of control they are. note
 * then clips the area to what shows on the screen and stores the control. The result is a
 * snapshot: after the scene changes, a new Survey is needed.
 */
#include "Survey.h"

#include <algorithm>

#include "DeadControls.h"
#include "GLModeLayer.h"
#include "HubLayers.h"
#include "Panel.h"
#include "TapButton.h"
#include "TapIcon.h"
#include "ViewIds.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"

namespace monkey {

using namespace engine;

namespace {

constexpr int kFirstViewId = vaskor::VIEW_SELECT_MEMBER;
constexpr int kLastViewId = vaskor::VIEW_GATE_STATUS;
constexpr const char* kWordsOfLeaving[] = {"返回", "关闭", "取消", "跳过"};

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

// Narrows the area by the clip window of the node and of every ancestor, each brought to screen
// coordinates first, and last by the design area. A row spanning 0 to 100 in a window from 50 to
// 200 keeps 50 to 100.
Rect unclippedPart(const Node& node, Rect area) {
    for (const Node* outer = &node; outer; outer = outer->parent()) {
        if (const auto window = outer->clipRect())
            area = area.intersection(outer->toScreenTransform().apply(*window));
    }
    return area.intersection({{}, kDesignSize});
}

int countNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

}  // namespace

bool Control::leaves() const {
    const auto names = [this](const char* word) { return name.find(word) != std::string::npos; };
    return everywhere || std::ranges::any_of(kWordsOfLeaving, names);
}

Survey::Survey() {
    // Without a running scene the survey stays empty.
    if (const auto& scene = director().runningScene()) visit(*scene, false);
}

// Needs a running scene, unlike the constructor.
int Survey::nodesInScene() {
    return countNodes(*director().runningScene());
}

// A hidden node ends the walk for its whole subtree. inModal is passed by value, so a modal layer
// marks its own descendants and not its siblings, while hasModal_ stays set for the whole survey.
void Survey::visit(Node& node, bool inModal) {
    if (!node.visible()) return;
    const int tag = node.tag();
    if (tag >= kFirstViewId && tag <= kLastViewId && is<Layer>(node)) views_.push_back(tag);
    if (node.listensForTouches()) {
        if (const auto* modal = dynamic_cast<vaskor::GLModeLayer*>(&node)) {
            hasModal_ = inModal = true;
            // Its menu may stand anywhere in the scene.
            if (const auto menu = modal->subMenu(); menu && menu->shown()) {
                noteListener(*menu, true);
                // Remembered so that the walk does not note the menu a second time, as not modal,
                // when it comes to it later.
                servedMenus_.push_back(menu.get());
            }
        } else if (std::ranges::count(servedMenus_, &node) == 0) {
            noteListener(node, inModal);
        }
    }
    for (const auto& child : node.children()) visit(*child, inModal);
}

void Survey::noteListener(Node& node, bool inModal) {
    using Kind = Control::Kind;
    if (const auto* menu = dynamic_cast<Menu*>(&node)) {
        if (!menu->enabled()) return;
        for (const auto& child : node.children()) {
            const auto* item = dynamic_cast<MenuItem*>(child.get());
            if (item && item->visible() && item->enabled())
                note(Kind::Button, *child, item->screenBounds(), inModal);
        }
    } else if (is<vaskor::TapButton>(node) || is<vaskor::TapIcon>(node)) {
        const Node* face = driver::firstShowing(node, &Node::shownPicture);
        note(Kind::Button, node, (face ? *face : node).screenBounds(), false);
    } else if (is<EditBox>(node)) {
        note(Kind::Field, node, node.screenBounds(), inModal);
    } else if (is<desktop::Panel>(node)) {
        // A panel as large as the design area counts as modal; a smaller one leaves the rest of
        // the screen in play.
        const bool coversAll = node.size() == kDesignSize;
        hasModal_ |= coversAll;
        for (const auto& child : node.children()) {
            if (!child->shownText().empty()) note(Kind::Button, *child, child->screenBounds(), coversAll);
        }
    } else {
        // A listener without a size of its own is taken to cover the whole screen.
        note(Kind::Surface, node, node.size().empty() ? Rect({}, kDesignSize) : node.screenBounds(), false);
    }
}

void Survey::note(Control::Kind kind, Node& node, Rect area, bool modal) {
    area = unclippedPart(node, area);
    // Scrolled or clipped out of sight entirely, so there is nothing to touch.
    if (area.size.empty()) return;

    const Node* hub = vaskor::_MainFrameView.get().get();
    Control control{.kind = kind, .area = area, .modal = modal};
    // An item's parent is its menu, so the hub must be the grandparent. The check of hub keeps a
    // menu without a parent from matching a hub that does not exist.
    control.everywhere = hub && is<MenuItem>(node) && node.parent()->parent() == hub;
    if (kind == Control::Kind::Surface) {
        for (const auto& child : node.children()) {
            const Point middle = child->screenBounds().centre();
            // Tested against the clipped area, so a child whose middle is scrolled out gives no
            // spot.
            if (child->visible() && area.contains(middle)) control.spots.push_back(middle);
        }
    } else {
        control.name = driver::controlName(node);
    }
    controls_.push_back(std::move(control));
}

}  // namespace monkey
