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

    /// `watched`, if given, is noted as a button is, whether or not it is one.
    explicit Drawing(Node& scene, const Node* watched = nullptr) : watched_(watched) {
        visit(scene, {}, Rect({}, kDesignSize));
    }
    /// Where `watched` was drawn.
    const std::optional<Button>& watched() const { return watchedSpan_; }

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
        if (&node == watched_) watchedSpan_ = Button{item, first, marks_.size()};
    }

    void mark(const Node& node, const Transform& toScreen, const Rect& clip) {
        const bool shows = !node.shownText().empty() || !node.shownPicture().empty();
        const bool coloured = as<ColorLayer>(node) != nullptr || as<desktop::Panel>(node) != nullptr;
        if ((!shows && !coloured) || node.opacity() == 0) return;
        const Rect seen = clip.intersection(toScreen.apply(Rect({}, node.size())));
        if (seen.size.empty()) return;
        marks_.push_back({&node, seen, coloured || !node.shownPicture().empty()});
    }

    const Node* watched_;
    std::optional<Button> watchedSpan_;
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

/// Why a swallowing listener would take a touch there before the button's menu sees it; empty if it would
/// not.
std::string takesFirst(const Node& listener, Point at) {
    if (const auto* menu = as<Menu>(listener)) {
        if (!menu->enabled() || !menu->shown()) return {};
        const Ref<MenuItem> item = menu->itemAt(at);
        return item ? fmt::format("the button \"{}\" of another menu takes the tap", controlName(*item)) : "";
    }
    if (const auto* modal = as<vaskor::GLModeLayer>(listener)) {
        if (!modal->touchEnabled()) return {};
        return modal->shown() ? "a modal layer takes the tap" : "a hidden modal layer takes the tap";
    }
    if (listener.shown() && listener.hit(at) && !listener.clippedAt(at))
        return fmt::format("a listener \"{}\" takes the tap", controlName(listener));
    return {};
}

/// Why a tap at the point does not reach the button; empty if it does.
std::string missedBy(const MenuItem& item, Point at) {
    const auto& menu = static_cast<const Menu&>(*item.parent());
    for (const TouchDispatcher::Offer& offer : director().touches().offerOrder()) {
        if (offer.node.get() == &menu) {
            if (!menu.enabled()) return "its menu is switched off";
            // Where two of its buttons overlap, the menu gives the tap to the first; a screen lays them on
            // one another only for one handler.
            if (!item.enabled()) return "it is switched off and has no face that shows it";
            return {};
        }
        if (offer.swallow == Swallow::No) continue;
        if (std::string cause = takesFirst(*offer.node, at); !cause.empty()) return cause;
    }
    return "its menu does not listen for touches";
}

bool isShownModal(const Node& node) {
    if (!node.visible()) return false;
    if (as<vaskor::GLModeLayer>(node)) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return isShownModal(*child); });
}

}  // namespace

std::string DeadControl::describe() const {
    return fmt::format("\"{}\" at {:.0f} {:.0f} takes no tap: {}", name, at.x, at.y, cause);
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

std::string coveredBy(const Node& node, Point at) {
    const auto& scene = director().runningScene();
    if (!scene) return {};
    const Drawing drawing(*scene, &node);
    if (!drawing.watched()) return {};
    const Node* over = drawnOver(drawing, *drawing.watched(), at);
    if (!over) return {};
    const std::string name = controlName(*over);
    if (!name.empty()) return name;
    return as<desktop::Panel>(*over) ? "a panel" : "a coloured layer";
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
            dead.push_back({controlName(item), middle, std::move(cause)});
    }
    return dead;
}

}  // namespace driver
