// What there is to touch on the screen right now, and which screens are open.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace monkey {

struct Control {
    /// A surface takes touches anywhere on it: a list or a board of cards.
    enum class Kind { Button, Field, Surface };

    Kind kind = Kind::Button;
    /// The first picture and the first text on it.
    std::string name;
    /// The part that is on the screen.
    engine::Rect area;
    /// On a surface, the middles of the things that lie there.
    std::vector<engine::Point> spots;
    /// Part of a modal layer, or served by one.
    bool modal = false;
    /// Part of the hub's bars, and so the same on every screen.
    bool everywhere = false;

    /// Whether it looks like a way out of its screen.
    bool leaves() const;
};

class Survey {
public:
    Survey();

    const std::vector<Control>& controls() const { return controls_; }
    /// The view ids of the visible screens, in drawing order, wherever they stand in the scene.
    const std::vector<int>& views() const { return views_; }
    bool hasModal() const { return hasModal_; }
    /// The running scene's nodes, hidden ones included.
    static int nodesInScene();

private:
    void visit(engine::Node& node, bool inModal);
    void noteListener(engine::Node& node, bool inModal);
    void note(Control::Kind kind, engine::Node& node, engine::Rect area, bool modal);

    std::vector<Control> controls_;
    std::vector<int> views_;
    std::vector<const engine::Node*> servedMenus_;
    bool hasModal_ = false;
};

}  // namespace monkey
