// The activity's getters, the web view, the cut of texts and the texts of countdowns.
#include "GLSys.h"

#include "BareDevice.h"
#include "Common.h"
#include "QMWebView.h"
#include "TimeText.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Getters = BareDevice;

TEST_F(Getters, AMissingMethodGivesTheEmptyValue) {
    EXPECT_EQ(GLSys::getTempDir(), writable.path().string() + "/");
    answer("getDebug", "()I", 2);
    EXPECT_FALSE(GLSys::getDebug());
    answer("getDebug", "()I", 1);
    EXPECT_TRUE(GLSys::getDebug());

    EXPECT_EQ(GLSys::getChannel(), "");
    EXPECT_EQ(GLSys::getImei(), "");
    java->remove(kJNIPakageName, "getInstance");
    EXPECT_FALSE(GLSys::getDebug());
    EXPECT_EQ(GLSys::getTempDir(), "");
    EXPECT_THAT(logged.lines, ElementsAre("no this function.", "start load java imei."));
}

TEST_F(Getters, TheWritableDirectoryIsTheAnswerFollowedBySlash) {
    // An empty answer names no directory: "/" would be the root.
    for (const auto& [answered, directory] : {std::pair{"/w", "/w/"}, {"/w/", "/w//"}, {"", ""}}) {
        answer("getDir", "()Ljava/lang/String;", std::string(answered));
        EXPECT_EQ(GLSys::getTempDir(), directory) << answered;
    }
}

class WebPage : public BareDevice {
protected:
    WebPage() {
        java->defineInstanceGetter(kJNIPakageName, "getJavaActivity");
        record("displayWebView", "(IIII)V");
        record("updateURL", "(Ljava/lang/String;)V");
        record("removeWebView", "()V");
    }

    void record(const std::string& method, const char* signature) {
        java->define({kJNIPakageName, method, signature}, [this, method](const java::Arguments& arguments) {
            std::string& call = calls.emplace_back(method);
            for (const auto& value : arguments) {
                call += " " + (value.text().empty() ? std::to_string(value.integer()) : value.text());
            }
            return java::Value();
        });
    }

    std::vector<std::string> calls;
    QMWebView view;
};

TEST_F(WebPage, ItsBoxIsCentredAndScaledByTheScreensWidth) {
    director().setFrameSize({720, 1280});
    EXPECT_THAT(GLSys::getWebViewPoint(480, 400, 0), FieldsAre(90, 415, 540, 450));
    director().setFrameSize({1536, 2048});
    EXPECT_THAT(GLSys::getWebViewPoint(480, 400, -10),
                FieldsAre(testing::FloatEq(192), testing::FloatEq(520), 1152, testing::FloatEq(960)));
}

TEST_F(WebPage, IsPlacedInWholePixelsAndLoadedEvenWhenItCannotBePlacedAndOnlyAMissingWayToShowItIsLogged) {
    view.showWebView("HTTPS://example.com/公告", {1.9f, -2.9f, 30.5f, 40});
    view.removeWebView();
    java->remove(kJNIPakageName, "displayWebView");
    view.showWebView("http://example.com/", {});
    java->remove(kJNIPakageName, "removeWebView");
    view.removeWebView();

    EXPECT_THAT(calls, ElementsAre("displayWebView 1 -2 30 40", "updateURL HTTPS://example.com/公告",
                                   "removeWebView", "updateURL http://example.com/"));
    EXPECT_THAT(logged.lines, ElementsAre("jni:displayWebView 函数不存在"));
}

TEST_F(WebPage, WithoutTheActivityRemovingItDoesNothingAndSaysNothing) {
    view.showWebView("http://example.com/", {});
    java->remove(kJNIPakageName, "getJavaActivity");
    view.removeWebView();
    EXPECT_THAT(calls, ElementsAre("displayWebView 0 0 0 0", "updateURL http://example.com/"));
    EXPECT_THAT(logged.lines, testing::IsEmpty());
}

// A screen that replaces another is built before the other leaves.
TEST_F(WebPage, IsRemovedOnlyByTheHandleThatShowedItLast) {
    view.removeWebView();
    {
        QMWebView next;
        next.showWebView("http://example.com/next", {});
        view.removeWebView();
        calls.emplace_back("--");
    }
    view.showWebView("file:///etc/passwd", {});
    view.removeWebView();
    EXPECT_THAT(calls, ElementsAre("displayWebView 0 0 0 0", "updateURL http://example.com/next", "--",
                                   "removeWebView"));
}

TEST_F(WebPage, OnlyHttpAndHttpsAreShown) {
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert('http://')", "httpx://a", "&w=1", ""}) {
        view.showWebView(address, {});
    }
    EXPECT_THAT(calls, IsEmpty());
}

TEST(TextCut, KeepsOneCharacterMoreThanTheLimitAndNeverSplitsOne) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"一二三四五六", 3, "一二三四"},
        {"一二三", 3, "一二三"},
        {"abcdef", 3, "abcd"},
        {"abcé!", 3, "abcé"},
        {"abc😀!", 3, "abc😀"},
        {"abc\xe4\xb8", 3, "abc\xe4"},
        {"abc", 2, ""},
        {"ab", 2, "ab"},
        {"abc", -1, ""},
    };
    for (const auto& [text, limit, kept] : cases)
        EXPECT_EQ(GLSys::utf8StringCut(text, limit), kept.size()) << text;
}

TEST(TextCut, APrefixEndsBetweenTwoCharactersWithinItsBytes) {
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"一二三", 9, "一二三"}, {"一二三", 8, "一二"}, {"一二三", 6, "一二"}, {"一二三", 2, ""},
        {"ab😀c", 5, "ab"},       {"ab😀c", 6, "ab😀"},    {"abc", 0, ""},        {"ab\xe4\xb8", 3, "ab\xe4"},
    };
    for (const auto& [text, maxBytes, kept] : cases)
        EXPECT_EQ(GLSys::utf8Prefix(text, maxBytes), kept) << text;
}

TEST(TimeText, ShowsHoursMinutesAndSecondsAndATimeThatHasRunOutAsZero) {
    const std::tuple<std::int64_t, std::string, std::string> cases[] = {
        {125, "00:02:05", "02:05"},
        {3725, "01:02:05", "02:05"},
        {0, "00:00:00", "00:00"},
        {-5, "00:00:00", "00:00"},
    };
    for (const auto& [seconds, hours, minutes] : cases) {
        EXPECT_EQ(hoursText(seconds), hours) << seconds;
        EXPECT_EQ(minutesText(seconds), minutes) << seconds;
    }
}

}  // namespace
}  // namespace vaskor
