// The fixture of the journeys through the bag's lists and sales.
#pragma once

#include "GameData.h"
#include "HubLayers.h"
#include "Journey.h"
#include "ViewIds.h"

namespace vaskor {

class BagTest : public Journey {
protected:
    /// Taps through the bag to one of its six screens, by the caption of its button.
    void openBag(const std::string& entry) {
        press("背包按钮");
        press("背包-" + entry + "按钮");
        settle();
    }
    /// Lets the rows of a page slide in.
    void settle() { wait(2); }
    void turnPage() {
        drag({500, 400}, {120, 400});
        settle();
    }
    void goBack() {
        press("返回按钮");
        settle();
    }
    /// The rows of a list count from the top; all but the fragment list show five.
    void tapRow(int place) { tap(330, rowHeight(place)); }
    void tapIcon(int place) { tap(100, rowHeight(place)); }
    bool reads(const std::string& text) const { return shows(Target(text).exactly()); }
    static bool detailIsOpen() { return _MainFrameView.childByTag(VIEW_HERO_DETAIL) != nullptr; }

private:
    static float rowHeight(int place) { return 650 - 105 * static_cast<float>(place); }
};

}  // namespace vaskor
