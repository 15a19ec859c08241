// The road from the home map to a battlefield stage's battle, and its elite twin.
#include <fmt/format.h>

#include "FBView.h"
#include "FormationCards.h"
#include "GLLabelShadow.h"
#include "GameData.h"
#include "HubLayers.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ReturnPaths.h"
#include "ScreenRoutes.h"
#include "ShowHero.h"
#include "StageBattle.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

// Given as x, y, width and height, so it spans x 54 to 592 and y 130 to 700. Searches limited to
// it pass over the same text or image elsewhere on the screen.
constexpr Rect kListWindow{54, 130, 538, 570};

class BattlefieldJourney : public Journey {
protected:
    void pressRow(const Target& row, driver::Caller caller = {}) { driver::pressRow(*this, row, caller); }

    // Starts from the hub after a login, since the first press needs the battlefield button in
    // sight. It ends with the stages of 青石古道 open.
    void openStages() {
        press("战场按钮");
        pressRow("青石古道");
        expectView(VIEW_BATTLEFIELD_STAGES);
    }

    // Puts the elite area list in place directly, whatever screen stood there before. The stage
    // list then opens on top of it, so two views are stacked, where the normal road leaves one.
    void openEliteStages() {
        MainFrameScene::setContentVIew(Routes::create(VIEW_ELITE));
        pressRow("青石古道");
        expectView(VIEW_ELITE_STAGES);
    }

    // The allies come with an answer from the server, so the list may still be empty when the
    // screen opens, and front() on an empty list is undefined.
    void pressFirstAlly() {
        waitUntil([] { return !gameData.fightingFriendList.empty(); });
        pressRow(gameData.fightingFriendList.front()->player_nickname);
    }
};

// Plays one stage to its end and checks the result three ways: in the fight request, on the list
// straight after the battle, and again from data loaded after a restart.
TEST_F(BattlefieldJourney, AWonStageGainsItsStarsAndOpensTheNext) {
    loginAs("player");
    openStages();
    EXPECT_FALSE(shows("古道狼踪"));
    pressRow("村口遇袭");
    pressFirstAlly();
    // Holds the record itself, so the comparison with the request further down does not depend on
    // what the list contains by then.
    const auto ally = gameData.fightingFriendList.front();
    expect(ally->hero_short_name);
    const auto leader = findBy(gameData.heroList, &HeroData::is_leader, 1);
    // Moving the leader before the fight proves that the request carries the board as it stands
    // after the drag, with pos 6, and not the formation it was opened with.
    drag(FormationCards::GetPos(leader->pos), FormationCards::GetPos(6));
    press("确认战斗按钮");
    expectView(VIEW_BATTLE);

    const Json::Value request = lastRequest("10005");
    EXPECT_EQ(request["dup_id"], 1101);
    EXPECT_EQ(request["help_fight_player_id"], ally->player_id);
    EXPECT_EQ(request["battle_array"][0]["hero_id"], leader->id);
    EXPECT_EQ(request["battle_array"][0]["pos"], 6);

    press("前进图标");
    expect("战斗结算-底");
    expect("是否添加他为好友");
    press("取消");
    EXPECT_THAT(views(), ElementsAre(VIEW_BATTLEFIELD_STAGES));

    // The expected number comes from the server's account, so the list is compared with what the
    // win was really worth and not with the client's own copy.
    const int stars = account().stars.at(1101);
    const auto expectProgress = [&] {
        expect("古道狼踪");
        wait(1);
        EXPECT_EQ(count("已通关"), 1u);
        EXPECT_EQ(count("列表_战场星星.png"), static_cast<std::size_t>(stars));
    };
    expectProgress();
    // The first check sees what the client took over from the battle, the second what it loads
    // afresh. A win kept on one side alone fails one of them.
    restart();
    openStages();
    expectProgress();
    press("返回按钮");
    // The area row sums up its stages: a win worth three stars reads "3/12".
    expect(std::to_string(stars) + "/12");
}

// The badges, icons and stars are placed by their lower left corners, so that each row's parts lie inside it
// and apart. The names are shadowed, and a stage's cost or the level it needs takes its name's kind.
TEST_F(BattlefieldJourney, ARowsPartsLieInsideItAndApart) {
    // A shadowed text hangs under a GLLabelShadow, so the cast of its parent tells the two kinds
    // apart. It yields null for a plain label.
    const auto shadowed = [&](const Target& text) {
        const auto node = expect(text).node.lock();
        return std::dynamic_pointer_cast<GLLabelShadow>(node->parent()->ref()) != nullptr;
    };
    loginAs();
    const auto& stages = gameData.dupList.front()->dup;
    // Locks the last stage behind level 15 before the list is opened, so that one row shows the
    // level it needs while others show their cost.
    stages.back()->state = STAGE_LOCKED;
    stages.back()->less_level = 15;
    press("战场按钮");
    wait(1);
    const Rect badge = expect(Target("已通关").within(kListWindow)).bounds;
    EXPECT_GE(badge.left(), kListWindow.left());
    EXPECT_TRUE(shadowed(Target("青石古道").within(kListWindow)));

    pressRow("青石古道");
    wait(1);
    const Rect icon = expect(Target("_icon.png").within(kListWindow)).bounds;
    const Rect stageBadge = expect(Target("已通关").within(kListWindow)).bounds;
    const Rect cost = expect(Target("战意:5").within(kListWindow)).bounds;
    // Several rows have stars, so the search takes the one near the cost. Y grows upwards: a
    // bottom edge at or above the cost's top means that the two do not overlap.
    const Rect star = expect(Target("列表_战场星星").near("战意:5")).bounds;
    EXPECT_GE(icon.left(), kListWindow.left());
    EXPECT_GE(stageBadge.left(), icon.right());
    EXPECT_GE(star.bottom(), cost.top());
    EXPECT_TRUE(shadowed(Target("村口遇袭").within(kListWindow)));
    EXPECT_TRUE(shadowed(Target("战意:5").within(kListWindow)));
    EXPECT_TRUE(shadowed("需要等级:15"));
}

// Goes down the whole road and back up, checking that each press of the back button removes one
// screen and uncovers the one below.
TEST_F(BattlefieldJourney, BackWalksTheRoadInReverse) {
    loginAs();
    press("战场按钮");
    wait(1);
    snap("team-areas");
    pressRow("青石古道");
    wait(1);
    snap("team-stages");
    pressRow("村口遇袭");
    wait(1);
    snap("team-allies");
    pressFirstAlly();
    snap("team-board");
    EXPECT_THAT(views(), ElementsAre(VIEW_BATTLEFIELD_STAGES, VIEW_ALLY_CHOICE, VIEW_FORMATION_CONFIRM));
    press("返回按钮");

    // The hero's detail hides the title of the ally choice while it is open. The title must return
    // with the first press of back, before the choice itself can be left.
    press(Target("_icon.png").nth(0));
    EXPECT_FALSE(shows("选择助战title"));
    press("返回按钮");
    expect("选择助战title");

    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_BATTLEFIELD_STAGES));
    pressRow("古道狼踪");
    EXPECT_EQ(gameData.fbDupId, 1102);
    // Choosing another stage changes the stage id to 1102, but the count of ally requests is still
    // the one from the first visit.
    EXPECT_EQ(sent("10004"), 1u);
    // The first press closes the ally choice again, the second leaves the stages for the areas,
    // and the third leads home.
    for (const int screen : {VIEW_BATTLEFIELD_STAGES, VIEW_BATTLEFIELD, VIEW_MAIN}) {
        press("返回按钮");
        EXPECT_THAT(views(), ElementsAre(screen));
    }
}

TEST_F(BattlefieldJourney, AnAllysHeroBringsItsStoryCutBetweenTwoCharacters) {
    // Each 传 takes three bytes in UTF-8, so 341 of them fill the 1,023 bytes exactly and a 342nd
    // would not fit.
    const auto repeated = [](std::size_t times) {
        return fmt::format("{}", fmt::join(std::vector<std::string>(times, "传"), ""));
    };
    loginAs();
    openStages();
    pressRow("村口遇袭");
    waitUntil([] { return !gameData.fightingFriendList.empty(); });
    const FightingFriend& ally = *gameData.fightingFriendList.front();
    // 400 characters are 1,200 bytes, of which 1,023 fit.
    findById(gameData.baseHeroList, ally.hero_id)->intro = repeated(400);
    EXPECT_EQ(showHeroOf(ally)->cardIntro, repeated(341));
}

TEST_F(BattlefieldJourney, AnAreaThatIsGoneOpensNothingButTheAreaListMakesWay) {
    loginAs();
    press("战场按钮");
    // No row on the screen carries a tag without an area, so a bare node with tag 9999 is handed
    // to nextView in place of a pressed row.
    const auto row = make<Node>();
    row->setTag(9999);
    expectView<FBView>(VIEW_BATTLEFIELD)->nextView(*row);
    step();
    // The area list has left although no stage list came, so the stack is empty.
    EXPECT_THAT(views(), ElementsAre());
}

// The elite stage list asks the same, and sends the detours back to itself.
TEST_F(BattlefieldJourney, OnlyTheFirstFailedEntryCheckShowsOnEitherStageList) {
    loginAs();
    PlayerData& player = gameData.playerData;
    // Pairs each value with the complaint it causes, in the order in which the entry checks run.
    // The pointers let the loops change the player's data through the table.
    const std::pair<int*, const char*> checks[] = {{&player.bag_limit, "英雄数量超出上限"},
                                                   {&player.equip_bag_limit, "装备数量超出上限"},
                                                   {&player.witchcraft_limit, "请重新安排阵容"},
                                                   {&player.war_will, "您的战意不足"}};
    for (const int stageList : {VIEW_BATTLEFIELD_STAGES, VIEW_ELITE_STAGES}) {
        SCOPED_TRACE(stageList);
        const bool elite = stageList == VIEW_ELITE_STAGES;
        elite ? openEliteStages() : openStages();
        // The elite stages write their names plain, the others shadowed.
        const auto name = expect(Target("村口遇袭").within(kListWindow)).node.lock();
        EXPECT_EQ(std::dynamic_pointer_cast<GLLabelShadow>(name->parent()->ref()) == nullptr, elite);
        if (elite) {
            wait(1);
            snap("elite-stages");
        }
        // Each complaint must leave the views as they were: the elite stages with their area list
        // beneath them, the normal stages alone.
        const std::vector<int> lists =
            elite ? std::vector{VIEW_ELITE, VIEW_ELITE_STAGES} : std::vector{VIEW_BATTLEFIELD_STAGES};
        // A value of 4 fails all four checks at once, yet one complaint may show. Each pass then
        // lifts the value just complained about to 999, which brings up the next: first the
        // heroes, then the equipment, the line-up and the will to fight. The second stage list
        // needs the reset, because the first round leaves the values raised.
        for (const auto& check : checks) *check.first = 4;
        for (const auto& [limit, complaint] : checks) {
            pressRow("村口遇袭");
            // Compares the pointers and not the numbers, since several of the values are 4 at the
            // same time.
            for (const auto& other : checks)
                EXPECT_EQ(shows(other.second), other.first == limit) << complaint;
            EXPECT_EQ(views(), lists);
            press("取消");
            *limit = 999;
        }
        // The refusals offer detours to other screens, and each of these ids must name the list
        // that the player came from.
        for (const int returnId : {preViewIDForUpgradeHero, preViewIDForMoney, preViewIDForSale})
            EXPECT_EQ(returnId, stageList);
        EXPECT_EQ(gameData.battleTitle, "村口遇袭");
        // The stage costs 5, so this is the boundary: a will equal to the cost is enough to enter.
        player.war_will = 5;
        pressRow("村口遇袭");
        expectView(VIEW_ALLY_CHOICE);
    }
    // The elite list is the last in the loop, so these fields hold the stage entered there.
    EXPECT_EQ(gameData.eliteDupName, "村口遇袭");
    EXPECT_EQ(gameData.eliteDupId, 1101);
}

TEST_F(BattlefieldJourney, TheAllyRequestGivesUpAndARefusedRefreshFallsBackToTheFreeList) {
    loginAs();
    openStages();
    server().refuseRequest("10004", "好友都在忙", 1, sandbox::Server::kAlways);
    pressRow("村口遇袭");
    expect("好友都在忙");
    // One press sends the request five times before the complaint appears.
    EXPECT_EQ(sent("10004"), 5u);
    press(Target("确定").exactly());
    press("返回按钮");

    // Leaving between two resends ends them.
    pressRow("村口遇袭");
    wait(0.3);
    press("返回按钮");
    wait(5);
    EXPECT_THAT(views(), ElementsAre(VIEW_BATTLEFIELD_STAGES));
    // The second visit adds two to the five sends of the first. The five seconds after leaving add
    // none, so the pending resend went with the screen.
    EXPECT_EQ(sent("10004"), 7u);

    server().answerNormally();
    // Enough for one paid refresh. The first takes 20 and leaves 5; the second cannot be paid, so
    // it goes out with isrefresh false and the 5 remain.
    editAccount([](sandbox::Account& account) { account.ingot = 25; });
    pressRow("村口遇袭");
    for (const bool paid : {true, false}) {
        press("刷新按钮");
        // The refresh closes whatever lies on the hub's dialog layer too.
        msglayer.add(make<Node>());
        press(Target("确定").exactly());
        EXPECT_TRUE(msglayer.get()->children().empty());
        wait(0.5);
        EXPECT_EQ(lastRequest("10004")["isrefresh"], paid);
        EXPECT_EQ(gameData.playerData.ingot, 5);
    }
}

TEST_F(BattlefieldJourney, TheEliteListsWaitForEachOtherAndKeepLockedRowsShut) {
    loginAs();
    // Locks the second area, 黑风岭, and the fourth stage of the first, 断桥伏兵, before any list is
    // built. Pressing either row must leave the current views in place.
    gameData.dupList[1]->state = STAGE_LOCKED;
    gameData.dupList[0]->dup[3]->state = STAGE_LOCKED;
    press("战场按钮");
    pressRow("黑风岭");
    snap("team-locked-area");
    expectView<FBView>(VIEW_BATTLEFIELD)->goEliteView();
    wait(1);
    snap("team-elite-areas");
    pressRow("青石古道");
    expect("需要等级:3");
    pressRow("断桥伏兵");
    snap("team-elite-stages");
    EXPECT_THAT(views(), ElementsAre(VIEW_ELITE, VIEW_ELITE_STAGES));
    pressRow("古道狼踪");
    expectView(VIEW_ALLY_CHOICE);
    EXPECT_EQ(gameData.eliteDupId, 1102);

    // One press leaves the ally choice and one the elite stages, so the locked area is then tried
    // on the elite area list.
    press("返回按钮");
    press("返回按钮");
    pressRow("黑风岭");
    EXPECT_THAT(views(), ElementsAre(VIEW_ELITE));
    press("普通按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_BATTLEFIELD));
}

TEST_F(BattlefieldJourney, AnEliteAreaThatIsGoneOpensNothingAndItsListSleeps) {
    loginAs();
    MainFrameScene::setContentVIew(Routes::create(VIEW_ELITE));
    expect("青石古道");
    // The rows are already built, so the row of 青石古道 stays on the screen while its area is gone
    // from the data. Pressing it has to cope with finding nothing.
    std::erase_if(gameData.dupList, [](const auto& area) { return area->name == "青石古道"; });
    pressRow("青石古道");
    EXPECT_THAT(views(), ElementsAre(VIEW_ELITE));
    EXPECT_FALSE(shows("精英战场title"));
    press("队伍按钮");
    expectView(VIEW_TEAM);
}

}  // namespace
}  // namespace vaskor
