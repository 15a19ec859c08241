// The fixture of the journeys through the shop.
#pragma once

#include "GameData.h"
#include "Journey.h"

namespace vaskor {

class ShopTest : public Journey {
protected:
    /// Taps the shop tab, then the hub's button with that word in its name.
    void openShop(const std::string& button) {
        press("商店按钮");
        press("商店" + button + "按钮");
        wait(1.5);
    }
    bool reads(const std::string& text) const { return shows(Target(text).exactly()); }
    void answerBox(const std::string& caption) { press(Target(caption).exactly()); }
    void expectOnly(int viewId) { EXPECT_THAT(views(), testing::ElementsAre(viewId)); }
};

}  // namespace vaskor
