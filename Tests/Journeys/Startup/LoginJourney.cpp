// The platform login, the choice of a server and the entry into it.
#include "GLSys.h"
#include "GLUserData.h"
#include "GameKit.h"
#include "GameNative.h"
#include "Journey.h"
#include "NoticeBoardView.h"
#include "SignIn.h"

namespace vaskor {
namespace {

// Checks which server the login face picks, stores and enters, and how it recovers when a login or
// an entry is refused or the session ends. The platform page's answer carries the server list, so
// a test that calls offerServers does so before the launch that asks for it. Results are read from
// the shown texts, SLOT_SERVER, the GameKit values and the requests sent.
constexpr const char* kPlatformPage = "platform/kp27/game_login.php";

class LoginJourney : public Journey {
protected:
    /// The next login lists servers with these states, numbered from 1.
    void offerServers(const std::vector<int>& states, const std::string& namePrefix = "服") {
        Json::Value answer;
        answer["state"] = true;
        for (const int state : states) {
            // Taken before the row is appended: an empty list gives "1", and with the default
            // prefix the name "服1".
            const std::string id = std::to_string(answer["servers"].size() + 1);
            Json::Value& row = answer["servers"].append(Json::Value());
            row["id"] = id;
            row["name"] = namePrefix + id;
            row["url"] = server().url();
            row["state"] = state;
        }
        server().replaceAnswer(kPlatformPage, answer.toStyledString());
    }
};

TEST_F(LoginJourney, TheChosenServerIsEnteredAndRemembered) {
    launchToLoginFace();
    snap("login");
    press("沙盒一区");
    press("关闭");
    press("沙盒一区");
    wait(1);
    EXPECT_FALSE(shows("进入游戏按钮"));
    snap("server-list");
    press("沙盒二区");
    driver::enterHub(*this);
    EXPECT_EQ(lastRequest("game_in.php")["server_id"], 2);
    EXPECT_FALSE(logged(GLUserData::load(SLOT_PASSWORD)));
    EXPECT_FALSE(logged("desktop-session"));

    launchToLoginFace();
    EXPECT_TRUE(shows("沙盒二区"));
}

TEST_F(LoginJourney, TheDefaultServer) {
    // The first server in state 0 is taken, even over a saved id that is not listed: {1, 0, 0}
    // gives 2. With none in state 0 the last is taken, but only if nothing was saved: {1, 1, 1}
    // gives 3, while a saved 9 stays in its slot and leaves no server chosen.
    const struct {
        const char* saved;
        std::vector<int> states;
        const char* savedAfter;
        bool chosen;
    } cases[] = {
        {"", {1, 0, 0}, "2", true}, {"9", {1, 0}, "2", true}, {"", {1, 1, 1}, "3", true},
        {"9", {1, 1}, "9", false},  {"", {}, "", false},
    };
    for (const auto& each : cases) {
        offerServers(each.states);
        launch();
        // Saved between the launch and the login face, in time for the choice of the default.
        GLUserData::save(SLOT_SERVER, each.saved);
        expect("进入游戏按钮");
        EXPECT_EQ(GLUserData::load(SLOT_SERVER), each.savedAfter);
        EXPECT_EQ(GameKit::server_url, each.chosen ? server().url() : "");
        if (each.chosen) continue;
        press("进入游戏按钮");
        expect("请选择服务器", 0);
        // The entry's log line, the only one with the password's place and the server id.
        EXPECT_FALSE(logged(R"("pwd":"***","server_id")"));
    }
}

TEST_F(LoginJourney, TheListOffersTwentyServersWithNamesCutBetweenCharacters) {
    // In UTF-8 each 长 takes three bytes, so 42 of them make 126 and the 名 after them would end at
    // 129. The list must show the 42 alone, with no broken piece of 名.
    std::string kept;
    while (kept.size() < 126) kept += "长";
    offerServers(std::vector(25, 0), kept + "名");
    launchToLoginFace();
    // Only the list cuts the names; the box shows the chosen one whole.
    EXPECT_TRUE(shows(Target(kept + "名1").exactly()));
    press("服务器选择小框");
    wait(3);
    EXPECT_TRUE(shows(Target(kept).exactly()));
    // The last row lies highest.
    tap(expect(Target("正常底框").nth(0)).middle);
    // The last row is number 20, so 21 to 25 of the 25 servers offered have no row.
    EXPECT_EQ(GameKit::selected_server_id, 20);
}

TEST_F(LoginJourney, RefusalsAreShownAndTheButtonsWorkAgain) {
    server().refuseRequest(kPlatformPage, "平台维护中");
    launch();
    expect("平台维护中");
    press("确定");
    press("btnLogin");

    server().refuseRequest("game_in.php", "服务器已满");
    press("进入游戏按钮");
    expect("服务器已满");
    press("确定");
    driver::enterHub(*this);
}

TEST_F(LoginJourney, ThePlatformLoginStartsAgainOnlyWhenThePlatformAllows) {
    int starts = 0;
    activity().java().define({kJNIPakageName, "accountLogin", "()V"}, [&](const java::Arguments&) {
        ++starts;
        return java::Value();
    });
    launch();
    press("btnLogin");
    snap("login-waiting");
    EXPECT_EQ(starts, 1);
    // The press before this call started nothing. The call allows one more start, and of the two
    // presses after it only the first counts.
    native::nativeLoginStart();
    press("btnLogin");
    press("btnLogin");
    EXPECT_EQ(starts, 2);
}

TEST_F(LoginJourney, TheNoticeBoardCoversTheLoginFaceUntilItIsClosed) {
    server().editWorld([](sandbox::World& world) { world.showNotices = true; });
    launch();
    expect("公告框");
    snap("notice-board");
    EXPECT_EQ(activity().webPage(), server().url() + "notices");
    // The button lies under the board, so the press must not send an entry.
    press("进入游戏按钮");
    EXPECT_EQ(sent("game_in.php"), 0u);
    press("确定");
    EXPECT_EQ(activity().webPage(), "");

    // A second login while the face is up brings neither the board back nor a second entry button.
    native::nativeLogin("another-session", kVeteran);
    wait(1);
    EXPECT_FALSE(shows("公告框"));
    EXPECT_EQ(count("进入游戏按钮"), 1u);

    // A board that never comes into the scene shows nothing.
    NoticeBoardView::create();
    step();
    EXPECT_EQ(activity().webPage(), "");
}

TEST_F(LoginJourney, AnExpiredLoginLeadsThroughTheStartUpIntoASecondHub) {
    loginAs();
    // Held weakly, so that the test itself does not keep the first hub alive.
    const WeakRef<Node> firstHub = director().runningScene();
    server().expireSession(kVeteran);
    background();
    foreground();
    expect("登录已失效");
    expect("正在检查资源文件");
    EXPECT_TRUE(views().empty());

    driver::reachLoginFace(*this);
    driver::enterHub(*this);
    EXPECT_TRUE(firstHub.expired());
    wait(35);
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
    // One entry for each hub; the long wait has added none.
    EXPECT_EQ(sent("game_in.php"), 2u);
}

}  // namespace
}  // namespace vaskor
