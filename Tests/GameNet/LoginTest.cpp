// The client against the sandbox server, from the platform login to the first command.
#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "SceneTest.h"
#include "Server/Server.h"

namespace vaskor {
namespace {

class Login : public SceneTest {
protected:
    // Sends a request and gives its answer.
    template <class Method, class... Values>
    Answer ask(Method method, const Values&... values) {
        Answer received;
        (DataRobot::shareDataRobot().*method)(values...,
                                              {&scene(), [&](const Answer& answer) { received = answer; }});
        step();
        return received;
    }
};

TEST_F(Login, FillsTheStoreAndLeavesNoSecretInTheLog) {
    const Answer platform =
        ask(&DataRobot::kp27_net, GLJson::parseJson(R"({"uid":"veteran","session_id":"t0ken",
        "imei":"1","platform":"kp27","channel":"1","os":"ad"})"));
    ASSERT_TRUE(platform.ok()) << platform.msg();
    GameKit::server_url = platform["servers"][0]["url"].text();
    GameKit::selected_server_id = platform["servers"][0]["id"].integer();
    const std::string account = platform["user_name"].text();
    const std::string password = platform["user_pwd"].text();

    EXPECT_FALSE(ask(&DataRobot::game_in, account, password + "x").ok());
    const Answer entry = ask(&DataRobot::game_in, account, password);
    ASSERT_TRUE(entry.ok()) << entry.msg();
    gameData.createLoginData(entry.json());
    EXPECT_EQ(gameData.playerData.level, 40);
    EXPECT_TRUE(ask(&DataRobot::comeback).ok());

    EXPECT_TRUE(logged(GameKit::server_url + ", {\"account\""));
    for (const std::string& secret : {account, password, gameData.secure_key, std::string("t0ken")}) {
        EXPECT_FALSE(logged(secret)) << secret;
    }
}

}  // namespace
}  // namespace vaskor
