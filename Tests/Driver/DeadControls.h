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
    /// Its first picture and its first text.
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

/// What is drawn after the node over that point of the screen, so that it hides the node there: a picture, a
/// coloured layer or a panel, by its name. Empty when nothing is.
std::string coveredBy(const engine::Node& node, engine::Point at);

/// The first visible node of the subtree that shows a picture, or a text: `&Node::shownPicture`.
const engine::Node* firstShowing(const engine::Node& node, std::string_view (engine::Node::*shown)() const);
/// The first picture and the first text in the node's visible subtree, run together.
std::string controlName(const engine::Node& control);

}  // namespace driver
