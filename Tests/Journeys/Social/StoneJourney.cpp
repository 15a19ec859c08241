// Formation stones between friends: wishing, giving and claiming.
#include <algorithm>

#include "CatalogueTables.h"
#include "GameData.h"
#include "Journey.h"
#include "JsonBuilders.h"
#include "LogCapture.h"
#include "MainFrameScene.h"
#include "Screen.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

constexpr Rect kStoneStrip{0, 560, 640, 90};
constexpr Rect kFriendWindow{54, 135, 538, 400};

// The veteran has six computer players as friends, two of whom have sent a stone, and wishes for kinds 1
// and 2.
class StoneJourney : public Journey {
protected:
    void openReceived() {
        press("社交按钮");
        pressAndSettle("社交-赠送");
    }

    void openGiving() {
        openReceived();
        pressAndSettle("赠送按钮");
    }

    void pressAndSettle(const Target& target, driver::Caller caller = {}) {
        press(target, caller);
        wait(2);
    }

    // Makes the veteran and a new player each other's only friends, and leaves the new one signed in.
    void befriendNewcomer() {
        const int veteran = account().id;
        loginAs("newcomer");
        const int newcomer = account().id;
        editAccount([&](sandbox::Account& account) { account.social.friends = {veteran}; });
        server().editAccount(kVeteran,
                             [&](sandbox::Account& account) { account.social.friends = {newcomer}; });
    }

    // A friend list of that many accepted friends, each of whom has sent a stone.
    static std::string friendsAnswer(int count) {
        Json::Value friends(Json::arrayValue);
        for (int id = 1; id <= count; ++id) {
            friends.append(sandbox::object({{"player_id", id},
                                            {"player_nickname", "友" + std::to_string(id)},
                                            {"state", 1},
                                            {"stone", 1},
                                            {"five_e", "金"},
                                            {"filesign", "zhaoyun"}}));
        }
        return sandbox::object({{"state", true}, {"friend_data", friends}}).toStyledString();
    }

    // Where the first picture or text with that in its name comes in the drawing order.
    static std::ptrdiff_t drawingPlace(const std::string& name) {
        const driver::Screen screen;
        const auto& shown = screen.everything();
        const auto found = std::ranges::find_if(
            shown, [&](const driver::Shown& each) { return each.name.find(name) != std::string::npos; });
        EXPECT_NE(found, shown.end()) << name;
        return found - shown.begin();
    }

    static bool overlap(const Rect& one, const Rect& other) {
        return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
               other.bottom() < one.top();
    }
};

TEST_F(StoneJourney, AWishIsSeenByAFriendWhoseGiftIsClaimed) {
    befriendNewcomer();
    openReceived();
    expect("1/0");
    pressAndSettle("阵法石添加框");
    // The fourth kind is refused until another has made room.
    for (const char* name : {"离火石", "青木石", "玄水石", "厚土石"}) press(name);
    EXPECT_EQ(count(Target("勾.png").exactly()), 3u);
    // A row's framed stone lies under its board and texts.
    EXPECT_LT(drawingPlace("stone_"), drawingPlace("阵法石列表木板内容"));
    EXPECT_LT(drawingPlace("阵法石底框"), drawingPlace("stone_"));
    snap("stone-wishes");
    for (const char* name : {"青木石", "厚土石"}) press(name);
    pressAndSettle("确认黄按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_STONE_RECEIVED));
    EXPECT_THAT(account().social.wishes, ElementsAre(4, 3, 5));
    EXPECT_EQ(expect("stone_3.png").middle.x, 208);

    loginAs(kVeteran);
    openGiving();
    EXPECT_EQ(count(Target("stone_").within(kFriendWindow)), 3u);
    press(Target("stone_4").within(kStoneStrip));
    EXPECT_EQ(expect("阵法石选中框").middle.x, 428);
    press("赠送红按钮");
    expect("提示-赠送阵法石成功");
    EXPECT_FALSE(shows("赠送红按钮"));

    loginAs("newcomer");
    waitUntil([] { return gameData.new_stone; });
    openReceived();
    expect(Target("stone_4").within(kFriendWindow));
    press("一键领取黄按钮");
    expect("提示-领取阵法石成功");
    expect("1/0");
    EXPECT_FALSE(shows(Target("百战老兵").within(kFriendWindow)));
    EXPECT_EQ(gameData.playerData.stone4, 1);
    waitUntil([] { return !gameData.new_stone; });
}

TEST_F(StoneJourney, GivingToAllReachesThoseWhoHaveHadNoneAndComputerPlayersReturnTheFavour) {
    loginAs();
    openGiving();
    snap("stone-give");
    // The strip lies under the caption, and the level beside the give button, not under it.
    EXPECT_LT(drawingPlace("阵法石底框"), drawingPlace("选择赠送材料"));
    EXPECT_FALSE(overlap(expect(Target("等级:").near("白露为霜")).bounds,
                         expect(Target("赠送红按钮").near("白露为霜")).bounds));
    pressAndSettle(Target("赠送红按钮").nth(0));
    EXPECT_THAT(account().daily.stoneGivenTo, ElementsAre(914));

    openGiving();
    pressAndSettle("一键赠送黄按钮");
    EXPECT_EQ(lastRequest("10087")["dst_player_id"], "909,910,911,912,913");
    press("一键赠送黄按钮");
    expect("没有可以赠送的好友");
    press("确定");

    pressAndSettle("返回按钮");
    snap("stone-received");
    // The level is centred on its point (the text lies 2 left of its shadow).
    EXPECT_NEAR(expect(Target("等级:").near("白露为霜")).middle.x,
                expect(Target("好友赠予木板内容").near("白露为霜")).bounds.left() + 300, 2);
    pressAndSettle("一键领取黄按钮");
    EXPECT_EQ(gameData.playerData.stone1 + gameData.playerData.stone2, 40 + 2 + 6);
    press("返回按钮");
    expectView(VIEW_SOCIAL);
}

// Every answer of the three screens is logged, a wish that is not saved also says so, the rows name their
// element frames, and the give-all ids are logged before they are sent.
TEST_F(StoneJourney, TheStoneScreensLogTheirAnswersAndTheIdsTheyGiveTo) {
    loginAs();
    const support::LogCapture logged;
    server().replaceAnswer("10093", friendsAnswer(1));
    openReceived();
    server().refuseRequest("10088", "领取未成");
    press("一键领取黄按钮");
    press("确定");
    pressAndSettle("阵法石添加框");
    press("离火石");
    server().refuseRequest("10086", "愿望未存");
    pressAndSettle("确认黄按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_STONE_WISH)) << "a wish that is not saved changes nothing";
    pressAndSettle("返回按钮");
    server().replaceAnswer("10026", friendsAnswer(2));
    pressAndSettle("赠送按钮");
    server().refuseRequest("10087", "赠送未成");
    pressAndSettle("一键赠送黄按钮");

    // Each line is there, after the one before.
    std::size_t previous = 0;
    for (const char* line :
         {R"("player_nickname":"友1")", "friend row frame: 列表_金.png", R"("msg":"领取未成")",
          R"("msg":"愿望未存")", "The wished stones were not saved: 愿望未存", R"("player_nickname":"友2")",
          "stone for all: 1,2", R"("dst_player_id":"1,2")", R"("msg":"赠送未成")"}) {
        const std::size_t at = logged.lineWith(line);
        EXPECT_LT(at, logged.lines.size()) << line;
        EXPECT_GT(at, previous) << line;
        previous = at;
    }
}

TEST_F(StoneJourney, ThePagesAreCountedAgainAfterGiving) {
    loginAs();
    server().replaceAnswer("10026", friendsAnswer(21));
    openGiving();
    drag({400, 400}, {100, 400});
    expect("2/2");
    wait(1);

    server().replaceAnswer("10087", R"({"state": true, "friend_list": [{"player_id": 21}]})");
    pressAndSettle("赠送红按钮");
    EXPECT_EQ(lastRequest("10087")["dst_player_id"], "21");
    expect("1/1");
    expect("赠送红按钮");
}

TEST_F(StoneJourney, AClaimOnTheSecondPageLeavesNoPageToTurnTo) {
    loginAs();
    server().replaceAnswer("10093", friendsAnswer(21));
    openReceived();
    expect("1/2");
    drag({400, 400}, {100, 400});
    expect("2/2");
    expect("友21");
    EXPECT_FALSE(shows("友20"));
    wait(1);

    pressAndSettle("一键领取黄按钮");
    expect("1/0");
    EXPECT_FALSE(shows("友2"));
    drag({400, 400}, {100, 400});
    wait(1);
    expect("1/0");
}

TEST_F(StoneJourney, StonesAreClaimedEvenWhenTheListWasRefused) {
    loginAs();
    server().refuseRequest("10093", "稍后再试");
    openReceived();
    press("确定");
    press("一键领取黄按钮");
    expect("提示-领取阵法石成功");
    EXPECT_EQ(gameData.playerData.stone1, 21);
}

TEST_F(StoneJourney, WithoutATableOfStonesNothingIsGiven) {
    loginAs();
    ChatStone::shareChatStone().modelList.clear();
    openGiving();
    press("赠送红按钮");
    press("一键赠送黄按钮");
    EXPECT_EQ(sent("10087"), 0u);
}

// The payment's return may replace the screen while its list is asked for; the late answer must not build
// rows from a sheet that the next screen has dropped, nor tell anything over that screen.
TEST_F(StoneJourney, ALateListOfSendersBuildsNothingOverTheNextScreen) {
    loginAs();
    for (const bool refused : {false, true}) {
        const auto refusal = [](const std::string&) {
            return std::string(R"({"state": false, "code": 1, "msg": "服务器忙"})");
        };
        answerAfterTheScreenIsReplaced(
            "10093",
            [&] {
                press("社交按钮");
                press("社交-赠送");
            },
            refused ? refusal : std::function<std::string(const std::string&)>{});
        EXPECT_FALSE(shows("服务器忙"));
    }
}

// A screen that a late answer would leave for another opens nothing once it has itself been replaced.
TEST_F(StoneJourney, AWishAnsweredAfterItsScreenHasGoneOpensNoScreen) {
    loginAs();
    openReceived();
    pressAndSettle("阵法石添加框");
    press("离火石");
    answerAfterTheScreenIsReplaced("10086", [&] { press("确认黄按钮"); });
}

}  // namespace
}  // namespace vaskor
