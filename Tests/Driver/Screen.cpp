/*
 * Takes a snapshot of the running scene by walking its node tree in drawing order, and answers
 * searches from that list. The constructor does the whole walk, so a `Screen` goes stale once
 * another frame runs and a new one is needed. Searches filter the list with `matches`, which keeps
 * drawing order; `find` depends on that to pick the topmost, and sorts only when a number is asked
 * for.
 */
#include "Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace driver {

using namespace engine;

namespace {

/// An outline or a shadow lies no farther than this from its text.
constexpr float kOutlineReach = 8;
/// How much more a vertical distance counts than a horizontal one, for `Target::near`.
constexpr float kRowWeight = 10;

// The y is negated because it points up and the top row comes first. Rounding puts middles at
// 400.3 and 399.8 in one row, ordered by x; things at equal places keep their drawing order.
std::vector<Shown> inReadingOrder(std::vector<Shown> things) {
    std::ranges::stable_sort(things, {}, [](const Shown& shown) {
        return std::pair(-std::round(shown.middle.y), shown.middle.x);
    });
    return things;
}

// With a weight of 10, something 300 units along the same row (300) is closer than something
// straight below by 40 (400).
float distanceAlongRows(Point from, Point to) {
    return std::abs(to.x - from.x) + kRowWeight * std::abs(to.y - from.y);
}

}  // namespace

// Like the other refinements it changes a copy, so calls can be chained and a shared target stays
// as it was.
Target Target::exactly() const {
    Target refined = *this;
    refined.exact_ = true;
    return refined;
}

Target Target::within(const Rect& area) const {
    Target refined = *this;
    refined.area_ = area;
    return refined;
}

Target Target::nth(std::size_t index) const {
    Target refined = *this;
    refined.index_ = index;
    return refined;
}

Target Target::near(std::string landmark) const {
    Target refined = *this;
    refined.landmark_ = std::move(landmark);
    return refined;
}

std::string Target::describe() const {
    std::string words = fmt::format("{}\"{}\"", exact_ ? "exactly " : "", text_);
    if (index_) words += fmt::format(" number {}", *index_);
    if (landmark_) words += fmt::format(" near \"{}\"", *landmark_);
    if (area_) {
        words += fmt::format(" within ({}, {}) to ({}, {})", area_->left(), area_->bottom(), area_->right(),
                             area_->top());
    }
    return words;
}

Screen::Screen() {
    // With no running scene the snapshot stays empty and every search finds nothing.
    if (const auto& scene = director().runningScene()) visit(*scene, {}, Rect({}, kDesignSize));
}

void Screen::visit(Node& node, const Transform& parentToScreen, Rect clip) {
    // An invisible node hides its whole subtree, whereas opacity 0 below leaves out only the node
    // itself.
    if (!node.visible()) return;
    const Transform toScreen = parentToScreen * node.toParentTransform();
    // The clip window is in the node's own coordinates, so it is converted first. `clip` is a
    // by-value copy: the narrowing reaches the node and its children but not its siblings.
    if (const auto window = node.clipRect()) clip = clip.intersection(toScreen.apply(*window));

    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative z are drawn beneath their parent, so they are noted before it. This
    // relies on the children being sorted by z, as the loop stops at the first that is not
    // negative.
    for (; child != end && (*child)->z() < 0; ++child) visit(**child, toScreen, clip);

    const bool isText = !node.shownText().empty();
    const std::string_view name = isText ? node.shownText() : node.shownPicture();
    if (!name.empty() && node.opacity() > 0) {
        const Rect bounds = toScreen.apply(Rect({}, node.size()));
        const Rect seen = clip.intersection(bounds);
        const auto kind = isText ? Shown::Kind::Text : Shown::Kind::Picture;
        // The middle is that of the visible part: a node from x = -40 to 60 at the screen's left
        // edge gets x = 30, where a tap can reach it.
        if (!seen.size.empty()) note({kind, std::string(name), bounds, seen.centre(), node.weak_from_this()});
    }

    for (; child != end; ++child) visit(**child, toScreen, clip);
}

// Only the entry just before is compared, so copies must be drawn in direct succession. The later
// copy replaces the earlier, which leaves the topmost one.
void Screen::note(Shown shown) {
    const bool repeatsLast = shown.kind == Shown::Kind::Text && !shown_.empty() &&
                             shown_.back().name == shown.name &&
                             (shown_.back().middle - shown.middle).length() <= kOutlineReach;
    if (repeatsLast) shown_.pop_back();
    shown_.push_back(std::move(shown));
}

std::vector<Shown> Screen::matches(const Target& target) const {
    std::vector<Shown> found;
    for (const Shown& shown : shown_) {
        const bool named =
            target.exact_ ? shown.name == target.text_ : shown.name.find(target.text_) != std::string::npos;
        if (named && (!target.area_ || target.area_->contains(shown.middle))) found.push_back(shown);
    }
    return found;
}

std::vector<Shown> Screen::all(const Target& target) const {
    return inReadingOrder(matches(target));
}

std::optional<Shown> Screen::find(const Target& target) const {
    const std::vector<Shown> found = matches(target);
    // Without a number one match is enough; `nth(2)` needs at least three.
    if (found.size() <= target.index_.value_or(0)) return std::nullopt;
    if (target.index_) return inReadingOrder(found)[*target.index_];
    // The last one drawn lies on top.
    if (!target.landmark_) return found.back();

    // The landmark is searched as a plain target with no landmark of its own, so the recursion
    // ends after one level.
    const auto landmark = find(*target.landmark_);
    if (!landmark) return std::nullopt;
    // On equal distances `min_element` gives the first, which is the one drawn earliest.
    return *std::ranges::min_element(
        found, {}, [&](const Shown& shown) { return distanceAlongRows(landmark->middle, shown.middle); });
}

std::vector<std::string> Screen::texts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : inReadingOrder(shown_)) {
        if (shown.kind == Shown::Kind::Text) texts.push_back(shown.name);
    }
    return texts;
}

std::string Screen::describe() const {
    std::string texts = "texts:";
    std::string pictures = "pictures:";
    for (const Shown& shown : shown_) {
        (shown.kind == Shown::Kind::Text ? texts : pictures) +=
            fmt::format(" {}@{:.0f},{:.0f}", shown.name, shown.middle.x, shown.middle.y);
    }
    return texts + '\n' + pictures;
}

}  // namespace driver
