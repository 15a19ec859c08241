// The scenery of the exploration screen: a backdrop and a slower strip before the hero, each made of two
// tiles that leapfrog.
#pragma once

#include <array>
#include <string>

#include "Common.h"

namespace vaskor {

class ExploreRoad {
public:
    // Adds both strips to `screen`; `sign` names their pictures.
    ExploreRoad(Node& screen, const std::string& sign);

    // Scrolls by one hop of the hero.
    void advance();

private:
    struct Strip {
        Strip(Node& screen, const std::string& pictureName, int z, int ticksPerTile);
        // Counts a hop, and moves a tile that has left the screen behind the other one.
        void changebg();

        Ref<Node> layer;
        std::array<Ref<Node>, 2> tiles;
        int ticksPerTile;
        int ticks = 0;
    };

    Strip backdrop_;
    Strip overlay_;
};

}  // namespace vaskor
