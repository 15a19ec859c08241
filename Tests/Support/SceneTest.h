// The fixture for widgets and units: the engine, the activity and the packs, with an empty scene running in
// place of the game. See DrivenTest.h and Driver.h for the commands.
//
//     using CardTest = SceneTest;
//
//     TEST_F(CardTest, ShowsTheHerosLevel) {
//         loadPlayer();
//         scene().add(CardSprite::create(gameData.heroList.front()), kScreenCentre);
//         expect("Lv");
//     }
#pragma once

#include "DrivenTest.h"

namespace vaskor {

class SceneTest : public DrivenTest {
public:
    Scene& scene() { return *director().runningScene(); }

    /// Registers "res.<name>.rzp" and loads its sheet "res.<name>.plist", if it has one. What the start-up
    /// scene loads is there already, and so is the main pack.
    static void loadPack(const std::string& name);

    /// Signs the user in without any screen and fills `gameData`; commands can be sent from then on.
    void loadPlayer(const std::string& user = "veteran");

protected:
    SceneTest();
};

}  // namespace vaskor
