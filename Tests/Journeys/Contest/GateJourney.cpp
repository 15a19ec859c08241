/*
 * Plays the gate screens against a simulated server, from opening a gate for friends to the
 * ranking after its boss, by pressing images and texts by name. The checks compare four things:
 * the views shown, the requests sent, the client's gameData and the server's account. The helpers
 * chain in screen order: the list leads to the confirmation and that to the chooser, so a helper
 * works only from the screen where the one before it stopped. Edits of the server's world reach
 * the client with its next answer, so a test has to refresh or reopen a screen to see them.
 */
#include <functional>

#include "GLRes.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "Server/Road.h"
#include "Server/Server.h"
#include "engine/Texture.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

class GateJourney : public Journey {
protected:
    static constexpr const char* kCreate = "10079";
    static constexpr const char* kState = "10080";
    static constexpr const char* kStepReady = "探险按钮文字";
    static constexpr const char* kStageStart = "10018";

    void openGateList() {
        loginAs();
        press("争霸按钮");
        wait(2);
        // The gates' row lies on top.
        press("争霸-次元之门");
        settleIn(VIEW_GATE_LIST);
    }

    // Starts from the gate list and presses the gate by its shown name, so a test that replaces
    // the answer 10078 must do so before this call and pass the name used there.
    void openConfirmation(const std::string& gate = "迷雾之门") {
        press("创建按钮");
        settleIn(VIEW_GATE_CREATE);
        snap("gate-create");
        press(gate);
        expectView(VIEW_GATE_CREATE_SURE);
    }

    void openChooser() {
        press("添加图标");
        settleIn(VIEW_GATE_FRIENDS);
    }

    /// Lets a list's rows slide in.
    void settleIn(int viewId) {
        expectView(viewId);
        wait(2);
    }

    void goBack() { press("返回按钮1"); }
    void closeBox(const std::string& text) {
        expect(text);
        press("确定");
    }

    std::vector<int> friendIds() {
        // Both iterators have to come from one set, hence the local copy. The set sorts its ids,
        // so index 0 is the lowest one.
        const std::set<int> ids = account().social.friends;
        return {ids.begin(), ids.end()};
    }
    std::string nameOf(int player) { return server().world().player(player).nickname; }

    void openStatusOfAFriendsGate() {
        press("地图-次元之门文字");
        settleIn(VIEW_GATE_LIST);
        press("寒渊之门");
        expectView(VIEW_GATE_STATUS);
    }
    // Enough steps by its creator to open the boss fight.
    void exploreTheFriendsGate() {
        // Overwrites the first member of the last gate in the world, so that gate must be the
        // friend's and have a member. A status screen that is already open keeps its old figures
        // until it asks again.
        server().editWorld([](sandbox::World& world) {
            world.gates.back().members.front() = {world.gates.back().creator, 8, 12500};
        });
    }

    // Expects the battle to be starting. The tap closes the result, and the way back leads to the
    // gate list, not to the exploration.
    void fightBoss() {
        fightToResult();
        snap("gate-battle");
        tap(320, 480);
        settleIn(VIEW_GATE_LIST);
    }
};

TEST_F(GateJourney, AGateIsOpenedForTwoFriendsExploredAndBeaten) {
    editAccount([](sandbox::Account& account) { account.exploration.queued = {{}, {}, {}}; });
    // Taken after the edit and before the first press, so the rewards at the end can be measured
    // against it.
    const sandbox::Account before = account();
    const std::vector<int> friends = friendIds();
    openGateList();
    snap("gate-list");
    openConfirmation();
    openChooser();
    // Ticked in reverse order of their ids on purpose: the request below must list them as they
    // were pressed.
    press(nameOf(friends[1]));
    press(nameOf(friends[0]));
    snap("gate-friends");
    press("确认黄按钮");
    expect(nameOf(friends[0]));
    snap("gate-confirm");
    press("开战绿按钮");
    expectView(VIEW_EXPLORE);
    EXPECT_FALSE(lastRequest(kCreate)["forall"].asBool());
    EXPECT_EQ(lastRequest(kCreate)["friendid"].asString(), fmt::format("{},{}", friends[1], friends[0]));

    // Six steps, of which the friends take two.
    expect("算我一个!");
    // Each press is one own step, and the shares are rounded up. Own and friend's step make 2 of 6
    // (34%), the same again makes 4 of 6 (67%), and a last own step makes 5 of 6 (84%). The press
    // after the loop is the sixth and opens the boss fight.
    for (const char* progress : {"完成度: 34%", "完成度: 67%", "完成度: 84%"}) {
        press(kStepReady);
        expect(progress);
    }
    expect(kStepReady);
    snap("gate-explore");
    press(kStepReady);
    fightBoss();

    press(Target("迷雾之门").nth(0));
    expectView(VIEW_GATE_RESULT);
    // A plain target also matches part of a text, so exactly() keeps a longer figure that contains
    // 8000 from passing.
    EXPECT_TRUE(shows(Target("8000").exactly()));
    snap("gate-result");
    press("排名按钮");
    settleIn(VIEW_GATE_RANKING);
    snap("gate-ranking");
    EXPECT_GT(expect("第1名").middle.y, expect("第3名").middle.y);
    expect(nameOf(friends[1]));
    goBack();
    expectView(VIEW_GATE_RESULT);
    EXPECT_EQ(count("大击破印章"), 1u);
    // The one request is that of opening the result. Coming back from the ranking has to show what
    // is already loaded.
    EXPECT_EQ(sent(kState), 1u);

    // The reward is checked on the server's account first and then in the client's copy, which
    // must have followed without a new login.
    EXPECT_EQ(account().ingot, before.ingot + 20);
    EXPECT_EQ(gameData.playerData.ingot, account().ingot);
    EXPECT_EQ(gameData.equipList.size(), before.equipment.size() + 1);
}

TEST_F(GateJourney, TheStatusFollowsAFriendsGateFromExplorationToItsBoss) {
    loginAs();
    press("地图-次元之门文字");
    settleIn(VIEW_GATE_LIST);
    EXPECT_FALSE(gameData.new_ddr);
    press("寒渊之门");
    expectView(VIEW_GATE_STATUS);
    EXPECT_FALSE(shows("开战绿按钮"));
    press("探险绿按钮");
    expect("完成度: 25 %");
    press("探险_返回按钮");
    settleIn(VIEW_GATE_LIST);
    press("寒渊之门");

    // Changes the server while the status is open, so that the refreshes below have something new
    // to fetch.
    server().editWorld([](sandbox::World& world) {
        world.gates.back().members.front() = {world.gates.back().creator, 8, 12500};
    });
    server().refuseRequest(kState, "稍后再试");
    press("刷新绿按钮");
    closeBox("稍后再试");
    // A refused refresh leaves the old figure standing. The refusal serves for one request, so the
    // second refresh brings the 50% that the edit caused, and the explore button goes.
    EXPECT_TRUE(shows("100%"));
    press("刷新绿按钮");
    expect("50%");
    EXPECT_FALSE(shows("探险绿按钮"));
    snap("gate-status");

    // The fight costs 7.
    gameData.playerData.war_will = 7;
    gameData.battleTitle = "村口遇袭";  // as a stage battle left it
    press("开战绿按钮");
    expectView(VIEW_FORMATION_CONFIRM);
    // The title left by the earlier battle must be cleared on the way to the formation, or this
    // fight would carry it.
    EXPECT_EQ(gameData.battleTitle, "");
    goBack();
    settleIn(VIEW_GATE_LIST);
    press("寒渊之门");
    // One short of the cost, where 7 was just enough. The wait gives a wrongly opened formation
    // time to appear before the views are compared.
    gameData.playerData.war_will = 6;
    press("开战绿按钮");
    wait(1);
    EXPECT_THAT(views(), ElementsAre(VIEW_GATE_STATUS));
}

// Both gate lists open the list pack's sheet, which their rows are cut from, only once a good list answer has
// brought gates to show.
TEST_F(GateJourney, EachGateListOpensItsRowSheetOnAGoodListAnswer) {
    loginAs();
    // One entry per list. It begins on the main screen, and reach does whatever is needed before
    // the opener can be pressed, which is nothing for the first list.
    const struct {
        const char* name;
        std::function<void()> reach;  // the screen with the opener
        const char* opener;
        const char* command;
        int view;
        const char* row;
    } lists[] = {
        {"open gates", [] {}, "地图-次元之门文字", "10077", VIEW_GATE_LIST, "木板154.png"},
        {"gates to open",
         [this] {
             press("地图-次元之门文字");
             settleIn(VIEW_GATE_LIST);
         },
         "创建按钮", "10078", VIEW_GATE_CREATE, "木板128.png"},
    };
    for (const auto& [name, reach, opener, command, view, row] : lists) {
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, refused ? "refused" : "answered"));
            reach();
            // Has to follow reach(), because for the second entry that opens the gate list, which
            // loads this same sheet. The assertion after it makes sure that a frame found later
            // was loaded by the opener.
            GLRes::unloadPlist("res.list.rzp", "res.list.plist", "res.list.png");
            ASSERT_FALSE(engine::frames().find(row));
            if (refused) server().refuseRequest(command, "次元之门正在维护");
            press(opener);
            if (refused) {
                expect("次元之门正在维护");
                EXPECT_FALSE(engine::frames().find(row));
                press("确定");
            } else {
                settleIn(view);
                EXPECT_TRUE(engine::frames().find(row));
                EXPECT_TRUE(shows(row));
            }
            // Both passes end on the main screen, from which the next reach() starts.
            press("探险-按钮");
            expectView(VIEW_MAIN);
        }
    }
}

TEST_F(GateJourney, AStatusThatNoAnswerHasFilledShowsZeroFigures) {
    loginAs();
    // Puts the screen up directly, without the request that normally precedes it, so its figures
    // have had no answer to come from.
    MainFrameScene::setContentVIew(Routes::create(VIEW_GATE_STATUS));
    expectView(VIEW_GATE_STATUS);
    expect(Target("0%").exactly());
    // exactly() keeps the "0%" checked above out of the count, and the area leaves out zeros
    // elsewhere on the screen.
    EXPECT_EQ(count(Target("0").exactly().within({0, 200, 640, 150})), 5u);
}

TEST_F(GateJourney, AWayInAnsweredAfterTheStatusHasGoneOpensNothing) {
    loginAs();
    openStatusOfAFriendsGate();
    // The press asks for the gate's state, and the answer arrives when another screen is up.
    // Neither the stage start nor the gate mode may follow from it.
    answerAfterTheScreenIsReplaced(kState, [&] { press("探险绿按钮"); });
    EXPECT_EQ(sent(kStageStart), 0u) << "the gate was entered unseen";
    EXPECT_EQ(gameData.exploreGateMode, 0);

    // The fight button needs the finished exploration, and the status has to be opened anew to
    // show it.
    exploreTheFriendsGate();
    openStatusOfAFriendsGate();
    answerAfterTheScreenIsReplaced(kState, [&] { press("开战绿按钮"); });
    // Reaching the system screen by its button shows that the late answer has put no formation in
    // the way.
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
}

TEST_F(GateJourney, AtMostFiveFriendsAreInvitedAndNoWaitingRequest) {
    const std::vector<int> friends = friendIds();
    openGateList();
    openConfirmation();
    EXPECT_TRUE(shows("对所有好友开放2"));
    openChooser();
    // The account has six friends, one more than may be invited, so the indices 0 to 5 used below
    // all exist.
    expect("所持数:6/");
    press("确认黄按钮");
    press("开战绿按钮");
    closeBox("请先选择好友");

    openChooser();
    for (int index = 0; index < 4; ++index) press(nameOf(friends[index]));
    // The last two friends lie further down the list and are scrolled into reach.
    drag({320, 200}, {320, 600});
    wait(2);
    press(nameOf(friends[4]));
    // The sixth tick is ignored without a message, and the five made before it stay.
    press(nameOf(friends[5]));
    press("确认黄按钮");
    expect(nameOf(friends[4]));
    EXPECT_FALSE(shows(nameOf(friends[5])));

    // They are ticked on the next visit.
    openChooser();
    // A press on a ticked friend takes the tick away, so five become four.
    press(nameOf(friends[0]));
    press("确认黄按钮");
    EXPECT_EQ(gameData.gateInviteList.size(), 4u);

    press("对所有好友开放1");
    EXPECT_FALSE(shows(nameOf(friends[1])));
    // Code 1003 comes without a message of its own, and the client answers it with the dialog
    // about ingots.
    server().refuseRequest(kCreate, "", 1003);
    press("开战绿按钮");
    expect("元宝不足");
    press("取消");
    EXPECT_TRUE(lastRequest(kCreate)["forall"].asBool());
    EXPECT_EQ(lastRequest(kCreate)["friendid"].asString(), "");

    // Switched off again, it does not bring the invitees back.
    press("对所有好友开放2");
    press("开战绿按钮");
    closeBox("请先选择好友");

    // No friend is chosen at this point either, so the message about the key shows that keys are
    // checked before friends.
    gameData.playerData.ddr_key = 0;
    press("开战绿按钮");
    closeBox("次元之匙不足!");
    // The one request is the refused one for all friends. The three presses that ended in a
    // message were stopped before anything was sent.
    EXPECT_EQ(sent(kCreate), 1u);
}

TEST_F(GateJourney, TheChoiceOfFriendsHoldsAcrossPages) {
    openGateList();
    openConfirmation();
    Json::Value answer;
    answer["state"] = true;
    for (int id = 1; id <= 22; ++id) {
        Json::Value& player = answer["friend_data"].append({});
        player["player_id"] = id;
        // Two digits keep one name from being part of another: "侠客1" would also match "侠客10".
        player["player_nickname"] = fmt::format("侠客{:02}", id);
        player["state"] = FRIEND_STATE_FRIEND;
        player["filesign"] = gameData.heroList.front()->filesign;
        player["five_e"] = gameData.heroList.front()->five_e;
    }
    server().replaceAnswer("10026", answer.toStyledString());
    openChooser();
    for (const char* name : {"侠客01", "侠客02", "侠客03", "侠客04"}) press(name);
    // A swipe to the left turns to the second page. The wait lets it come to rest before names on
    // it are pressed.
    drag({500, 400}, {120, 400});
    expect("2/2");
    wait(2);
    press("侠客22");
    press("侠客21");
    press("确认黄按钮");
    server().refuseRequest(kCreate, "稍后再试");
    press("开战绿按钮");
    closeBox("稍后再试");
    // Four ticks from the first page and one from the second make five, so 21, pressed last, is
    // dropped. A refused request is still recorded and can be read here.
    EXPECT_EQ(lastRequest(kCreate)["friendid"].asString(), "1,2,3,4,22");
}

TEST_F(GateJourney, AConfirmationWithoutItsGateStillLeadsBack) {
    openGateList();
    openConfirmation();
    openChooser();
    // Changes the gate's id while the chooser lies on top, so the confirmation comes back to an id
    // it cannot match. It must still be built, without the start button.
    gameData.createGateId = 1;
    goBack();
    expectView(VIEW_GATE_CREATE_SURE);
    EXPECT_FALSE(shows("开战绿按钮"));
    goBack();
    expectView(VIEW_GATE_CREATE);
}

TEST_F(GateJourney, FiveRewardsOfAGateToOpenKeepTheirPlacesAndAnEmptyOneLeavesAGap) {
    openGateList();
    std::string rewards = R"({"type": "未知", "num": 0})";
    for (int i = 0; i < 4; ++i) rewards += R"(, {"type": "未知", "num": 2})";
    const HeroData& boss = *gameData.heroList.front();
    server().replaceAnswer("10078", fmt::format(R"({{"state": true, "gate_list": [{{"gate_id": 3,
        "gate_name": "五宝之门", "difficulty": "简单", "need_key": 1, "boss_filesign": "{}",
        "boss_five_e": "{}", "boss_uncommon": "3", "reward": [{}]}}]}})",
                                                boss.filesign, boss.five_e, rewards));
    openConfirmation("五宝之门");
    snap("gate-confirm-rewards");
    std::vector<float> places;
    for (const auto& frame : driver::Screen().all("list_icon_frame_1")) places.push_back(frame.middle.x);
    // The places are 100 apart and begin at 119. The reward with number 0 holds that first place
    // but draws no frame, so the four others start at 219 instead of moving up.
    EXPECT_THAT(places, ElementsAre(219, 319, 419, 519));
}

TEST_F(GateJourney, ManyRewardsStayOnTheScreenAndUnknownOnesGetAFrame) {
    std::string rewards = R"({"reward_type": "未知", "num": 77})";
    for (int i = 0; i < 5; ++i) rewards += R"(, {"reward_type": "金币", "num": 3})";
    openGateList();
    // A state the client has no screen for: the press must leave the gate list as it is.
    server().replaceAnswer(kState, R"({"state": true, "gate_state": 5})");
    press("寒渊之门");
    EXPECT_THAT(views(), ElementsAre(VIEW_GATE_LIST));

    // Joined by hand and handed to fmt as an argument, so its braces need no doubling, unlike
    // those in the format string below.
    const std::string gate = R"({"boss_filesign": ")" + gameData.heroList.front()->filesign +
                             R"(", "boss_five_e": "金", "boss_uncommon": "3", "boss_type": "近战型"})";
    server().replaceAnswer(
        kState,
        fmt::format(R"({{"state": true, "gate_state": -1, "gate": {}, "reward": [{}]}})", gate, rewards));
    press("寒渊之门");
    expectView(VIEW_GATE_RESULT);
    snap("gate-rewards");
    expect(Target("77").exactly());
    const auto frames = driver::Screen().all("list_icon_frame_1");
    ASSERT_EQ(frames.size(), 6u);
    // At the confirmation's steps of 100 from 119, a sixth frame would stand at 619. Here the row
    // has to end by 544.
    for (const auto& frame : frames) EXPECT_LE(frame.middle.x, 544);
}

}  // namespace
}  // namespace vaskor
