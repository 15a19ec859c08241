// The social hub, the friend list with its menu, and the search and the requests.
#include <set>

#include "GameData.h"
#include "Journey.h"
#include "JsonBuilders.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "Server/Players.h"
#include "engine/EditBox.h"

namespace vaskor {
namespace {

constexpr const char* kRival = "对手";
constexpr const char* kVeteranName = "百战老兵";
// A computer friend of the veteran who has sent no stamina.
constexpr const char* kMiser = "半盏茶";
// Spans y from 130 to 730, to count the badges on the hub's doors without others of the same name
// elsewhere on the screen.
constexpr Rect kHubButtons{{0, 130}, {640, 600}};

// Walks through hub, friend list and search as the logged-in player. account() follows the latest
// loginAs, while server().account(name) reaches a player by name whoever is logged in.
class FriendJourney : public Journey {
protected:
    void open(const std::string& door, int viewId) {
        press("社交按钮");
        press("社交-" + door);
        expectView(viewId);
        wait(1.5);
    }

    // The input has to be pressed first, as that gives it the focus through which it is emptied.
    // Without the emptying, an id from an earlier search could run into the new one.
    void search(const std::string& id) {
        press("friend_input");
        EditBox::focused()->setText("");
        type(id);
        press("搜索按钮");
    }

    // Rows share one frame name, so the row is found by the friend's name next to it. The duel
    // button proves that the menu has opened.
    void openMenuOf(const std::string& name) {
        wait(1.5);
        press(Target("战场内容框").near(name));
        expect("好友切磋");
    }

    // A plain target also matches part of a name, as 社交- does for four doors below; here the
    // caption must match whole.
    void pressOk() { press(Target("确定").exactly()); }
};

TEST_F(FriendJourney, TwoPlayersMeetExchangeStaminaDuelAndPart) {
    // The veteran starts without friends or requests, so the rival's request is the only one and
    // the counts at the end reach 0.
    editAccount([](sandbox::Account& account) { account.social = {}; });
    // Players see the id plus 18000000, so 901 is shown as 18000901. It is taken here, before
    // loginAs(kRival) makes account() mean the rival.
    const std::string veteranId = std::to_string(account().id + 18'000'000);

    loginAs(kRival);
    open("添加好友", VIEW_FRIEND_ADD);
    expect("您的ID:" + std::to_string(account().id + 18'000'000));
    search(veteranId);
    expect(kVeteranName);
    snap("social-found");
    press("加为好友");
    expect("成功发送好友申请!");
    pressOk();
    expect("请填写玩家ID");

    loginAs();
    press("社交按钮");
    EXPECT_EQ(count(Target("社交-")), 4u);
    EXPECT_NEAR(expect(Target("新提示").within(kHubButtons)).middle.y, 407, 1);
    press("社交-添加好友");
    wait(1.5);
    // Opening the page does not clear the flag; answering the last request does.
    EXPECT_TRUE(gameData.new_friend);
    press("同意按钮");
    expectGone(kRival);
    EXPECT_FALSE(gameData.new_friend);
    press("返回按钮");
    wait(0.5);
    EXPECT_FALSE(shows("新提示"));
    press("社交-好友列表");
    openMenuOf(kRival);
    press("赠送体力");
    expect("提示-成功赠送体力");
    wait(2);
    press("赠送体力");
    expect("今天已经");

    loginAs(kRival);
    const int stamina = account().stamina.value;
    open("好友列表", VIEW_FRIENDS);
    expect("可领取体力");
    openMenuOf(kVeteranName);
    expect("ID: " + veteranId);
    press(Target("领取体力").exactly());
    expect("成功领取体力");
    pressOk();
    wait(1.5);
    EXPECT_EQ(account().stamina.value, stamina + 5);
    EXPECT_FALSE(shows("可领取体力"));
    EXPECT_FALSE(shows("好友切磋"));

    loginAs();
    open("好友列表", VIEW_FRIENDS);
    openMenuOf(kRival);
    press("好友切磋");
    press("确认战斗按钮");
    // The duel is asked for by the plain id, without the offset that the players see.
    EXPECT_EQ(lastRequest("10005")["fight_player_id"], server().account(kRival).id);
    expect("战斗胜利1", 120);
    wait(2);
    tap(320, 480);
    expectView(VIEW_FRIENDS);

    openMenuOf(kRival);
    press("删除好友");
    pressOk();
    // An empty list counts as no page, hence 1/0. The friendship ends on both sides, so the
    // rival's list is empty too.
    expect("所持数:0/");
    EXPECT_TRUE(shows("1/0"));
    EXPECT_TRUE(gameData.friendList.empty());
    EXPECT_TRUE(server().account(kRival).social.friends.empty());
}

// Its buttons would be dead. The search's wait layer covers the bars, so another screen takes its place.
TEST_F(FriendJourney, APlayerFoundAfterTheSearchHasClosedIsNotShown) {
    loginAs();
    open("添加好友", VIEW_FRIEND_ADD);
    answerAfterTheScreenIsReplaced("10046", [&] { search("18000905"); });
    EXPECT_FALSE(shows("加为好友"));
    press("社交按钮");
    expectView(VIEW_SOCIAL);

    // A refusal is still told, and its box closes as any other.
    open("添加好友", VIEW_FRIEND_ADD);
    answerAfterTheScreenIsReplaced("10046", [&] { search("901"); });
    expect("没有找到该玩家");
    snap("social-late-refusal");
    pressOk();
    expectGone("没有找到该玩家");
    press("社交按钮");
    expectView(VIEW_SOCIAL);

    // Found and shown, and then the screen is replaced from outside, as a payment's return does: the panel,
    // whose buttons answer to the screen, goes with it.
    open("添加好友", VIEW_FRIEND_ADD);
    search("18000905");
    expect("加为好友");
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    wait(1);
    EXPECT_FALSE(shows("加为好友"));
    press("社交按钮");
    expectView(VIEW_SOCIAL);
}

// The shown number is the id plus the offset, even where that sum no longer fits the id's own type.
TEST_F(FriendJourney, TheMenuShowsTheNumberThatFindsTheFriendForAnyId) {
    Json::Value friends(Json::arrayValue);
    // 2147483000 + 18000000 = 2165483000 lies above 2147483647, the greatest 32-bit int, so a sum
    // in that type could not hold it.
    friends.append(sandbox::object({{"player_id", 2'147'483'000},
                                    {"player_nickname", "远方来客"},
                                    {"state", 1},
                                    {"five_e", "金"},
                                    {"filesign", "zhaoyun"}}));
    server().replaceAnswer("10026",
                           sandbox::object({{"state", true}, {"friend_data", friends}}).toStyledString());
    loginAs();
    open("好友列表", VIEW_FRIENDS);
    openMenuOf("远方来客");
    expect("ID: 2165483000");
}

TEST_F(FriendJourney, TheSystemButtonWorksAgainAfterADuelIsCalledOff) {
    loginAs();
    open("好友列表", VIEW_FRIENDS);
    openMenuOf(kMiser);
    press("好友切磋");
    press("返回按钮");
    expectView(VIEW_FRIENDS);
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
}

TEST_F(FriendJourney, EachDoorOfTheHubClearsItsOwnBadge) {
    loginAs();
    // The door for adding friends is left out: its flag falls with the last request, not on entry.
    const std::tuple<const char*, bool GameData::*, int> doors[] = {
        {"社交-好友列表", &GameData::new_phy, VIEW_FRIENDS},
        {"社交-赠送", &GameData::new_stone, VIEW_STONE_RECEIVED},
        {"社交-聊天", &GameData::new_chat, VIEW_CHAT}};
    for (const auto& [door, flag, viewId] : doors) {
        // Set again in each round, since the door taken before has cleared one and four badges are
        // expected.
        gameData.new_phy = gameData.new_stone = gameData.new_chat = gameData.new_friend = true;
        press("社交按钮");
        wait(0.5);
        EXPECT_EQ(count(Target("新提示").within(kHubButtons)), 4u);
        snap("social-hub");
        press(door);
        EXPECT_EQ(views(), std::vector{viewId});
        EXPECT_FALSE(gameData.*flag);
        EXPECT_TRUE(gameData.new_friend);
        press("队伍按钮");
    }
    open("聊天", VIEW_CHAT);
    press("返回绿按钮");
    press("返回按钮");
    expectView(VIEW_MAIN);
}

TEST_F(FriendJourney, ASearchThatFindsNobodySaysSoAndGivesTheInputBack) {
    loginAs();
    open("添加好友", VIEW_FRIEND_ADD);
    snap("social-add");
    // Letters, zero and a number too big for a 32-bit int are turned down by the client, so no
    // 10046 is sent.
    for (const char* noId : {"abc", "0", "9999999999"}) {
        search(noId);
        expect("没有ID号查找不到好友哦！");
        EXPECT_FALSE(shows("friend_input"));
        pressOk();
    }
    EXPECT_EQ(sent("10046"), 0u);

    // First an answer without a player, then the server's own refusal: each says so in a box.
    server().replaceAnswer("10046", R"({"state":true,"friend_data":[]})");
    for (const char* id : {"18000901", "901"}) {
        search(id);
        expect("没有找到该玩家");
        EXPECT_FALSE(shows("加为好友"));
        EXPECT_FALSE(shows("friend_input"));
        pressOk();
        EXPECT_TRUE(shows("friend_input"));
    }
    search("18000901");
    press("取消");
    EXPECT_TRUE(shows("friend_input"));
    EXPECT_EQ(sent("10007"), 0u);
}

TEST_F(FriendJourney, FailedAnswersLeaveRequestsAndFriendsAsTheyWere) {
    loginAs();
    open("添加好友", VIEW_FRIEND_ADD);
    server().refuseRequest("10008", "好友已满");
    press("同意按钮");
    expect("好友已满");
    pressOk();
    // A refused rejection is silent and keeps both rows; the second press goes through and leaves
    // one, which keeps the flag set.
    server().refuseRequest("10032", "不行");
    press("拒绝按钮");
    EXPECT_FALSE(shows("不行"));
    EXPECT_EQ(count("拒绝按钮"), 2u);
    press("拒绝按钮");
    wait(1.5);
    EXPECT_EQ(count("拒绝按钮"), 1u);
    EXPECT_TRUE(gameData.new_friend);

    press("返回按钮");
    press("社交-好友列表");
    wait(1.5);
    snap("social-friends");
    openMenuOf(kMiser);
    snap("social-menu");
    press(Target("领取体力").exactly());
    expect("还没有赠送体力");
    pressOk();
    server().refuseRequest("10035", "不行");
    press("删除好友");
    pressOk();
    EXPECT_FALSE(shows("不行"));
    // The refusal leaves a box without the server's words. Once it is closed the menu is gone too,
    // and the friend stays in the list.
    pressOk();
    EXPECT_FALSE(shows("好友切磋"));
    EXPECT_TRUE(shows("所持数:6/"));
    EXPECT_TRUE(shows(kMiser));
}

TEST_F(FriendJourney, OnlyTheFirstTwentyRequestsCanBeReachedUntilOneIsAnswered) {
    Json::Value requests(Json::arrayValue);
    for (int id = 1; id <= 25; ++id) {
        requests.append(sandbox::object({{"player_id", id},
                                         {"player_nickname", "申请者" + std::to_string(id)},
                                         {"state", 0},
                                         {"five_e", "金"},
                                         {"filesign", "zhaoyun"}}));
    }
    server().replaceAnswer("10047",
                           sandbox::object({{"state", true}, {"friend_data", requests}}).toStyledString());
    const auto reachable = [this] {
        // A sideways swipe turns no page, so scrolling the one page shows all that can be seen.
        drag({550, 400}, {100, 400});
        // A set, because a row can stay in view over several steps and would otherwise be counted
        // more than once.
        std::set<std::string> names;
        for (int step = 0; step < 20; ++step) {
            wait(1);
            for (const std::string& text : texts()) {
                if (text.starts_with("申请者")) names.insert(text);
            }
            drag({320, 300}, {320, 400});
        }
        return names;
    };
    loginAs();
    open("添加好友", VIEW_FRIEND_ADD);
    const auto before = reachable();
    EXPECT_EQ(before.size(), 20u);
    EXPECT_FALSE(before.contains("申请者21"));

    // The answer names 3 although the request sent 1, and the row named by the answer goes. Of the
    // 24 left, the first twenty are 1, 2 and 4 to 21, so 21 comes within reach and the flag stays
    // set.
    server().replaceAnswer("10008", R"({"state": true, "friend_id": 3})");
    press(Target("同意按钮").near("申请者1"));
    wait(1.5);
    EXPECT_EQ(lastRequest("10008")["friend_id"], 1);
    const auto after = reachable();
    EXPECT_EQ(after.size(), 20u);
    EXPECT_TRUE(after.contains("申请者21"));
    EXPECT_FALSE(after.contains("申请者3"));
    EXPECT_TRUE(gameData.new_friend);
}

TEST_F(FriendJourney, DeletingTheOnlyFriendOfPageTwoReturnsToPageOne) {
    const int veteran = account().id;
    const int rival = server().account(kRival).id;
    // Befriends the computer players and the rival. That makes 21, one more than a page holds,
    // with the rival alone on page two.
    server().editWorld([&](sandbox::World& world) {
        for (auto& [id, other] : world.accounts) {
            if (other.computer || id == rival) befriend(world.player(veteran), other);
        }
    });
    loginAs();
    open("好友列表", VIEW_FRIENDS);
    drag({550, 400}, {100, 400});
    expect("2/2");
    openMenuOf(kRival);
    press("删除好友");
    pressOk();
    // With 20 left one page is enough, so the list must step back from the page that no longer
    // exists.
    expect("1/1");
    EXPECT_EQ(lastRequest("10035")["friend_id"], rival);
    EXPECT_TRUE(shows("所持数:20/"));
}

}  // namespace
}  // namespace vaskor
