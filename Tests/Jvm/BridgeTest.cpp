// The library's calls to Java and Java's calls to the library, through real JNI.
#include "GLRes.h"
#include "GLSys.h"
#include "JvmFixture.h"
#include "Kp27Pay.h"
#include "LogCapture.h"
#include "PackBuilder.h"
#include "QMWebView.h"
#include "engine/Files.h"

#include <gmock/gmock.h>

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Jvm = JvmFixture;

// Asks the Java activity what it was last given to show. value() throws if the call failed, which
// fails the test.
std::string shown() {
    return GLSys::callActivity("getShown", "()Ljava/lang/String;").value().text();
}

TEST_F(Jvm, JavaFindsEveryEntryAndLaunchesTheGame) {
    EXPECT_EQ(engine::java::callStatic({kJNIPakageName, "liveOneLife", "()I"}).value().integer(), 1);
    EXPECT_TRUE(std::filesystem::exists(writable.path() / "settings.xml"));
}

TEST_F(Jvm, APackIsReadThroughTheAssetReader) {
    // The byte 0xFE never occurs in UTF-8, so the content would not survive a detour through text.
    const std::string large(1'000'000, '\xfe');
    const std::string pack = support::buildPack({{"large", large}, {"名单.txt", "英雄"}}, "filler");
    engine::writeFile(packaged.path() / "res.data.rzp", pack);
    // Keeps 1000 bytes of a pack that holds over a million, so loading it must fail.
    engine::writeFile(packaged.path() / "res.cut.rzp", pack.substr(0, 1000));

    EXPECT_EQ(GLRes::getFile("res.data.rzp", "名单.txt"), "英雄");
    // Compared inside EXPECT_TRUE so that a failure does not print a million bytes.
    EXPECT_TRUE(GLRes::getFile("res.data.rzp", "large") == large);
    GLRes::loadRes("res.cut.rzp");
    EXPECT_FALSE(GLRes::getResFile("res.cut.rzp"));
}

TEST_F(Jvm, GettersGiveUtf8AndSurviveNullMissingAndThrowingMethods) {
    EXPECT_EQ(GLSys::getTempDir(), writable.path().string() + "/");
    EXPECT_EQ(GLSys::getPlatform(), "kp27");
    EXPECT_EQ(GLSys::getChannel(), "官方渠道😀");
    EXPECT_EQ(GLSys::getAccountUrl(), "http://127.0.0.1/");
    EXPECT_TRUE(GLSys::getDebug());
    EXPECT_EQ(GLSys::getImei(), "");

    const support::LogCapture log;
    EXPECT_EQ(GLSys::getDownloadUrl(), "");
    EXPECT_EQ(GLSys::getResUpdateUrl(), "");
    EXPECT_FALSE(engine::java::callStatic({"no/such/Class", "run", "()V"}));
    // Three calls fail but exactly two lines are logged, in this order; a third line would fail
    // the test.
    EXPECT_THAT(log.lines, ElementsAre("no this function.", HasSubstr("threw")));
}

TEST_F(Jvm, ArgumentsOfEveryKindArrive) {
    QMWebView view;
    view.showWebView("http://example.com/公告", {90, 415, 540, 450});
    EXPECT_EQ(shown(), "90,415 540x450 http://example.com/公告");
    view.removeWebView();
    EXPECT_EQ(shown(), "");
}

TEST_F(Jvm, AnOrderReachesThePaymentPageWithItsPriceAsAFloat) {
    // The byte 0xFF is not valid UTF-8 and arrives as U+FFFD, while the whole price 30 arrives as
    // the float 30.0.
    Kp27Pay().payment({"7", "元宝😀", "bad \xff", 30, "http://example.com/paid"});
    EXPECT_EQ(shown(), "7|元宝😀|bad \uFFFD|30.0|http://example.com/paid");
    // An order without values must arrive as empty texts and a price of 0.0.
    Kp27Pay().payment({});
    EXPECT_EQ(shown(), "|||0.0|");
}

}  // namespace
}  // namespace vaskor
