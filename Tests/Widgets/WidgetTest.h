// The fixture of the widget tests: an empty scene, the veteran's data and a count of the taps.
#pragma once

#include "GameData.h"
#include "SceneTest.h"

namespace vaskor {

class WidgetTest : public SceneTest {
protected:
    WidgetTest() { loadPlayer(); }

    /// A copy that a test may change.
    static HeroData anyHero() { return *gameData.heroList.front(); }
    static EquipData anyEquipment() { return *gameData.equipList.front(); }

    /// Notes each sender in `senders`.
    Handler recorder() {
        return Handler::unbound([this](Node& sender) { senders.push_back(&sender); });
    }

    /// Where the pictures of that name have their middles, in reading order.
    static std::vector<Point> placesOf(const Target& target) {
        std::vector<Point> places;
        for (const auto& shown : driver::Screen().all(target))
            places.push_back(shown.node.lock()->position());
        return places;
    }

    std::vector<Node*> senders;
};

}  // namespace vaskor
