/*
 * Brings a driven game to the login face, on to the home map, or signs in over HTTP without
 * either. enterHub follows reachLoginFace, since it starts by pressing the button that the other
 * waits for. fetchEntryAnswer makes two posts, the second to the server and with the account that
 * the first one answered, and leaves the chosen server in GameKit.
 */
#include "SignIn.h"

#include "GLJson.h"
#include "GLSys.h"
#include "GLUserData.h"
#include "GameKit.h"
#include "engine/Clock.h"
#include "engine/Http.h"

namespace driver {

using namespace vaskor;

namespace {

constexpr const char* kEnterButton = "进入游戏按钮";

/// The notice board and the activity page are both a web view over an OK button.
void closeWebPage(Driver& driver, Caller caller) {
    // Does nothing when no page is open, so callers need not know whether one came up.
    if (!driver.device().activity().webPage().empty()) driver.press(Target("确定").exactly(), caller);
}

std::string post(const std::string& url, Json::Value request) {
    request["platform"] = GLSys::getPlatform();
    request["channel"] = GLSys::getChannel();
    request["os"] = "ad";

    std::string answer;
    const auto collect = [&](std::string_view piece) {
        answer += piece;
        return true;
    };
    engine::http::stream({.url = url, .body = "r=" + Json::FastWriter().write(request)}, collect, {});
    // An answer without a "state" counts as a failure too, since null is not true.
    if (GLJson::parseJson(answer)["state"] != true) throw std::runtime_error(url + " answered: " + answer);
    return answer;
}

}  // namespace

void reachLoginFace(Driver& driver, Caller caller) {
    driver.expect(kEnterButton, Driver::kPatience, caller);
    closeWebPage(driver, caller);
}

void enterHub(Driver& driver, Caller caller) {
    // Stored before the press, so that today's date is already there when the game goes in.
    GLUserData::save(SLOT_LOGIN_REWARD_DATE, engine::formatLocalTime("%Y-%m-%d"));
    driver.press(kEnterButton, caller);
    driver.waitUntil([&] { return !driver.views().empty(); }, Driver::kPatience, caller);
    closeWebPage(driver, caller);
}

std::string fetchEntryAnswer(Driver& driver) {
    Json::Value login;
    login["imei"] = GLSys::getImei();
    login["uid"] = driver.device().activity().user();
    login["session_id"] = "driver-session";
    const Json::Value account =
        GLJson::parseJson(post(GLSys::getAccountUrl() + "platform/kp27/game_login.php", login));

    GameKit::server_url = GLJson::Val2String(account["servers"][0]["url"]);
    GameKit::selected_server_id = GLJson::Val2Int(account["servers"][0]["id"]);
    Json::Value entry;
    entry["account"] = account["user_name"];
    entry["pwd"] = account["user_pwd"];
    entry["server_id"] = GameKit::selected_server_id;
    return post(GameKit::server_url + "game_in.php", entry);
}

}  // namespace driver
