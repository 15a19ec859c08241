// What the tests of the interface toolkit share: a finger under exact control and a handler that counts.
#pragma once

#include <algorithm>

#include "SceneTest.h"
#include "Widgets.h"
#include "engine/Audio.h"

namespace vaskor {

class ToolkitTest : public SceneTest {
protected:
    static TouchDispatcher& finger() { return director().touches(); }

    /// A whole touch through these points, with no frame in between.
    static void stroke(const std::vector<Point>& path) {
        finger().began(path.front());
        for (std::size_t i = 1; i < path.size(); ++i) finger().moved(path[i]);
        finger().ended(path.back());
    }

    static Ref<Node> block(float width, float height) {
        auto node = make<Node>();
        node->setSize({width, height});
        return node;
    }

    static long clicks() { return std::ranges::count(audio::played(), "e_button.wav"); }

    /// Records the tag of whatever it is called with in `tapped`.
    Handler recorder() {
        return Handler::unbound([this](Node& node) { tapped.push_back(node.tag()); });
    }

    std::vector<int> tapped;
};

inline auto IsAt(float x, float y) {
    return testing::AllOf(testing::Field("x", &Point::x, testing::FloatNear(x, 0.01f)),
                          testing::Field("y", &Point::y, testing::FloatNear(y, 0.01f)));
}

}  // namespace vaskor
