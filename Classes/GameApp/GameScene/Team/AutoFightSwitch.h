// The formation board's check box for fighting automatically. The choice is kept in SLOT_AUTO_FIGHT, where
// the battle reads it.
#pragma once

#include "Common.h"

namespace vaskor {

class AutoFightSwitch : public Node {
public:
    // Placed from the screen's origin.
    static Ref<AutoFightSwitch> create();

    bool handleTouchBegan(const Touch& touch) override;
    void handleTouchMoved(const Touch& touch) override;
    void handleTouchEnded(const Touch& touch) override;
    void handleTouchCancelled(const Touch& touch) override;

private:
    void AutoFight();
    void set(bool on);
    void showLevelTip();

    Ref<Sprite> autoBox;
    Ref<Sprite> autoTick;
    bool autoBoxPressed = false;  // a touch began in the box and has not left it
};

}  // namespace vaskor
