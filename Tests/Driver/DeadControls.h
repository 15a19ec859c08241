// A dead control: a button that a player sees, drawn as live, on a screen that stands still, and that a tap
// at its middle does not reach. Its menu is switched off, it is switched off without a face that says so, or
// something that listens earlier takes the tap there: most often a modal layer that is hidden, since the
// dispatcher ignores visibility.
//
// What a player cannot see is left alone: a hidden button, one at opacity 0, one whose middle is clipped away
// (a row scrolled out of its list) or lies off the screen, and one under a picture or a coloured layer that
// is drawn over its middle. So is a button that moves, or that belongs to something that moves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace driver {

struct DeadControl {
    /// Its first picture and its first text, each in quotes.
    std::string name;
    engine::Point at;
    /// Why the tap misses it.
    std::string cause;

    std::string describe() const;
};

/// No finger is down and no modal layer, such as a dialog or a wait layer, is in sight. Transfers are the
/// driver's to know.
bool screenStandsStill();

/// The dead controls of the running scene, in drawing order, whether or not it stands still.
std::vector<DeadControl> deadControls();

/// Who takes a tap at that point of the screen away from the node: the first listener that the dispatcher
/// offers the touch to and that claims it, such as a modal layer or a menu's button, when that is not where
/// the node leads. A button's face leads to its button; any other node to what holds it, what it holds and
/// what is drawn under it, as a row lies under its name. Empty when the tap reaches where the node leads, or
/// nobody claims it. What is only drawn over the point takes nothing.
std::string takenFrom(const engine::Node& node, engine::Point at);

/// The first visible node of the subtree that shows a picture, or a text: `&Node::shownPicture`.
const engine::Node* firstShowing(const engine::Node& node, std::string_view (engine::Node::*shown)() const);
/// The first picture and the first text in the node's visible subtree, run together.
std::string controlName(const engine::Node& control);
/// The same, each in quotes, for a person: `"确定按钮.png" "确定"`.
std::string quotedName(const engine::Node& control);

}  // namespace driver
