// The path that every request takes. The requests themselves are in DataRobotRequests.cpp.
#include "DataRobot.h"

#include "GLModeLayer.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "Pages.h"
#include "Payload.h"
#include "Pictures.h"
#include "Routes.h"
#include "Shutdown.h"
#include "Tags.h"
#include "ZOrders.h"
#include "engine/Http.h"

namespace vaskor {
namespace {

// Any other status, even another 2xx, is handled as a failed transfer.
constexpr int kHttpOk = 200;
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kReadTimeout{30};
// Used twice: for how long a network tip stays, and for the delay between the session tip and the
// restart.
constexpr float kTipSeconds = 1;
constexpr float kTipFontSize = 28;

Ref<DataRobot> client;
const ResetAtShutdown kReset{[] { client.reset(); }};

// The tag is what sendData and httpRequestFinish remove the layer by. Without a spinner the layer
// is still there, but nothing shows on it.
void addWaitLayer(Node& target, bool withSpinner) {
    const auto layer =
        target.add(make<GLModeLayer>(kTransparent), {.z = Z_REQUEST_WAIT, .tag = DIALOG_REQUEST_WAIT});
    if (withSpinner) layer->AddLoading();
}

// Document and text both come from the same constant, so connectionLost() finds the two documents
// equal.
Answer networkFailure() {
    return Answer(GLJson::parseJson(NETWORK_FAILURE_REPLY), std::string(NETWORK_FAILURE_REPLY));
}

}  // namespace

DataRobot& DataRobot::shareDataRobot() {
    if (!client) {
        client = make<DataRobot>();
        // It belongs to no scene, and its timers must fire all the same.
        client->onEnter();
    }
    return *client;
}

// Starting from objectValue makes an empty list give {} rather than null. A key listed twice keeps
// its last value.
Json::Value DataRobot::object(Fields fields) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : fields) result[key] = value;
    return result;
}

// "cmd" and "player_id" are set after the fields, so they replace entries of the same name.
void DataRobot::command(const char* cmd, Fields fields, const Reply& reply, Wait wait) {
    Json::Value request = object(fields);
    request["cmd"] = cmd;
    request["player_id"] = gameData.playerData.id;
    sendData(std::move(request), reply, wait);
}

// Stamps the server and the session key on a command whose "cmd" is already in place. The account
// requests and game_in call httpPost directly and get neither from here.
void DataRobot::sendData(Json::Value command, const Reply& reply, Wait wait) {
    command["server_id"] = GameKit::selected_server_id;
    command["secure_key"] = gameData.secure_key;
    log("{}", Payload::forLog(command));
    // Commands share one wait layer, which the first of their answers removes.
    if (const auto target = reply.target(); target && wait != Wait::None) {
        target->removeChildByTag(DIALOG_REQUEST_WAIT);
    }
    httpPost(GameKit::server_url + PAGE_COMMAND, command, Encoding::Scrambled, reply, wait);
}

void DataRobot::httpPost(const std::string& address, const Json::Value& request, Encoding encoding,
                         const Reply& reply, Wait wait) {
    const std::string text = Payload::compact(request);
    // Holds a strong reference to the target, so a screen closed in the meantime still exists when
    // its answer arrives.
    const dataRobotStruct record{reply.target(), reply, wait};
    http::send({.url = address,
                .body = "r=" + (encoding == Encoding::Scrambled ? Payload::scramble(text) : text),
                .connectTimeout = kConnectTimeout,
                .readTimeout = kReadTimeout},
               [self = ref<DataRobot>(), record](const http::Response& response) {
                   self->httpRequestFinish(record, response);
               });
    // Put up after the request is handed over, so this relies on the answer arriving after this
    // call has returned. httpRequestFinish takes the layer down.
    if (record.target && wait != Wait::None) addWaitLayer(*record.target, wait == Wait::Spinner);
}

void DataRobot::httpRequestFinish(const dataRobotStruct& record, const http::Response& response) {
    Node* const target = record.target.get();
    if (target && record.wait != Wait::None) target->removeChildByTag(DIALOG_REQUEST_WAIT);

    if (response.status != kHttpOk) log("{}, , error={}", response.status, response.error);
    // An empty body counts as a failure even with status 200, since there is nothing to parse.
    if (response.status != kHttpOk || response.body.empty()) {
        showTip(target, "网络不通，请重试");
        scheduleOnce("showMsgFinish", kTipSeconds, &DataRobot::showMsgFinish);
        return record.reply(networkFailure());
    }

    Json::Value document;
    // An array or a bare number is valid JSON but fails isObject(), and so ends as a network
    // failure below.
    const bool parsed = GLJson::parseInto(response.body, document) && document.isObject();
    // Only the length: the text may hold the secure key or a password.
    if (!parsed) log("The answer is not a JSON object ({} bytes)", response.body.size());

    // Even a broken answer may get far enough to say that the session is over.
    const Answer answer(std::move(document), response.body);
    if (!onCheckIfCallback(target, answer)) return;
    if (!parsed) return record.reply(networkFailure());
    record.reply(answer);
}

// Returns whether the answer may go on to the reply. Other refusals give true, so the screen
// handles them itself through ok() and msg().
bool DataRobot::onCheckIfCallback(Node* target, const Answer& answer) {
    if (answer.ok() || answer.code() != REPLY_CODE_SESSION_INVALID) return true;
    showTip(target, answer.msg());
    // leavingForLogin() looks this timer up by its name, so the two texts must stay equal.
    scheduleOnce("gotoLoginScene", kTipSeconds, &DataRobot::gotoLoginScene);
    return false;
}

// The old tip goes first, even when there is no target, so that two tips never overlap.
void DataRobot::showTip(Node* target, const std::string& text) {
    showMsgFinish();
    if (!target) return;
    GLRes::loadRes("res.main.rzp");
    const auto box = picture("提示小框.png");
    box->add(make<Label>(text, kTipFontSize), box->centre());
    tipBox_ = target->add(box, kScreenCentre, Z_NETWORK_TIP);
}

void DataRobot::showMsgFinish() {
    // The member is emptied before the removal, so a second call does nothing. The reference is
    // weak, and lock() gives null once the box has gone with its screen.
    if (const auto box = std::exchange(tipBox_, {}).lock()) box->removeFromParent();
}

void DataRobot::gotoLoginScene() {
    showMsgFinish();
    Routes::restart();
}

}  // namespace vaskor
