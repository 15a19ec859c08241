// The arena: its list, its rewards, and a challenge from the purchase to the new rank.
#include "GameData.h"
#include "Journey.h"
#include "ReturnPaths.h"
#include "RewardTables.h"
#include "Tags.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

constexpr const char* kList = "10024";
constexpr const char* kPurchase = "10058";
constexpr const char* kHeroBagFull = "英雄数量超出上限";
// Where the panel shows the challenges that are left today.
constexpr Rect kChallengesLeft{170, 690, 80, 40};

class ArenaJourney : public Journey {
protected:
    // The view is up before its list is known; the extra second gives the answer of kList time to
    // arrive, which the checks right after this call rely on.
    void openArena() {
        press("擂台1.png");
        expectView(VIEW_ARENA);
        wait(1);
    }
    void confirm() { press(Target("确定").exactly()); }
    // No free challenge is left today, and the hero bag is already over its limit.
    void crowdTheBagAndUseUpTheChallenges() {
        // Both callers run this before loginAs, so the client meets this state from its first
        // answer on. Minus 100 bought places pushes the limit below the heroes already owned.
        editAccount([](sandbox::Account& account) {
            account.daily.arenaFights = 5;
            account.boughtHeroPlaces = -100;
        });
    }
};

TEST_F(ArenaJourney, AChallengeIsBoughtAndFoughtAndTheListShowsTheNewRank) {
    editAccount([](sandbox::Account& account) { account.daily.arenaFights = 5; });
    // The player starts at rank 8 and challenges first place; heroes of level 1 there let the
    // fight be won, which the new rank at the end depends on.
    server().editWorld([](sandbox::World& world) {
        for (auto& hero : world.player(world.arenaLadder.front()).heroes) hero.level = 1;
    });
    loginAs();
    const int ingots = account().ingot;
    // Checked before the arena opens, so that the same text found afterwards can only come from
    // the list's answer.
    EXPECT_FALSE(logged("\"pvp_data\""));
    openArena();
    snap("arena");
    EXPECT_TRUE(logged("\"pvp_data\"")) << "the list's answer is logged";
    EXPECT_EQ(gameData.playerData.pvp_sort, 8);
    EXPECT_NEAR(expect("木板128金").middle.y, expect("第1名").middle.y, 20);
    // Heights grow upwards, so the greater y puts first place above third.
    EXPECT_GT(expect("第1名").middle.y, expect("第3名").middle.y);
    expect("复仇图标");

    server().refuseRequest(kPurchase, "元宝不足", 1003);
    press("独步天下");
    expect("消耗10元宝马上挑战");
    // The refusal already waits on the server, but the question alone sends no purchase; only
    // confirming it does.
    EXPECT_FALSE(logged("元宝不足"));
    confirm();
    expect("元宝不足");
    EXPECT_TRUE(logged("元宝不足")) << "the purchase's answer is logged";
    // This closes the refusal. The next confirm answers a new question, and of the two purchases
    // only the second costs 10 ingots.
    confirm();
    press("独步天下");
    confirm();
    expectView(VIEW_FORMATION_CONFIRM);
    EXPECT_EQ(gameData.playerData.ingot, ingots - 10);
    EXPECT_EQ(gameData.battleTitle, "玩家对战");

    press("确认战斗按钮");
    expect("470(+20)", 300);
    wait(2);
    tap(kScreenCentre);
    expectView(VIEW_ARENA);
    wait(1);
    EXPECT_EQ(gameData.playerData.pvp_sort, 1);
    // The purchase raised the count from 0 to 1, and the fight has used it up again.
    EXPECT_EQ(gameData.playerData.pvp_times, 0);
    EXPECT_TRUE(shows(Target("1").exactly().within({360, 690, 80, 40})));
    EXPECT_FALSE(shows("第1名"));
}

TEST_F(ArenaJourney, TheArenaSleepsUnderItsRewardsAndAFullBagLeadsBackToIt) {
    loginAs();
    openArena();
    // Kept as a point because the rewards will cover the row: the later tap must land where the
    // row was and still open nothing.
    const Point row = expect("独步天下").middle;
    press("擂台奖励按钮");
    wait(1);
    snap("arena-rewards");
    EXPECT_GT(expect("奖励宝箱01").middle.y, expect("奖励宝箱02").middle.y);
    // A band's title begins at its place, so that it stays in its strip above the band's rewards.
    const Rect title = expect("第1名").bounds;
    EXPECT_GE(title.bottom(), expect(Target("list_icon_frame").near("第1名")).bounds.top());
    tap(row);
    EXPECT_THAT(views(), ElementsAre(VIEW_ARENA, VIEW_ARENA_REWARDS));
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_ARENA));

    gameData.playerData.bag_limit = 1;
    // A leftover value, so that the 0 expected below proves that the tap has reset it.
    preViewIDForCheDimen = 1;
    tap(row);
    EXPECT_THAT(views(), ElementsAre(VIEW_ARENA));
    EXPECT_EQ(preViewIDForSale, VIEW_ARENA);
    EXPECT_EQ(preViewIDForCheDimen, 0);
}

TEST_F(ArenaJourney, TheRewardsShowABoardForEachOfTheFirstTwentyBands) {
    loginAs();
    std::string rows;
    // Bands count from 0: three rows share band 0, and bands 1 and 4 have one each, which makes
    // three boards. Band 20 is the twenty-first and gets none.
    for (const auto& [band, title] :
         {std::pair{0, "第1名"}, {0, "第1名"}, {0, "第1名"}, {1, "第2名"}, {4, "第5名"}, {20, "第21名"}}) {
        if (!rows.empty()) rows += ",";
        rows += fmt::format(R"({{"ranking": "{}", "sort": {}, "reward_type": "金币", "v1": "100"}})", title,
                            band);
    }
    PvpReward& table = PvpReward::sharePvpReward();
    // The table is shared, so rows it already holds would add boards of their own.
    table.modelList.clear();
    table.createData(JsonView(GLJson::parseJson("[" + rows + "]")));
    openArena();
    press("擂台奖励按钮");
    wait(1);
    snap("arena-reward-bands");
    EXPECT_EQ(count("奖励木板内容"), 3u);
    EXPECT_FALSE(shows("第21名"));
    // Chests numbered by the order of the boards would end at 03 here, so 04 shows that the band
    // decides.
    EXPECT_TRUE(shows("奖励宝箱04"));
    std::vector<float> topBand;
    const float topBandY = expect("奖励宝箱01").middle.y;
    for (const auto& coin : driver::Screen().all("任务_铜钱")) {
        // Coins within 20 points of the first chest's height belong to the top band; its three
        // rewards stand 94 points apart.
        if (std::abs(coin.middle.y - topBandY) < 20) topBand.push_back(coin.middle.x);
    }
    EXPECT_THAT(topBand, ElementsAre(232, 326, 420));
}

TEST_F(ArenaJourney, ABoughtChallengeThatAFullBagStopsIsCountedOnThePanel) {
    crowdTheBagAndUseUpTheChallenges();
    loginAs();
    openArena();
    EXPECT_TRUE(shows(Target("0").exactly().within(kChallengesLeft)));
    press("独步天下");
    // The question comes first, however full the bag.
    confirm();
    expect(kHeroBagFull);
    EXPECT_THAT(views(), ElementsAre(VIEW_ARENA));
    EXPECT_EQ(preViewIDForSale, VIEW_ARENA);
    // The purchase counts even though the full bag keeps the fight from starting.
    EXPECT_EQ(gameData.playerData.pvp_times, 1);
    EXPECT_TRUE(shows(Target("1").exactly().within(kChallengesLeft)));
}

TEST_F(ArenaJourney, AChallengeBoughtAfterTheArenaHasGoneRaisesNothingOverTheNextScreen) {
    crowdTheBagAndUseUpTheChallenges();
    loginAs();
    openArena();
    answerAfterTheScreenIsReplaced(kPurchase, [&] {
        press("独步天下");
        confirm();
    });
    // The late answer is still stored, while the notice that it raises on a living arena stays
    // away.
    EXPECT_EQ(gameData.playerData.pvp_times, 1);
    EXPECT_FALSE(shows(kHeroBagFull));
}

TEST_F(ArenaJourney, ANoticeIsShownAndOtherFailuresAreResentFourTimes) {
    loginAs();
    server().refuseRequest(kList, "擂台结算中", 2000);
    openArena();
    expect("擂台结算中");
    // Code 2000 marks a notice, which is shown at once and not asked for again.
    EXPECT_EQ(sent(kList), 1u);
    press("返回按钮");

    server().refuseRequest(kList, "服务器繁忙", 1, sandbox::Server::kAlways);
    openArena();
    expect("服务器繁忙");
    wait(3);
    // One request from the first visit, then one and its four repeats from the second: 1 + 1 + 4.
    // The three seconds before would have let a further repeat show.
    EXPECT_EQ(sent(kList), 6u);
    confirm();
    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_MAIN));
}

// A list refused twice waits 1 s before it is asked for again; the rewards opened in that pause hide the
// arena, and a wait layer laid on the hidden arena would take every tap of the rewards without a sign.
TEST_F(ArenaJourney, AListAskedForAgainWhileTheArenaSleepsUnderItsRewardsWaitsUntilItWakes) {
    loginAs();
    server().refuseRequest(kList, "服务器繁忙", 1, 2);
    // openArena is avoided because its extra second could use up the pause in which the rewards
    // must open.
    press("擂台1.png");
    // Two requests sent and no wait layer means that the second refusal has arrived and the pause
    // is running.
    waitUntil([this] { return sent(kList) == 2 && !view(VIEW_ARENA)->childByTag(DIALOG_REQUEST_WAIT); });
    press("擂台奖励按钮");
    server().holdAnswer(kList);
    wait(3);
    // Three seconds outlast the pause of one, so a count still at 2 shows the repeat held back by
    // the sleeping arena.
    EXPECT_EQ(sent(kList), 2u);

    press("返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_ARENA));
    waitUntil([this] { return sent(kList) == 3; });
    // The held answer keeps the third request pending, so the layer can be seen on the arena now
    // that it is awake.
    EXPECT_TRUE(view(VIEW_ARENA)->childByTag(DIALOG_REQUEST_WAIT));
    server().releaseAnswers();
    expect("独步天下");
}

}  // namespace
}  // namespace vaskor
