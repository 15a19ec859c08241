/*
 * Sells heroes and equipment from the bag and checks the bar with the number of pieces and their
 * price, the requests and the records left on client and server. The tests also follow the ways
 * into a sale, from the bag, a full stage or the road, and the way back from it. That way is
 * chosen when the back button is pressed, from the return paths and the tutorial state of that
 * moment, so some tests change these while the sale is already open.
 */
#include "BagTest.h"
#include "ReturnPaths.h"
#include "Server/Server.h"

namespace vaskor {
namespace {

class SaleJourney : public BagTest {
protected:
    bool barReads(int pieces, int coins) const {
        const auto onBar = [&](int value, float x) {
            // Each figure must stand alone in a small box on the bar, so that the same number in a
            // row of the list does not count.
            return shows(Target(std::to_string(value)).exactly().within({x - 10, 50, 20, 20}));
        };
        return onBar(pieces, 198) && onBar(coins, 415);
    }
    void sell() {
        press("出售按钮");
        press(Target("确定").exactly());
    }
};

TEST_F(SaleJourney, TheCommonHeroesAreChosenAtOnceAndARefusedSaleKeepsTheChoice) {
    loginAs();
    const int coins = gameData.playerData.coin;
    const std::size_t heroes = gameData.heroList.size();
    openBag("出售英雄");
    press("出售按钮");
    expect("提示-请先选择需要出售的英雄");

    press("筛选按钮");
    // The second press neither doubles nor clears the choice.
    press("筛选按钮");
    settle();
    snap("hero-sale");
    EXPECT_TRUE(barReads(5, 1700));
    turnPage();
    // Turns back to the first page. The choice has to survive both turns, for the next tap takes
    // one hero out of it: 1700 - 400 = 1300.
    drag({120, 400}, {500, 400});
    settle();
    press(Target("火工").exactly());
    EXPECT_TRUE(barReads(4, 1300));

    server().refuseRequest("10010", "暂时不能出售");
    sell();
    expect("暂时不能出售");
    press("确定");
    EXPECT_TRUE(barReads(4, 1300));

    sell();
    expect("提示-出售成功");
    EXPECT_TRUE(barReads(0, 0));
    EXPECT_EQ(gameData.playerData.coin, coins + 1300);
    EXPECT_EQ(gameData.heroList.size(), heroes - 4);
    EXPECT_EQ(account().heroes.size(), heroes - 4);
}

TEST_F(SaleJourney, TheHeroSaleSleepsUnderAReadOnlyDetail) {
    loginAs();
    openBag("出售英雄");
    tapIcon(0);
    ASSERT_TRUE(detailIsOpen());
    EXPECT_FALSE(shows("锁定卡片"));
    EXPECT_FALSE(gameData.cardDetailMainPage);
    // Neither an empty slot nor the row and the sell button beneath the detail react.
    tap(109, 432);
    tapRow(0);
    tap(552, 62);
    EXPECT_FALSE(shows("提示-请先选择"));

    goBack();
    // An empty bar proves that the row tapped under the detail was not chosen.
    EXPECT_TRUE(barReads(0, 0));
    tapRow(0);
    EXPECT_TRUE(barReads(1, 400));
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
    press("背包按钮");
    expectView(VIEW_BAG);
}

TEST_F(SaleJourney, ALockedHeroIsNeitherForSaleNorFoodEvenAfterARestart) {
    editAccount([](sandbox::Account& account) {
        // Leaves one hero outside the team, so that he alone decides whether the sale list and the
        // food list are empty.
        std::erase_if(account.heroes, [](const auto& hero) { return !hero.inTeam() && hero.kind != 106; });
    });
    const auto toggleLock = [&] {
        openBag("英雄");
        drag({330, 200}, {330, 500});
        settle();
        press(Target("小伍").exactly());
        press("锁定卡片");
        goBack();
    };
    const auto offeredAsFood = [&] {
        openBag("英雄");
        tapRow(0);
        press("升级按钮");
        settle();
        const bool offered = shows("xiaowu_icon");
        // Once from the feeding screen to the detail, once from there to the list.
        goBack();
        goBack();
        return offered;
    };
    loginAs();
    toggleLock();
    // The client starts afresh here, so the lock can only come from the server.
    restart();
    EXPECT_FALSE(offeredAsFood());
    openBag("出售英雄");
    // Page 1 of 0: with the one candidate locked there is nothing to sell.
    EXPECT_TRUE(reads("1/0"));
    goBack();

    toggleLock();
    EXPECT_TRUE(offeredAsFood());
    openBag("出售英雄");
    EXPECT_TRUE(shows("小伍"));
}

TEST_F(SaleJourney, UnwornEquipmentIsSoldAndItsPictureOpensTheDetailEveryTime) {
    loginAs();
    // A copy, so that erasing the worn pieces leaves the player's list alone. What remains has the
    // order of the rows on the sale screen.
    Records<EquipData> unworn = gameData.equipList;
    std::erase_if(unworn, [](const auto& piece) { return piece->state == EQUIP_STATE_WORN; });
    const int price = unworn[0]->sell_price + unworn[2]->sell_price;
    const int coins = gameData.playerData.coin;
    openBag("出售装备");
    // The second round makes sure that closing the detail leaves the picture ready to be tapped
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        tapIcon(0);
        ASSERT_TRUE(_MainFrameView.childByTag(VIEW_EQUIP_DETAIL));
        goBack();
    }

    // Row 1 is tapped twice and drops out. Rows 2 and 0 remain, and the request names them in that
    // order, not in the order of the list.
    for (const int place : {2, 1, 0, 1}) tapRow(place);
    snap("equipment-sale");
    EXPECT_TRUE(barReads(2, price));
    // Back on their page, the chosen rows no longer react.
    turnPage();
    drag({120, 400}, {500, 400});
    settle();
    tapRow(0);
    EXPECT_TRUE(barReads(2, price));

    sell();
    expect("提示-出售成功");
    EXPECT_EQ(lastRequest("10031")["equip_ids"], fmt::format("{},{}", unworn[2]->id, unworn[0]->id));
    EXPECT_FALSE(findById(gameData.equipList, unworn[0]->id));
    EXPECT_EQ(gameData.playerData.coin, coins + price);
}

// Prices as large as a figure can be still add up.
TEST_F(SaleJourney, TheTotalOfHugePricesDoesNotOverflow) {
    loginAs();
    for (const auto& piece : gameData.equipList) {
        // Two such prices make 2 * 2147483647 = 4294967294, more than an int holds. The bar and
        // the question before the sale must both show the full sum.
        if (piece->state == EQUIP_STATE_FREE) piece->sell_price = std::numeric_limits<int>::max();
    }
    openBag("出售装备");
    tapRow(0);
    tapRow(1);
    EXPECT_TRUE(reads("4294967294"));
    press("出售按钮");
    expect(Target("4294967294").exactly());
}

// Either sale leads back to the stage list with its bottom bar at work: the stage list stood with its tabs
// on, and no screen on the way switches them off.
TEST_F(SaleJourney, AFullBagAtAStageLeadsToTheSaleAndBackToThatStageList) {
    struct Case {
        // A pointer to a member lets one loop lower either the limit for heroes or the one for
        // equipment.
        int PlayerData::*limit;
        int held;
        const char* refusal;
        int sale;
    };
    loginAs();
    PlayerData& player = gameData.playerData;
    const int heroes = static_cast<int>(gameData.heroList.size());
    const int equipment = static_cast<int>(gameData.equipList.size());
    for (const Case& full :
         {Case{&PlayerData::bag_limit, heroes, "英雄数量超出上限", VIEW_HERO_SELL},
          Case{&PlayerData::equip_bag_limit, equipment, "装备数量超出上限", VIEW_EQUIP_SELL}}) {
        SCOPED_TRACE(full.refusal);
        // Both limits are raised again in each round. Otherwise the full hero bag of the first
        // round would also stop the second, which is about equipment.
        player.bag_limit = heroes + 10;
        player.equip_bag_limit = equipment + 10;
        player.*full.limit = full.held;
        press("探险-按钮");
        press("战场按钮");
        settle();
        tapRow(1);
        expectView(VIEW_BATTLEFIELD_STAGES);
        settle();
        tapRow(1);
        expect(full.refusal);
        press(Target("出售").exactly());
        expectView(full.sale);

        goBack();
        EXPECT_THAT(views(), testing::ElementsAre(VIEW_BATTLEFIELD_STAGES));
        // The name shows that it is the list of the same battlefield, not just any stage list.
        EXPECT_TRUE(reads(findById(gameData.dupList, gameData.fbMainId)->name));
        openBag("道具");
    }
}

TEST_F(SaleJourney, InTheTutorialTheWayBackToAStageListGoesThroughTheFirstArea) {
    loginAs();
    gameData.playerData.bag_limit = static_cast<int>(gameData.heroList.size());
    press("战场按钮");
    settle();
    tapRow(1);
    // If the chosen area were already the first one, the test could not tell the tutorial's way
    // back from the usual one.
    ASSERT_NE(gameData.fbMainId, gameData.dupList.front()->id);
    settle();
    tapRow(1);
    press(Target("出售").exactly());
    expectView(VIEW_HERO_SELL);

    // Set only now, so that the way to the sale is that of an ordinary player and just the way
    // back is the tutorial's.
    gameData.playerData.isnew = 1;
    goBack();
    expect("就选这个关卡");
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BATTLEFIELD_STAGES));
    EXPECT_TRUE(reads(gameData.dupList.front()->name));
}

TEST_F(SaleJourney, TheWayBackFollowsTheReturnPaths) {
    struct Case {
        int saleView, gate, expected;
    };
    loginAs();
    // A gate of 1 goes before the view noted for the sale: the arena alone leads to the arena,
    // with the gate to the gate list. A view without a way of its own ends at the bag.
    for (const Case& way : {Case{VIEW_ARENA, 0, VIEW_ARENA},
                            {VIEW_ARENA, 1, VIEW_GATE_LIST},
                            {VIEW_ACTIVITY_LIST, 0, VIEW_ACTIVITY_STAGES},
                            {VIEW_MAIN, 0, VIEW_BAG}}) {
        openBag("出售装备");
        // Written after the sale has opened, as the back button reads them only when pressed.
        preViewIDForSale = way.saleView;
        preViewIDForCheDimen = way.gate;
        goBack();
        EXPECT_THAT(views(), testing::ElementsAre(way.expected));
    }
}

TEST_F(SaleJourney, AFullBagOnTheRoadLeadsToTheSaleAndBackToTheRoad) {
    loginAs();
    gameData.playerData.bag_limit = static_cast<int>(gameData.heroList.size());
    constexpr Point kExploreButton{320, 76};
    press("探险按钮1");
    for (const int list : {VIEW_EXPLORE_AREAS, VIEW_EXPLORE_STAGES}) {
        expectView(list);
        settle();
        tapRow(0);
    }
    expectView(VIEW_EXPLORE);
    settle();
    // With the bag full this tap brings up the offer to sell instead of exploring.
    tap(kExploreButton);
    press(Target("出售").exactly());
    settle();
    tapRow(0);
    sell();
    settle();
    goBack();
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_EXPLORE));
    EXPECT_FALSE(shows("背包按钮"));
    tap(kExploreButton);
    settle();
    // A single request for both taps on the button: the first was stopped by the full bag, the
    // second goes out because the sale has made room.
    EXPECT_EQ(sent("10019"), 1);
}

}  // namespace
}  // namespace vaskor
