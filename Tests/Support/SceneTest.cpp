/*
 * Brings the engine up with its first packs and an empty scene, so that widgets can be tested
 * without the game's own start. A player's data comes straight from the sandbox's entry answer
 * instead of through the screens.
 */
#include "SceneTest.h"

#include "GLRes.h"
#include "GameData.h"
#include "Server/Server.h"
#include "SignIn.h"
#include "engine/Settings.h"

namespace vaskor {

SceneTest::SceneTest() {
    settings::open(dataFolder());
    director().setFrameSize(kDesignSize);
    for (const char* name : {"loading", "base", "list"}) loadPack(name);
    GLRes::loadPlist("res.titletips.plist", "res.titletips.png");
    GLRes::loadRes("res.equip.rzp");
    GLRes::loadRes("res.main.rzp");
    // `scene()` dereferences the running scene, so one has to be in place before a test body
    // starts.
    director().replaceScene(make<Scene>());
    step();
}

void SceneTest::loadPack(const std::string& name) {
    const std::string stem = "res." + name;
    GLRes::loadRes(stem + ".rzp");
    if (GLRes::hasPicture(stem + ".png")) GLRes::loadPlist(stem + ".plist", stem + ".png");
}

void SceneTest::loadPlayer(const std::string& user) {
    server().account(user);
    activity().setUser(user);
    const std::string answer = driver::fetchEntryAnswer(*this);
    gameData.createLoginData(std::string_view(answer));
}

}  // namespace vaskor
