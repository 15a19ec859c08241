// The button in the corner of a battle that cycles its speed and remembers the choice. The second speed needs
// level 10 or a recharge, the third a recharge. The battle passes its touches on to it.
#pragma once

#include <cstddef>

#include "Common.h"

namespace vaskor {

class SpeedControl {
public:
    /// Sets the battle's time unit to the remembered speed, as far as the player may use it.
    explicit SpeedControl(Node& layer);

    bool covers(Point touch) const;
    /// For a touch that it covers; tells whether to claim that touch.
    bool touchBegan();
    void touchMoved(Point touch);
    /// Tells whether the speed has changed.
    bool touchEnded(Point touch);
    void touchCancelled();

private:
    void setGameSpeed();
    void use(std::size_t speed);
    void removeLevelHint();

    Node& layer_;
    Ref<Sprite> speedSprite;
    Ref<Node> levelHint;
    std::size_t speed_ = 0;
    bool speedTouched = false;
};

}  // namespace vaskor
