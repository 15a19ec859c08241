/*
 * Checks where MainFrameScene::BattleReturn leads after each kind of battle and what it takes over
 * from the result. The fixture puts the hub into the state a battle leaves behind and hands over a
 * result; the tests then read the open views and press hub buttons to see that they work again. An
 * exploration boss also depends on the event type and stage ids in gameData, which must be set
 * before the return and decide whether the stage-complete panel appears.
 */
#include "ExploreEvents.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPanel = "探险完成";

class BattleReturnJourney : public Journey {
protected:
    // As the battle does when the player leaves it.
    void leaveBattle(int kind, Json::Value result) {
        // The bar starts hidden and dead, so a bar that works afterwards has been switched on by
        // the return or by the screen it opened.
        viewLayer.removeAllChildren();
        setbelowMenuVisible(false);
        setbelowMenuEnabled(false);
        setUpMenuEnabled(true);
        MainFrameScene::BattleReturn(std::move(result), kind, nullptr);
    }

    // The event type picks the way back from a won exploration boss: EXPLORE_EVENT_BOSS goes
    // straight to the exploration, EXPLORE_EVENT_STAGE_BOSS to the stage-complete panel.
    void exploreFirstStage(int event) {
        gameData.dup_main_id = 21;
        gameData.dup_id = 2101;
        gameData.exploreEventJson["type"] = event;
    }

    // The result comes in by value, so a test can pass player data of its own and the pass mark
    // and next stage are added to it. The stage just beaten is 2101 and the answer names 2102,
    // which lets a test tell repeating a stage from going on.
    void beatStageBoss(Json::Value result = {}) {
        exploreFirstStage(EXPLORE_EVENT_STAGE_BOSS);
        result["is_pass"] = true;
        result["explore_dup_data"] =
            GLJson::parseJson(R"({"id": 21, "name": "桃花溪", "dup": {"id": 2102, "name": "落英林"}})");
        leaveBattle(BATTLE_KIND_EXPLORE_BOSS, result);
        wait(0.5);
    }
};

TEST_F(BattleReturnJourney, EveryKindLeadsToItsScreen) {
    loginAs();
    gameData.fbMainId = gameData.dupList.front()->id;
    gameData.createActivity(GLJson::parseJson(R"([{"id": 7, "name": "铜钱山"}])"));
    gameData.activityId = 7;
    const std::pair<int, int> ways[] = {
        {BATTLE_KIND_EXPLORE_BOSS, VIEW_EXPLORE},     {BATTLE_KIND_DUNGEON, VIEW_BATTLEFIELD_STAGES},
        {BATTLE_KIND_ACTIVITY, VIEW_ACTIVITY_STAGES}, {BATTLE_KIND_ARENA, VIEW_ARENA},
        {BATTLE_KIND_EXPLORE_PLAYER, VIEW_EXPLORE},   {BATTLE_KIND_GATE, VIEW_GATE_LIST},
        {BATTLE_KIND_FRIEND_DUEL, VIEW_FRIENDS}};
    for (const auto& [kind, viewId] : ways) {
        exploreFirstStage(EXPLORE_EVENT_BOSS);
        Json::Value result;
        result["is_pass"] = true;
        result["player_data"]["coin"] = 1000 + kind;
        leaveBattle(kind, result);
        EXPECT_THAT(views(), ElementsAre(viewId)) << kind;
        // Only the friend duel leaves the player's record alone. The coins differ by kind, so a
        // value left from an earlier round cannot pass for this one's.
        EXPECT_EQ(gameData.playerData.coin == 1000 + kind, kind != BATTLE_KIND_FRIEND_DUEL) << kind;
        step(5);
        if (viewId == VIEW_EXPLORE) continue;  // which has no bottom bar and switches the system button off
        press("队伍按钮");
        EXPECT_THAT(views(), ElementsAre(VIEW_TEAM)) << "the bottom bar is dead after kind " << kind;
        // The team screen has replaced the first return's view, so the battle is left a second
        // time to try the system button from the same start.
        leaveBattle(kind, result);
        step(5);
        press("首页-系统按钮");
        EXPECT_THAT(views(), ElementsAre(VIEW_SYSTEM)) << "the system button is dead after kind " << kind;
    }
    EXPECT_EQ(gameData.activityName, "铜钱山");

    leaveBattle(BATTLE_KIND_WORLD_BOSS, {});
    EXPECT_THAT(views(), IsEmpty()) << "the world boss carries no view id";
    // With no view id to look for, the screen is recognised by its title.
    EXPECT_TRUE(shows("挑战大佬title"));
    step(5);
    press("队伍按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_TEAM)) << "the bottom bar is dead after the world boss";
    leaveBattle(3, {});
    EXPECT_THAT(views(), IsEmpty());
}

TEST_F(BattleReturnJourney, TheAddAllyDialogCountsThePointsThatTheFightHasBrought) {
    loginAs();
    gameData.fbMainId = gameData.dupList.front()->id;
    const HeroData& hero = *gameData.heroList.front();
    const auto stranger = std::make_shared<FightingFriend>();
    stranger->player_id = 901;
    stranger->player_nickname = "路见不平";
    // The picture and element fields are copied from one of the player's own heroes, so the dialog
    // gets values that the client already holds.
    stranger->filesign = hero.filesign;
    stranger->five_e = hero.five_e;
    for (const auto& [kind, stages] : {std::pair{BATTLE_KIND_DUNGEON, VIEW_BATTLEFIELD_STAGES},
                                       {BATTLE_KIND_ACTIVITY, VIEW_ACTIVITY_STAGES}}) {
        const PlayerData& player = gameData.playerData;
        // Worked out before the return, because player refers to the live record that the return
        // changes. If the record held 10 points, the dialog must say 15, not 10.
        const int points = player.friends_point + 5;
        Json::Value result;
        result["player_data"]["friends_point"] = points;
        // One level more brings up the level-up screen over the dialog.
        result["player_data"]["level"] = player.level + 1;
        viewLayer.removeAllChildren();
        // Called directly, since leaveBattle passes no stranger and the dialog needs one.
        MainFrameScene::BattleReturn(result, kind, stranger);
        expect(fmt::format("当前友情点数:{}", points));
        EXPECT_TRUE(logged(fmt::format("add-ally dialog after a battle of kind {}", kind)));

        // The level-up screen that the points came with lies above the dialog, and is closed first.
        wait(2.5);
        tap(460, 130);
        EXPECT_FALSE(shows("升级底图")) << kind;
        snap("add-ally-points");
        press(Target("取消").exactly());
        expectView(stages);
    }
}

TEST_F(BattleReturnJourney, TheStageCompletePanelOffersThreeWaysOn) {
    loginAs();
    // The stage is the dup_id expected after the button: -1 for none chosen, 2101 for the same
    // stage again, 2102 for the next one.
    const struct {
        const char* button;
        int viewId;
        int stage;
    } ways[] = {{"探险过关返回", VIEW_EXPLORE_STAGES, -1},
                {"再探一次", VIEW_EXPLORE, 2101},
                {"继续探险", VIEW_EXPLORE, 2102}};
    for (const auto& way : ways) {
        beatStageBoss();
        expect("桃花溪 - 落英林");
        snap("stage-complete");
        // The area list lies under the panel until a button replaces it.
        EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE_AREAS));
        press(way.button);
        EXPECT_FALSE(shows(kPanel));
        EXPECT_THAT(views(), ElementsAre(way.viewId)) << way.button;
        EXPECT_EQ(gameData.dup_id, way.stage) << way.button;
        if (way.viewId == VIEW_EXPLORE) continue;  // which has no bottom bar
        press("队伍按钮");
        EXPECT_THAT(views(), ElementsAre(VIEW_TEAM)) << "the bottom bar is dead after " << way.button;
    }
}

TEST_F(BattleReturnJourney, TheLastStageLeadsToTheStageListAndNoResultToTheExploration) {
    loginAs();
    exploreFirstStage(EXPLORE_EVENT_STAGE_BOSS);
    // Without is_pass the stage boss counts as not beaten, so no panel comes up and the
    // exploration goes on.
    leaveBattle(BATTLE_KIND_EXPLORE_BOSS, {});
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE));

    exploreFirstStage(EXPLORE_EVENT_STAGE_BOSS);
    // Passed, but with no next stage in the data: the panel is skipped and the chosen stage is
    // cleared.
    leaveBattle(BATTLE_KIND_EXPLORE_BOSS, GLJson::parseJson(R"({"is_pass": true, "explore_dup_data": {}})"));
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE_STAGES));
    EXPECT_EQ(gameData.dup_id, -1);
}

TEST_F(BattleReturnJourney, ALevelUpScreenTakesTheTapsBeforeThePanelUnderIt) {
    loginAs();
    // The account logs in at level 40, so 41 is a level-up.
    beatStageBoss(GLJson::parseJson(R"({"player_data": {"level": 41}})"));
    // The level-up screen ignores taps during its entrance, so the first press has to come after
    // it.
    wait(2);
    press("继续探险");
    EXPECT_FALSE(shows("升级底图"));
    EXPECT_TRUE(shows(kPanel));
    press("继续探险");
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE));
}

}  // namespace
}  // namespace vaskor
