#include "DeadControls.h"

#include <fmt/format.h>

#include <algorithm>

#include "GLModeLayer.h"
#include "Panel.h"
#include "engine/Director.h"
#include "engine/Menu.h"

namespace driver {

using namespace engine;

namespace {

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

/// What the scene draws, in drawing order, as far as a player can make it out.
class Drawing {
public:
    struct Mark {
        const Node* node;
        /// The part that is not clipped away.
        Rect seen;
        /// A picture or a coloured layer, through which nothing under it shows.
        bool covers;
    };
    struct Button {
        const MenuItem* item;
        /// Its marks are those from `first` to before `end`.
        std::size_t first;
        std::size_t end;
    };

    explicit Drawing(Node& scene) { visit(scene, {}, Rect({}, kDesignSize)); }

    const std::vector<Mark>& marks() const { return marks_; }
    const std::vector<Button>& buttons() const { return buttons_; }

private:
    void visit(const Node& node, const Transform& parentToScreen, Rect clip) {
        if (!node.visible()) return;
        const Transform toScreen = parentToScreen * node.toParentTransform();
        if (const auto window = node.clipRect()) clip = clip.intersection(toScreen.apply(*window));

        const auto* item = as<MenuItem>(node);
        const bool isButton = item && node.parent() && as<Menu>(*node.parent());
        const std::size_t first = marks_.size();

        auto child = node.children().begin();
        const auto end = node.children().end();
        for (; child != end && (*child)->z() < 0; ++child) visit(**child, toScreen, clip);
        mark(node, toScreen, clip);
        for (; child != end; ++child) visit(**child, toScreen, clip);

        if (isButton) buttons_.push_back({item, first, marks_.size()});
    }

    void mark(const Node& node, const Transform& toScreen, const Rect& clip) {
        const bool shows = !node.shownText().empty() || !node.shownPicture().empty();
        const bool coloured = as<ColorLayer>(node) != nullptr || as<desktop::Panel>(node) != nullptr;
        if ((!shows && !coloured) || node.opacity() == 0) return;
        const Rect seen = clip.intersection(toScreen.apply(Rect({}, node.size())));
        if (seen.size.empty()) return;
        marks_.push_back({&node, seen, coloured || !node.shownPicture().empty()});
    }

    std::vector<Mark> marks_;
    std::vector<Button> buttons_;
};

bool movesWithAncestors(const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->parent()) {
        if (outer->hasActions()) return true;
    }
    return false;
}

bool looksLive(const MenuItem& item) {
    return item.enabled() || !item.disabledFace();
}

/// What is drawn over the point after the node, through which the node does not show.
const Node* drawnOver(const Drawing& drawing, const Drawing::Button& span, Point at) {
    const auto& marks = drawing.marks();
    const auto over =
        std::find_if(marks.begin() + static_cast<long>(span.end), marks.end(),
                     [&](const Drawing::Mark& mark) { return mark.covers && mark.seen.contains(at); });
    return over == marks.end() ? nullptr : over->node;
}

bool inSight(const Drawing& drawing, const Drawing::Button& button, Point middle) {
    return button.first < button.end && !drawnOver(drawing, button, middle);
}

/// What a listener does with a new touch at the point, if it claims the touch and keeps it from those after
/// it.
struct Claim {
    const Node* listener = nullptr;
    /// The button that it presses: a menu's own, or that of the menu that a modal layer hands the touch to.
    Ref<MenuItem> button;
    /// Who takes the tap, for a person.
    std::string cause;
};

Ref<MenuItem> buttonAt(const Menu* menu, Point at) {
    return menu && menu->enabled() && menu->shown() ? menu->itemAt(at) : nullptr;
}

/// What a swallowing listener would do with a touch there before any listener after it sees it; no listener
/// if it would let the touch pass.
Claim claimOf(const Node& listener, Point at) {
    if (const auto* menu = as<Menu>(listener)) {
        Ref<MenuItem> item = buttonAt(menu, at);
        if (!item) return {};
        std::string cause = fmt::format("the button {} takes the tap", quotedName(*item));
        return {menu, std::move(item), std::move(cause)};
    }
    if (const auto* modal = as<vaskor::GLModeLayer>(listener)) {
        if (!modal->touchEnabled()) return {};
        return {modal, buttonAt(modal->subMenu().get(), at),
                modal->shown() ? "a modal layer takes the tap" : "a hidden modal layer takes the tap"};
    }
    if (listener.shown() && listener.hit(at) && !listener.clippedAt(at))
        return {&listener, nullptr, fmt::format("a listener {} takes the tap", quotedName(listener))};
    return {};
}

/// Offers a new touch at the point to the listeners in the dispatcher's order and gives the first that keeps
/// it from the rest. Meeting `until` first ends the walk with no listener, and tells so.
Claim firstClaim(Point at, const Node* until = nullptr, bool* reached = nullptr) {
    for (const TouchDispatcher::Offer& offer : director().touches().offerOrder()) {
        if (offer.node.get() == until) {
            if (reached) *reached = true;
            return {};
        }
        if (offer.swallow == Swallow::No) continue;
        if (Claim claim = claimOf(*offer.node, at); claim.listener) return claim;
    }
    return {};
}

/// Why a tap at the point does not reach the button; empty if it does.
std::string missedBy(const MenuItem& item, Point at) {
    const auto& menu = static_cast<const Menu&>(*item.parent());
    bool reached = false;
    const Claim claim = firstClaim(at, &menu, &reached);
    if (claim.listener) return claim.button.get() == &item ? "" : claim.cause;
    if (!reached) return "its menu does not listen for touches";
    if (!menu.enabled()) return "its menu is switched off";
    // Where two of its buttons overlap, the menu gives the tap to the first; a screen lays them on one
    // another only for one handler.
    if (!item.enabled()) return "it is switched off and has no face that shows it";
    return {};
}

/// The button that the node is, or is a face of.
const MenuItem* buttonHolding(const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->parent()) {
        const auto* item = as<MenuItem>(*outer);
        if (item && outer->parent() && as<Menu>(*outer->parent())) return item;
    }
    return nullptr;
}

bool holds(const Node& outer, const Node* inner) {
    for (; inner; inner = inner->parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

std::vector<const Node*> pathTo(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* outer = &node; outer; outer = outer->parent()) path.insert(path.begin(), outer);
    return path;
}

/// Whether the first of two nodes, neither of which holds the other, comes first in drawing order, hidden or
/// not.
bool drawnBefore(const Node& first, const Node& second) {
    const std::vector<const Node*> firstPath = pathTo(first);
    const std::vector<const Node*> secondPath = pathTo(second);
    const auto [firstBranch, secondBranch] = std::ranges::mismatch(firstPath, secondPath);
    if (firstBranch == firstPath.begin() || firstBranch == firstPath.end() ||
        secondBranch == secondPath.end())
        return false;
    for (const Ref<Node>& child : (*(firstBranch - 1))->children()) {
        if (child.get() == *firstBranch) return true;
        if (child.get() == *secondBranch) return false;
    }
    return false;
}

bool isShownModal(const Node& node) {
    if (!node.visible()) return false;
    if (as<vaskor::GLModeLayer>(node)) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return isShownModal(*child); });
}

}  // namespace

std::string DeadControl::describe() const {
    return fmt::format("{} at {:.0f} {:.0f} takes no tap: {}", name, at.x, at.y, cause);
}

const Node* firstShowing(const Node& node, std::string_view (Node::*shown)() const) {
    if (!node.visible()) return nullptr;
    if (!(node.*shown)().empty()) return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = firstShowing(*child, shown)) return found;
    }
    return nullptr;
}

std::string controlName(const Node& control) {
    std::string name;
    for (const auto shown : {&Node::shownPicture, &Node::shownText}) {
        if (const Node* face = firstShowing(control, shown)) name += (face->*shown)();
    }
    return name;
}

std::string quotedName(const Node& control) {
    std::string name;
    for (const auto shown : {&Node::shownPicture, &Node::shownText}) {
        if (const Node* face = firstShowing(control, shown))
            name += fmt::format("{}\"{}\"", name.empty() ? "" : " ", (face->*shown)());
    }
    return name.empty() ? "\"\"" : name;
}

std::string takenFrom(const Node& node, Point at) {
    const Claim claim = firstClaim(at);
    if (!claim.listener) return {};
    // A button's face leads to that button alone.
    if (const MenuItem* own = buttonHolding(node)) return claim.button.get() == own ? "" : claim.cause;
    // Anything else leads to what holds it, what it holds, or what lies under it, as a row under its name.
    const Node& taker = claim.button ? *claim.button : *claim.listener;
    const bool leads = holds(taker, &node) || holds(node, &taker) || holds(*claim.listener, &node) ||
                       drawnBefore(taker, node);
    return leads ? "" : claim.cause;
}

bool screenStandsStill() {
    const auto& scene = director().runningScene();
    return scene && !director().paused() && !director().touches().active() && !isShownModal(*scene);
}

std::vector<DeadControl> deadControls() {
    std::vector<DeadControl> dead;
    const auto& scene = director().runningScene();
    if (!scene) return dead;
    const Drawing drawing(*scene);
    const Rect screen({}, kDesignSize);
    for (const Drawing::Button& button : drawing.buttons()) {
        const MenuItem& item = *button.item;
        const Point middle = item.screenBounds().centre();
        if (!screen.contains(middle) || item.clippedAt(middle) || !looksLive(item) ||
            movesWithAncestors(item) || !inSight(drawing, button, middle))
            continue;
        if (std::string cause = missedBy(item, middle); !cause.empty())
            dead.push_back({quotedName(item), middle, std::move(cause)});
    }
    return dead;
}

}  // namespace driver
