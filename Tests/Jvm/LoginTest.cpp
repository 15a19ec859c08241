// The road from launch to the hub, with a Java activity that answers from threads of its own.
#include <thread>

#include "GLSys.h"
#include "GameData.h"
#include "HubLayers.h"
#include "JvmFixture.h"
#include "Screen.h"
#include "Server/Server.h"
#include "ViewIds.h"
#include "engine/Assets.h"
#include "engine/Workers.h"

namespace vaskor {
namespace {

using namespace std::chrono_literals;

class JvmLogin : public JvmFixture {
protected:
    /// Starts before the machine does, which would object to its change of the SIGPIPE handler.
    sandbox::Server server{{.assetsDir = VASKOR_ASSETS_DIR}};
};

/// Steps the game through Java, at about the pace of a device, since the Java threads keep their own time.
bool stepUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 3000 && !condition(); ++frame) {
        workers::waitUntilIdle(10s);
        java::callStatic({"com/quillmar/lib/GameRenderer", "nativeStep", "()V"});
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

TEST_F(JvmLogin, ALoginFromAnotherJavaThreadLeadsToTheHub) {
    const int player = server.account("玩家😀").id;
    assets::setRoot(VASKOR_ASSETS_DIR);
    setProperty("assets", VASKOR_ASSETS_DIR);
    setProperty("server", server.url());
    setProperty("user", "玩家😀");

    ASSERT_TRUE(java::callStatic({kJNIPakageName, "launch", "()V"}));
    const auto enterButton = [] { return driver::Screen().find("进入游戏按钮"); };
    ASSERT_TRUE(stepUntil([&] { return enterButton().has_value(); }));
    const Point at = enterButton()->middle;
    director().touches().began(at);
    director().touches().ended(at);
    ASSERT_TRUE(stepUntil([] { return viewLayer.childByTag<Node>(VIEW_MAIN) != nullptr; }));

    EXPECT_EQ(gameData.playerData.id, player);
    EXPECT_EQ(server.requests("res/list").size(), 1u);
    EXPECT_EQ(server.requests("platform/kp27/game_login.php").at(0).values["session_id"], "java-session");
    EXPECT_TRUE(assets::missing().empty());
}

}  // namespace
}  // namespace vaskor
