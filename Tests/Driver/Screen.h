// What a player sees: the texts and pictures of the running scene, and a way to name one of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace driver {

/// A text or picture that is visible, not fully transparent, and at least partly on the screen. It may
/// still be covered by what is drawn later.
struct Shown {
    enum class Kind { Text, Picture };

    Kind kind;
    /// The text, or the picture's name.
    std::string name;
    engine::Rect bounds;
    /// The middle of the part that is not clipped away.
    engine::Point middle;
    engine::WeakRef<engine::Node> node;
};

/// Names what to look for. A plain text converts to one: the topmost thing whose name contains it.
///
///     "确定"    Target("1").exactly()    Target("领取按钮").nth(2)    Target("勾选").near("赤霄")
class Target {
public:
    Target(const char* text) : text_(text) {}
    Target(std::string text) : text_(std::move(text)) {}

    /// The whole text or picture name, not a part of it.
    Target exactly() const;
    /// Only what has its middle in that area of the screen.
    Target within(const engine::Rect& area) const;
    /// The match of that number, from 0, in reading order: top to bottom, then left to right.
    Target nth(std::size_t index) const;
    /// The match closest to something else, a row counting as closer than a column: a row's button by the
    /// row's name.
    Target near(std::string landmark) const;

    std::string describe() const;

private:
    friend class Screen;

    std::string text_;
    bool exact_ = false;
    std::optional<engine::Rect> area_;
    std::optional<std::size_t> index_;
    std::optional<std::string> landmark_;
};

/// A snapshot of the running scene.
class Screen {
public:
    Screen();

    /// In drawing order. The copies that give a text its outline or shadow count as one.
    const std::vector<Shown>& everything() const { return shown_; }
    /// Everything of the target's name and area, in reading order.
    std::vector<Shown> all(const Target& target) const;
    std::optional<Shown> find(const Target& target) const;
    /// In reading order.
    std::vector<std::string> texts() const;

    /// Two lines for a person: the texts and the pictures, with their places.
    std::string describe() const;

private:
    void visit(engine::Node& node, const engine::Transform& parentToScreen, engine::Rect clip);
    void note(Shown shown);
    std::vector<Shown> matches(const Target& target) const;

    std::vector<Shown> shown_;
};

}  // namespace driver
