// The contest hub, and the world boss from the countdown to the ranking.
#include "GLUserData.h"
#include "GameData.h"
#include "Journey.h"
#include "Server/WorldBoss.h"
#include "engine/Clock.h"
#include "engine/ProgressBar.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

constexpr const char* kState = "10072";
constexpr const char* kRevive = "10058";
constexpr int kComputerPlayer = 920;
// What a stage battle has left in the hand-over of the next battle's title.
constexpr const char* kEarlierTitle = "村口遇袭";

// The openers start from a screen with the contest button. The boss screen has no view id, so the
// tests recognise it by its images and texts.
class WorldBossJourney : public Journey {
protected:
    void openHub() {
        press("争霸按钮");
        expectView(VIEW_CONTEST);
        wait(1);
    }
    void openBoss() {
        openHub();
        press("争霸-挑战BOSS");
        wait(0.5);
    }
    // Call it once a fight has been set off, by a press or by the automatic fight. The long limit
    // lets the battle play out. The title is checked while the result board is still up, because
    // the tap closes it and leads back to the boss.
    void finishBattle(const char* banner) {
        expectView(VIEW_BATTLE);
        expect(banner, 300);
        wait(3);
        EXPECT_FALSE(shows(kEarlierTitle)) << "the result board names an earlier fight";
        snap(std::string("boss-result-") + banner);
        tap(kScreenCentre);
        expect("挑战大佬title");
        wait(0.5);
    }
    // A running boss with the given cooldown in seconds. Its maximum of 0 health forces the bar to
    // cope with a division by zero, and the three fights fill the scrolling list.
    void answerLive(int delay) {
        server().replaceAnswer(kState, fmt::format(R"({{"state": true, "over": 0, "fight_delay": {},
            "boss_data": {{"id": 1, "filesign": "demon", "hp": 1, "max_hp": 0}},
            "fight_list": [{{"hp": 1, "player_name": "甲"}}, {{"hp": 2, "player_name": "乙"}},
                           {{"hp": 3, "player_name": "丙"}}]}})",
                                                   delay));
    }
};

TEST_F(WorldBossJourney, FromTheCountdownThroughTwoFightsToTheRanking) {
    loginAs();
    server().editWorld([](sandbox::World& world) {
        // The boss returns when ranking and countdown have both passed since its death. Dating the
        // death to that pause less 8 seconds leaves 8 seconds to go, enough to reach the screen
        // before it shows 00:00:03. The hits equal the full health of 500'000 used further down,
        // so the boss counts as slain.
        const int pause = sandbox::kBossRankingSeconds + sandbox::kBossCountdownSeconds;
        world.boss = {
            .hits = {{kComputerPlayer, 500'000}}, .restsUntil = {}, .slainAt = currentTime() - pause + 8};
    });
    openBoss();
    expect("距离开战时间");
    EXPECT_THAT(views(), testing::IsEmpty()) << "the world boss carries no view id";
    expect("00:00:03");
    snap("boss-countdown");
    expect("累计伤害:0(0.00%)");
    expect("独步天下");
    wait(0.7);
    snap("boss-live");

    // Set just before the fight, so that a title which is not cleared would show up on the result
    // board.
    gameData.battleTitle = kEarlierTitle;
    press("战斗按钮1");
    finishBattle("BOSS逃跑1");
    EXPECT_EQ(gameData.battleTitle, "");
    expect("时间底框");
    snap("boss-cooldown");
    EXPECT_FALSE(shows("战斗按钮1"));
    // The damage was 0 before the fight, so this line must have changed with the cooldown's
    // answer.
    EXPECT_FALSE(shows("累计伤害:0("));

    server().editWorld([](sandbox::World& world) {
        // Leaves the boss 1 point of health, whatever the first fight did. With 2,000 dealt,
        // 498,000 remain and the added hit takes 497,999, so the next hit of the player is the
        // last one.
        int health = 500'000;
        for (const auto& hit : world.boss.hits) health -= hit.damage;
        world.boss.hits.push_back({kComputerPlayer, health - 1});
    });
    // Read before the revive, which costs 10 and leads straight into the second fight.
    const int ingots = account().ingot;
    press("复活按钮");
    finishBattle("战斗胜利1");
    expect("致命一击奖励: 5000铜钱 200经验");
    expect("总伤害排名第");
    snap("boss-ranking");
    EXPECT_EQ(gameData.playerData.ingot, ingots - 10);
    // Compared with the account instead of a fixed sum, which shows that the client has taken over
    // the coins the server paid out.
    EXPECT_EQ(gameData.playerData.coin, account().coin);
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_CONTEST));
}

TEST_F(WorldBossJourney, TheBadgeLeadsToAReviveThatIsOnlyPaidForWhenTheTeamCanFight) {
    loginAs();
    answerLive(100);
    press("地图-全服BOSS");
    // The delay of 100 seconds, shown as minutes and seconds.
    expect("01:40");
    EXPECT_FALSE(gameData.new_boss);
    expect("甲");
    wait(0.6);
    // The turns run through three entries, the end and the three entries again: 3 + 1 + 3 = 7
    // turns, but six frames.
    EXPECT_EQ(count("打大佬玩家名底框"), 6u);  // one of the seven turns goes to the list's end

    // A limit of 1 makes the team too costly to fight. The old value is kept to be put back below,
    // since the second revive must get past this check.
    const int leadership = std::exchange(gameData.playerData.witchcraft_limit, 1);
    press("复活按钮");
    expect("请重新安排阵容");
    EXPECT_EQ(sent(kRevive), 0u);
    press(Target("取消").exactly());

    gameData.playerData.witchcraft_limit = leadership;
    server().refuseRequest(kRevive, "", 1003);
    press("复活按钮");
    expect("元宝不足");
    // The refused payment must not be followed by the request that starts the battle.
    EXPECT_EQ(sent("10005"), 0u);
}

TEST_F(WorldBossJourney, TheHealthBarIsTheShareOfTheMaximumAndEveryAnswerIsLogged) {
    loginAs();
    answerLive(100);
    openBoss();
    // Looks the bar up anew on each call, because leaving and reopening the screen builds another
    // one.
    const auto bar = [&] {
        const auto shown = expect(Target("大佬血条.png").exactly()).node.lock();
        return std::dynamic_pointer_cast<ProgressBar>(shown)->percent();
    };
    EXPECT_EQ(bar(), 100) << "some health out of no maximum";
    EXPECT_TRUE(logged(R"("player_name":"乙")"));

    // Without a delay in the answer the fight button is there at once. The health of 150 out of
    // 600 gives the 25 percent below.
    server().replaceAnswer(kState, R"({"state": true, "over": 0,
        "boss_data": {"id": 1, "filesign": "demon", "hp": 150, "max_hp": 600}})");
    press("返回按钮");
    press("争霸-挑战BOSS");
    wait(0.5);
    EXPECT_EQ(bar(), 25);
    server().refuseRequest("10005", "大佬正在休息");
    press("战斗按钮1");
    expect("大佬正在休息");
    EXPECT_TRUE(logged(R"("msg":"大佬正在休息")"));
}

TEST_F(WorldBossJourney, AnswersThatComeAfterTheScreenHasGoneBuildAndStartNothing) {
    loginAs();
    openHub();
    // The boss's state arrives when the hub has gone, so no boss screen may be built from it.
    answerAfterTheScreenIsReplaced(kState, [&] { press("争霸-挑战BOSS"); });

    answerLive(100);
    openBoss();
    expect("复活按钮");
    answerAfterTheScreenIsReplaced(kRevive, [&] { press("复活按钮"); });
    // The revive was asked for and answered, but with its screen gone the answer must not start
    // the battle.
    EXPECT_EQ(sent(kRevive), 1u);
    EXPECT_EQ(sent("10005"), 0u);
}

TEST_F(WorldBossJourney, TheAutomaticFightStartsOnlyAtTheEndOfACooldown) {
    loginAs();
    openBoss();
    press("自动战斗1");
    // Set after the screen was opened, so the cooldown comes with the next regular check. While it
    // still runs, no battle may have been asked for.
    answerLive(3);
    expect("00:03");  // with the check after 15 s
    EXPECT_EQ(sent("10005"), 0u);
    // Nothing was pressed: the end of the cooldown started this fight.
    finishBattle("BOSS逃跑1");
    expect("自动战斗2");

    // The boss is over, which also switches the automatic fight off and stores that, as the last
    // check shows.
    server().replaceAnswer(kState, R"({"state": true, "over": 1, "reward_kill_coin": 5,
        "boss_data": {"filesign": "demon", "uncommon": 7, "type": "法师型", "five_e": "火"}})");
    expect(Target("无").exactly());
    EXPECT_FALSE(shows("额外奖励"));
    EXPECT_EQ(GLUserData::load(SLOT_BOSS_AUTO_FIGHT), "false");
}

TEST_F(WorldBossJourney, AYoungPlayerStaysAtTheHub) {
    // One level below the 30 named in the message. The edit comes before the login, so that the
    // client starts out with it.
    editAccount([](sandbox::Account& account) { account.level = 29; });
    loginAs();
    openBoss();
    expect("提示-30级开启");
    EXPECT_THAT(views(), ElementsAre(VIEW_CONTEST));
    EXPECT_EQ(sent(kState), 0u);
}

TEST_F(WorldBossJourney, WithoutActivitiesTheHubShowsTwoRowsAndARefusalLeavesItEmpty) {
    loginAs();
    server().replaceAnswer("10051", R"({"state": true, "activity_data": []})");
    openHub();
    // The prefix matches both fixed rows, and no activity adds a third.
    EXPECT_EQ(count("争霸-"), 2u);
    EXPECT_GT(expect("争霸-次元之门").middle.y, expect("争霸-挑战BOSS").middle.y);

    press("返回按钮");
    expectView(VIEW_MAIN);
    server().refuseRequest("10051", "活动整理中");
    openHub();
    expect("活动整理中");
    press(Target("确定").exactly());
    // A refusal leaves out the two fixed rows as well, not just the activities.
    EXPECT_EQ(count("争霸-"), 0u);
    press("返回按钮");
    expectView(VIEW_MAIN);
}

TEST_F(WorldBossJourney, TheHubRoutesItsRowsByKindWhateverTheirIds) {
    loginAs();
    openHub();
    snap("contest-hub");
    press("争霸-次元之门");
    EXPECT_THAT(views(), ElementsAre(VIEW_GATE_LIST));

    // The rows differ in nothing but the id, so neither number may lead anywhere but to the
    // activity's stages. The answer is replaced before going back, because the hub asks for its
    // rows again on return.
    for (const int id : {888, 999}) {
        server().replaceAnswer("10051", fmt::format(R"({{"state": true, "activity_data":
            [{{"id": "{}", "name": "聚宝山", "top_filesign": "activity_31"}}]}})",
                                                    id));
        press("返回按钮");
        expectView(VIEW_CONTEST);
        wait(1);
        press("activity_31");
        EXPECT_THAT(views(), ElementsAre(VIEW_ACTIVITY_STAGES));
        EXPECT_EQ(gameData.activityId, id);
    }
}

}  // namespace
}  // namespace vaskor
