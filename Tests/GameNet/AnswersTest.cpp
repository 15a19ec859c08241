// The way of an answer from the wire to its screen, and the resend rule on top of it.
#include "ClientTest.h"
#include "GameKit.h"
#include "LogCapture.h"
#include "Payload.h"
#include "Resender.h"
#include "Tags.h"

#include <gmock/gmock.h>

namespace vaskor {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr char kNetworkTip[] = "网络不通，请重试";

// Every path is taken once with the screen open and once with the screen closed before the answer.
class AnswerPath : public ClientTest, public testing::WithParamInterface<bool> {
protected:
    static bool closed() { return GetParam(); }

    void sendAndDeliver() {
        screen = scene->add(make<Layer>());
        const WeakRef<Node> sender = screen;
        client().pvpList(reply());
        if (closed()) std::exchange(screen, nullptr)->removeFromParent();
        deliver();
        if (closed()) {
            EXPECT_TRUE(sender.expired()) << "the client holds a screen only until its answer";
        } else {
            EXPECT_EQ(cover(), Cover::None);
        }
    }

    void expectNetworkFailure(bool withTip) {
        answers.clear();
        sendAndDeliver();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].json().raw(), GLJson::parseJson(R"({"msg":"网络不通","state":false})"));
        game.wait(0.9);
        EXPECT_EQ(game.shows(kNetworkTip), withTip && !closed());
        game.wait(0.2);
        EXPECT_FALSE(game.shows(kNetworkTip));
    }
};

INSTANTIATE_TEST_SUITE_P(Screen, AnswerPath, testing::Bool(),
                         [](const auto& test) { return test.param ? "Closed" : "Open"; });

TEST_P(AnswerPath, AFailedTransferShowsTheTipAndIsNotRepeated) {
    server.answerWith(R"({"state":true})", 500);
    expectNetworkFailure(true);
    server.answerWith("");
    expectNetworkFailure(true);
    EXPECT_EQ(server.requestCount(), 2);
    server.stop();
    expectNetworkFailure(true);
}

TEST_P(AnswerPath, AnythingButAJsonObjectFailsWithoutATipAndStaysOutOfTheLog) {
    support::LogCapture captured;
    for (const char* body :
         {"<html>hunter2</html>", R"({"state":true,"pwd":"hunter2")", R"(["hunter2"])", "7"}) {
        SCOPED_TRACE(body);
        server.answerWith(body);
        expectNetworkFailure(false);
    }
    EXPECT_THAT(captured.lines, Contains(HasSubstr("20 bytes")));
    EXPECT_THAT(captured.lines, Each(Not(HasSubstr("hunter2"))));
}

TEST_P(AnswerPath, AnExpiredSessionRestartsTheGameInsteadOfReachingTheScreen) {
    for (const char* body : {R"({"state":false,"msg":"请重新登录","code":9000})",
                             R"({"state":false,"msg":"请重新登录","code":"9000"})",
                             R"({"state":false,"msg":"请重新登录","code":9000,)"}) {
        SCOPED_TRACE(body);
        director().replaceScene(scene = make<Scene>());
        game.step();
        server.answerWith(body);
        sendAndDeliver();
        game.wait(0.9);
        EXPECT_EQ(game.shows("请重新登录"), !closed());
        EXPECT_EQ(director().runningScene(), scene);
        game.wait(0.2);
        EXPECT_NE(director().runningScene(), scene);
        EXPECT_TRUE(answers.empty());
    }
}

TEST_P(AnswerPath, OtherAnswersArriveUnchanged) {
    server.answerWith(R"({"state":false,"code":"1003","msg":"元宝不足"})");
    sendAndDeliver();
    server.answerWith(R"({"state":true,"code":9000,"hero":[{"id":5}]})");
    sendAndDeliver();
    game.wait(1.5);

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].ok());
    EXPECT_EQ(answers[0].code(), REPLY_CODE_NO_INGOTS);
    EXPECT_EQ(answers[0].msg(), "元宝不足");
    EXPECT_TRUE(answers[1].ok());
    EXPECT_EQ(answers[1]["hero"][0]["id"].integer(), 5);
    EXPECT_EQ(director().runningScene(), scene);
}

using Client = ClientTest;

TEST_F(Client, CommandsShareOneWaitLayerThatBlocksTapsUntilTheFirstAnswer) {
    int taps = 0;
    const auto face = make<ColorLayer>(kWhite, Size{100, 100});
    screen->add(make<Menu>())->add(MenuItem::create(face, nullptr, {screen, [&] { ++taps; }}), kScreenCentre);
    std::vector<Cover> seenByHandlers;
    const Reply note{screen, [&] { seenByHandlers.push_back(cover()); }};

    client().pvpList(note);
    client().friendlist(note);
    EXPECT_EQ(screen->children().size(), 2u);
    director().touches().began(kScreenCentre);
    director().touches().ended(kScreenCentre);
    EXPECT_EQ(taps, 0);

    deliver();
    EXPECT_THAT(seenByHandlers, testing::ElementsAre(Cover::None, Cover::None));
    game.tap(kScreenCentre);
    EXPECT_EQ(taps, 1);
}

TEST_F(Client, ABackgroundAnswerLeavesAnotherRequestsWaitLayer) {
    const auto waitLayer = screen->add(make<Layer>(), {.tag = DIALOG_REQUEST_WAIT});
    client().loadNoti(reply());
    deliver();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(screen->childByTag(DIALOG_REQUEST_WAIT), waitLayer);
}

TEST_F(Client, ARequestWhoseScreenIsAlreadyGoneIsSentAndAnsweredToNobody) {
    Reply gone;
    {
        const auto closedScreen = make<Layer>();
        gone = {closedScreen, [this](const Answer& answer) { answers.push_back(answer); }};
    }
    for (const char* body : {"", R"({"state":false,"code":9000,"msg":"请重新登录"})"}) {
        server.answerWith(body);
        client().pvpList(gone);
        client().kp27_net(Json::Value(Json::objectValue), gone);
        deliver();
    }
    EXPECT_EQ(server.requestCount(), 4);
    EXPECT_TRUE(answers.empty());
    game.wait(1.1);
}

TEST_F(Client, ANewerTipReplacesTheOlderOne) {
    server.answerWith("", 502);
    client().pvpList(reply());
    client().friendlist(reply());
    deliver();
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(screen->children().size(), 1u);
    game.wait(1.1);
    EXPECT_TRUE(screen->children().empty());
}

TEST(ScrambledPayload, IsBase64WithAVAtThreeAndThenAKAtSeven) {
    EXPECT_EQ(Payload::scramble("{\"cmd\":\"10024\"}\n"), "eyJVjbWkQiOiIxMDAyNCJ9Cg==");
    // No command is this short; a text without room for the second character gets it at the end.
    EXPECT_EQ(Payload::scramble("{}\n"), "e30VKk");
}

TEST(LoggedAnswer, HasItsSecretsMaskedAtAnyDepth) {
    const auto answer =
        GLJson::parseJson(R"({"player_data":{"coin":5,"pwd":123456},"users":[{"user_pwd":"s3cret"}]})");
    EXPECT_EQ(Payload::forLog(answer),
              R"({"player_data":{"coin":5,"pwd":"***"},"users":[{"user_pwd":"***"}]})");
}

TEST_F(Client, ARequestIsLoggedAsItsTextAndOnlyTheEntrySaysWhereItGoes) {
    support::LogCapture captured;
    client().pvpList(reply());
    client().kp27_net(GLJson::parseJson(R"({"os":"ad","session_id":"t0ken"})"), reply());
    client().game_in("ann", "", reply());
    EXPECT_THAT(captured.lines,
                testing::ElementsAre(R"({"cmd":"10024","player_id":42,"secure_key":"***","server_id":2})",
                                     R"({"os":"ad","session_id":"***"})",
                                     testing::AllOf(testing::StartsWith(GameKit::server_url + ", {"),
                                                    HasSubstr(R"("pwd":"***","server_id":2})"))));
    deliver();
}

TEST_F(Client, SecretsStayOutOfTheLog) {
    support::LogCapture captured;
    client().kp27_net(GLJson::parseJson(R"({"uid":"s3cret","session_id":"s3cret"})"), reply());
    client().user_login("s3cret", "s3cret", reply());
    client().user_reg("9", "s3cret", "s3cret", reply());
    client().game_in("s3cret", "s3cret", reply());
    client().regInit("s3cret", "s3cret", 3, "小明", reply());
    client().ReRegUser("s3cret", "s3cret", "s3cret", reply());
    client().CreatePayOrder("A1", 1, "card", "s3cret", "s3cret", reply());
    deliver();
    EXPECT_THAT(captured.lines, Contains(HasSubstr("小明")));
    EXPECT_THAT(captured.lines, Each(Not(HasSubstr("s3cret"))));
}

class Resending : public ClientTest {
protected:
    Resending() { server.answerWith(R"({"state":false,"msg":"忙"})"); }

    void send() {
        sentAt.push_back(game.frame());
        client().pvpList({screen, [this](const Answer& answer) {
                              if (!resender.handled(answer, {screen, [this] { send(); }}))
                                  answers.push_back(answer);
                          }});
    }

    Resender resender;
    std::vector<std::int64_t> sentAt;
};

TEST_F(Resending, OnceAtOnceThenEverySecondAndTheFifthFailureIsFinal) {
    for (std::size_t round = 1; round <= 2; ++round) {
        sentAt.clear();
        send();
        game.wait(10);
        ASSERT_EQ(sentAt.size(), 5u);
        EXPECT_LE(sentAt[1] - sentAt[0], 1);
        for (std::size_t i = 2; i < 5; ++i)
            EXPECT_NEAR(static_cast<double>(sentAt[i] - sentAt[i - 1]), 61, 1);
        ASSERT_EQ(answers.size(), round);
        EXPECT_EQ(answers.back().msg(), "忙");
    }
}

TEST_F(Resending, ASuccessCancelsTheWaitingResendAndTheCount) {
    send();
    game.wait(0.5);
    server.answerWith(R"({"state":true})");
    send();
    game.wait(3);
    EXPECT_EQ(sentAt.size(), 3u);
    EXPECT_EQ(answers.size(), 1u);

    server.answerWith(R"({"state":false})");
    send();
    game.wait(10);
    EXPECT_EQ(sentAt.size(), 3u + 5u);
}

TEST_F(Resending, NothingIsSentOrShownOnceTheScreenHasClosed) {
    // Closed with the request in flight, and closed during a pause.
    for (const auto& [framesBeforeClosing, requests] : {std::pair{0, 1u}, {30, 2u}}) {
        screen = scene->add(make<Layer>());
        sentAt.clear();
        send();
        game.step(framesBeforeClosing);
        screen->removeFromParent();
        game.wait(10);
        EXPECT_EQ(sentAt.size(), requests);
        EXPECT_TRUE(answers.empty());
    }
}

}  // namespace
}  // namespace vaskor
