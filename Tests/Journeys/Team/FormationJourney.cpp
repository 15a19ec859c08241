// The formations: list, detail and upgrade dialog, and the older screen that does all three.
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "SureFormationView.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

// The strip across the full width, from y 580 to 640, that shows how many stones of each kind are
// held.
constexpr Rect kHeldStones{0, 580, 640, 60};

// The veteran uses 锋矢阵 (1) at level 3, has opened 磐石阵 (2), and holds 20 stones of each kind.
class FormationJourney : public Journey {
protected:
    // Logs in by itself, so an account edited beforehand is the one loaded, and a loop can call it
    // again for a fresh start.
    void openList() {
        loginAs();
        press("队伍按钮");
        press("改变阵法");
        wait(1);
    }

    void openOldScreen() {
        loginAs();
        MainFrameScene::setContentVIew(Routes::create(VIEW_OLD_FORMATIONS));
        wait(1);
    }

    // Drops the images in the strip and keeps the texts, so the result is the row of counts that
    // the tests compare in order.
    std::vector<std::string> heldStones() {
        std::vector<std::string> counts;
        for (const auto& shown : driver::Screen().all(Target("").within(kHeldStones))) {
            if (shown.kind == driver::Shown::Kind::Text) counts.push_back(shown.name);
        }
        return counts;
    }
};

TEST_F(FormationJourney, AFormationIsOpenedUpgradedUsedAndNamedOnTheBoard) {
    openList();
    snap("formation-list");
    press("流水阵");
    expect("开启阵法title");
    expect("0 -> 30");
    snap("formation-open");
    press("新阵法_开启按钮");
    expect("提示-升级成功");
    wait(2);
    EXPECT_THAT(views(), ElementsAre(VIEW_FORMATIONS));
    // Opening 流水阵 takes one stone of the second kind and two of the third. The upgrade further
    // down takes two and four more, which leaves 20 - 1 - 2 = 17 and 20 - 2 - 4 = 14.
    EXPECT_THAT(heldStones(), ElementsAre("20", "19", "18", "20", "20"));
    // Counts 磐石阵 and 流水阵. The formation in use carries its own mark instead.
    EXPECT_EQ(count("已开启"), 2u);

    press("流水阵");
    expect("+30");
    EXPECT_FALSE(shows("队伍按钮"));
    snap("formation-detail");
    press("新阵法_升级按钮");
    expect("阵法升级title");
    press("新阵法_确定按钮");
    expect("+60");
    EXPECT_FALSE(shows("阵法升级title"));

    press("新阵法_使用按钮");
    expectView(VIEW_FORMATIONS);
    wait(2);
    EXPECT_THAT(heldStones(), ElementsAre("20", "17", "14", "20", "20"));
    EXPECT_EQ(count("使用中"), 1u);
    // The mark and the name are separate nodes, so their nearly equal heights show that the mark
    // stands in the right row.
    EXPECT_NEAR(expect("使用中").middle.y, expect("流水阵").middle.y, 10);
    press("返回按钮");
    expectView(VIEW_TEAM);
    expect("流水阵");

    MainFrameScene::setContentVIew(SureFormationView::create({.battleKind = BATTLE_KIND_ARENA}));
    expect("流水阵");
    // Logging in again shows that the server kept the choice and the name was not just the
    // client's.
    restart();
    EXPECT_EQ(gameData.playerData.usedTroopsName, "流水阵");
}

TEST_F(FormationJourney, TheArrowsCircleThroughTheOpenedFormationsAndTheLastLevelEndsUpgrading) {
    // Formations 2 and 4 stay closed, so the arrows have to skip them: 1, 3, 5 and back to 1, and
    // the same in reverse. Level 9 leaves the first formation one step from the top.
    editAccount([](sandbox::Account& account) { account.formationLevels = {{1, 9}, {3, 1}, {5, 1}}; });
    openList();
    press("锋矢阵");
    const std::pair<const char*, const char*> steps[] = {
        {"按钮R", "流水阵"}, {"按钮R", "五行阵"}, {"按钮R", "锋矢阵"},
        {"按钮L", "五行阵"}, {"按钮L", "流水阵"}, {"按钮L", "锋矢阵"},
    };
    for (const auto& [arrow, name] : steps) {
        press(arrow);
        EXPECT_TRUE(shows(name)) << name;
    }

    press("新阵法_升级按钮");
    press("新阵法_确定按钮");
    expectGone("新阵法_升级按钮");
    // At level 10 the upgrade button is gone and the use button moves to the middle of the 640
    // wide screen.
    EXPECT_EQ(expect("新阵法_使用按钮").middle.x, 320);
    // A refused change must leave the detail open, so the back button is still needed to reach the
    // list.
    server().refuseRequest("10013", "稍后再试");
    press("新阵法_使用按钮");
    expect("稍后再试");
    press("确定");
    press("返回按钮");
    expect("满级啦！");
    expect("队伍按钮");
}

TEST_F(FormationJourney, TooFewStonesLeadToThoseFromFriends) {
    editAccount([](sandbox::Account& account) { account.stones.fill(0); });
    // Opening has one button on its own screen, while upgrading asks in a dialog on top of the
    // detail. Both must end in the same offer.
    for (const bool opening : {true, false}) {
        const char* confirm = opening ? "新阵法_开启按钮" : "新阵法_确定按钮";
        openList();
        press(opening ? "流水阵" : "锋矢阵");
        if (!opening) press("新阵法_升级按钮");
        press(confirm);
        expect("阵法石不足");
        // Closing the offer leaves the screen beneath it usable, so the same button can raise it
        // again.
        press("关闭");
        press(confirm);
        press("去领取");
        EXPECT_THAT(views(), ElementsAre(VIEW_STONE_RECEIVED));
        // The dialog must not stay behind on top of the stone screen.
        EXPECT_FALSE(shows("阵法升级大框"));
        press("队伍按钮");
        expectView(VIEW_TEAM);
    }
}

TEST_F(FormationJourney, AnAnswerThatLacksTheFormationClosesTheDialog) {
    openList();
    // The answer reports success but lists no formation, so there is no new level to show. The
    // client closes the dialog without its success notice, and the list still responds to back.
    server().replaceAnswer("10012", R"({"state": true, "troops_data": []})");
    press("流水阵");
    press("新阵法_开启按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_FORMATIONS));
    EXPECT_FALSE(shows("提示-升级成功"));
    press("返回按钮");
    expectView(VIEW_TEAM);
}

TEST_F(FormationJourney, TheOlderScreenUpgradesAndUsesFromItsPanel) {
    editAccount([](sandbox::Account& account) { account.formationLevels[1] = 9; });
    openOldScreen();
    snap("formation-old-list");
    // A formation that is still closed names the level it needs, and its row opens no panel.
    press("45级开启");
    EXPECT_FALSE(shows("阵法副大框"));

    press("锋矢阵(Lv:9)");
    snap("formation-old-panel");
    press("阵法_升级按钮");
    expect("确认花费10000铜钱，升级阵法到Lv10?");
    press("确定");
    expect("+100%");
    // At the top level the button gives a notice at once, with no question about the cost.
    press("阵法_升级按钮");
    expect("该阵法已经为最高级。");
    press("确定");
    press("阵法_关闭按钮");
    expect("锋矢阵(Lv:10)");
    wait(1);

    press("磐石阵");
    press("阵法_升级按钮");
    press("确定");
    // Waits until the notice of the upgrade has left before the next action brings up its own.
    expectGone("提示-升级成功");
    press("阵法_使用按钮");
    expect("提示-使用成功");
    wait(1);
    EXPECT_NEAR(expect("使用中").middle.y, expect("磐石阵(Lv:2)").middle.y, 10);
    EXPECT_THAT(views(), ElementsAre(VIEW_OLD_FORMATIONS));
    press("队伍按钮");
    expectView(VIEW_TEAM);
}

TEST_F(FormationJourney, TheOlderScreensPanelGoesWithItToTheShop) {
    // Without coins the upgrade leads to buying them, and without ingots that purchase leads on to
    // recharging.
    editAccount([](sandbox::Account& account) { account.coin = account.ingot = 0; });
    openOldScreen();
    press("锋矢阵");
    press("阵法_升级按钮");
    press("确定");
    press(Target("购买").exactly());
    press(Target("充值").exactly());
    expectView(VIEW_RECHARGE);
    EXPECT_FALSE(shows("阵法副大框"));
    // The shortage is found by the client, before any upgrade is requested.
    EXPECT_EQ(sent("10012"), 0u);
}

// The panel stands on the hub, so it must not outlive its screen, nor come back once the screen has gone.
TEST_F(FormationJourney, TheOlderScreensPanelNeverOutlivesItsScreen) {
    openOldScreen();
    press("锋矢阵");
    expect("阵法副大框");
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    expectView(VIEW_MAIN);
    EXPECT_FALSE(shows("阵法副大框"));

    MainFrameScene::setContentVIew(Routes::create(VIEW_OLD_FORMATIONS));
    press("锋矢阵");
    // Replaces the screen while the upgrade is under way, so the late answer finds no screen and
    // must not bring the panel back.
    answerAfterTheScreenIsReplaced("10012", [&] {
        press("阵法_升级按钮");
        press("确定");
    });
    EXPECT_FALSE(shows("阵法副大框"));
    press("队伍按钮");
    expectView(VIEW_TEAM);

    // A row whose formation has gone from the list opens nothing.
    MainFrameScene::setContentVIew(Routes::create(VIEW_OLD_FORMATIONS));
    expect("磐石阵");
    // Removes the formation after its row has been built, so the press looks for something that
    // the data no longer has.
    std::erase_if(gameData.troopsList,
                  [](const auto& formation) { return formation->troops_name == "磐石阵"; });
    press("磐石阵");
    EXPECT_FALSE(shows("阵法副大框"));
    press("返回按钮");
    expectView(VIEW_TEAM);
}

}  // namespace
}  // namespace vaskor
