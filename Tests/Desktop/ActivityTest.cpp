#include "Activity.h"

#include <gmock/gmock.h>

#include "GLSys.h"
#include "Md5.h"
#include "QMWebView.h"
#include "SceneTest.h"
#include "Server/Server.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

/// An activity of the test's own takes the place of the device's, to see what it tells the game.
class ActivityTest : public SceneTest {
protected:
    void pay(const std::string& callbackUrl) {
        GLSys::callActivity("kp27_pay",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
                            {"order-1", "300元宝", "充值300元宝", 30.0F, callbackUrl});
    }

    /// A button of the game that fills the screen.
    void addGameButton() {
        auto menu = scene().add(make<Menu>());
        menu->add(
            MenuItem::create(make<Layer>(), nullptr, Handler::unbound([this] { heard.push_back("game"); })),
            kScreenCentre);
    }

    std::vector<std::string> heard;
    bool browserStarts = true;
    desktop::Activity own{
        {.server = "http://example.test/", .data = "/data", .user = "ada"},
        {.loggedIn = [this](const std::string&, const std::string& user) { heard.push_back(user); },
         .paymentReturned = [this] { heard.push_back("returned"); },
         .openPage =
             [this](const std::string& url) {
                 heard.push_back(url);
                 return browserStarts;
             }}};
};

TEST_F(ActivityTest, AnswersTheGamesQuestions) {
    EXPECT_EQ(GLSys::getTempDir(), "/data/");
    EXPECT_EQ(GLSys::getAccountUrl(), "http://example.test/");
    EXPECT_EQ(GLSys::getResUpdateUrl(), "http://example.test/res/list");
    EXPECT_EQ(GLSys::getDownloadUrl(), "http://example.test/res/");
    EXPECT_NE(GLSys::getImei(), "");

    const auto digest = [](const char* name) {
        return GLSys::callActivity("getMd5ByFile", "(Ljava/lang/String;)Ljava/lang/String;", {name})
            .value()
            .text();
    };
    EXPECT_EQ(digest("res.main.rzp"), md5OfPath(VASKOR_ASSETS_DIR "/res.main.rzp"));
    EXPECT_EQ(digest("../assets/res.main.rzp"), "");
}

TEST_F(ActivityTest, LoginFinishesAfterTheCallThatStartsIt) {
    GLSys::callActivity("accountLogin", "()V");
    EXPECT_THAT(heard, testing::IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("ada"));
}

TEST_F(ActivityTest, WebViewCoversItsRectangleUntilRemovedWhateverTheScene) {
    const WebViewRect box = GLSys::getWebViewPoint(580, 540, 45);
    QMWebView page;
    page.showWebView("http://example.test/help", box);
    director().replaceScene(make<Scene>());
    step(2);
    addGameButton();
    snap("web-panel");

    // The device's y runs down, so the offset moves the box down: it spans y 165 to 705.
    tap(320, 170);
    tap(320, 710);
    page.removeWebView();
    tap(320, 170);
    EXPECT_THAT(heard, ElementsAre("http://example.test/help", "game", "game"));
    EXPECT_FALSE(shows("example.test"));
}

// A screen may leave in a timer or an action of the game, and the frame then still holds the panel's own
// timer.
TEST_F(ActivityTest, AWebViewRemovedWhileTheFrameRunsStaysRemoved) {
    constexpr float kDelay = 0.1f;
    using Remover = std::function<void()>;
    const std::function<void(Node&, Remover)> ways[] = {
        [](Node& game, Remover remove) { game.scheduleOnce("leave", kDelay, std::move(remove)); },
        [](Node& game, Remover remove) { game.after(kDelay, std::move(remove)); },
    };
    for (const auto& way : ways) {
        director().replaceScene(make<Scene>());
        step();
        QMWebView page;
        way(*scene().add(make<Node>()), [&] { page.removeWebView(); });
        page.showWebView("http://example.test/help", GLSys::getWebViewPoint(580, 540, 45));
        wait(2 * kDelay);
        EXPECT_FALSE(shows("example.test")) << "way " << &way - ways;
    }
}

// The forum is a page of its own, over the game and across scenes, until its button leads back.
TEST_F(ActivityTest, TheForumCoversTheGameUntilLeftAndSaysWhenNoBrowserOpensIt) {
    addGameButton();
    GLSys::callActivity("gotoBBS", "()V");
    expect("http://example.test/forum");
    snap("forum-panel");
    tap(10, 10);
    press("example.test/forum");
    EXPECT_FALSE(shows("未能打开浏览器"));

    browserStarts = false;
    director().replaceScene(make<Scene>());
    step(2);
    addGameButton();
    press("点击后在浏览器中打开");
    expect("未能打开浏览器");
    snap("forum-panel-without-browser");
    press("返回游戏");
    EXPECT_FALSE(shows("游戏论坛"));
    tap(10, 10);
    EXPECT_THAT(heard, ElementsAre("http://example.test/forum", "http://example.test/forum", "game"));
}

TEST_F(ActivityTest, ThePaymentPageReturnsWhateverItsOutcome) {
    const std::string callback = server().url() + "pay";
    addGameButton();

    pay(callback);
    expect("30.00 元");
    snap("payment-panel");
    tap(10, 10);
    press("取消支付");
    EXPECT_THAT(server().requests("pay"), testing::IsEmpty());
    EXPECT_THAT(heard, ElementsAre("returned"));

    server().replaceAnswer("pay", "", 404);
    pay(callback);
    press("确认支付");
    EXPECT_TRUE(logged("not settled"));

    server().replaceAnswer("pay", "success");
    pay(callback);
    press("确认支付");
    EXPECT_THAT(heard, ElementsAre("returned", "returned", "returned"));
    EXPECT_EQ(server().requests("pay").back().body, "order_id=order-1");
    EXPECT_FALSE(shows("支付"));
}

// The payment page covers the game's own screen, and a web page that the game shows later belongs to it, as
// on a phone: otherwise each would block the other's buttons.
TEST_F(ActivityTest, APaymentStaysAboveAWebPageShownAfterIt) {
    pay(server().url() + "pay");
    expect("取消支付");
    QMWebView page;
    page.showWebView("http://example.test/notices", GLSys::getWebViewPoint(580, 540, 45));
    step(2);
    snap("payment-over-web-panel");
    press("取消支付");
    EXPECT_THAT(heard, ElementsAre("returned"));
    EXPECT_FALSE(shows("支付"));
    EXPECT_TRUE(shows("example.test"));
}

TEST(BrowserTest, RefusesAnythingButWebAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(desktop::openInBrowser(url)) << url;
    }
}

}  // namespace
}  // namespace vaskor
