/*
 * Asks for entry to screens with limits set at or just below what the player has, then raises one
 * limit at a time, so that the next check in line comes to light.
 */
#include "EntryChecks.h"
#include "GameData.h"
#include "Journey.h"
#include "ReturnPaths.h"

namespace vaskor {
namespace {

using EntryChecksJourney = Journey;

TEST_F(EntryChecksJourney, OnlyTheFirstFailureShowsAndAFullBagNotesTheWayBack) {
    loginAs();
    PlayerData& player = gameData.playerData;
    const auto screen = view(VIEW_MAIN);
    int teamCost = 0;
    for (const auto& hero : gameData.heroList) teamCost += hero->inteam * hero->witchcraft;
    // A bag that holds exactly its limit is already full, so one more place is enough to pass.
    player.bag_limit = static_cast<int>(gameData.heroList.size());
    player.equip_bag_limit = static_cast<int>(gameData.equipList.size());
    player.witchcraft_limit = teamCost - 1;
    const auto returnPaths = [] {
        return std::array{preViewIDForMoney, preViewIDForSale, preViewIDForUpgradeHero, preViewIDForCheDimen};
    };

    EXPECT_FALSE(mayEnter(*screen, VIEW_EXPLORE, true));
    expect("英雄数量超出上限");
    snap("bag-heroes");
    EXPECT_FALSE(shows("装备数量超出上限"));
    // The last value is 1 because of the third argument, which the calls below leave out.
    EXPECT_THAT(returnPaths(), testing::ElementsAre(VIEW_EXPLORE, VIEW_EXPLORE, VIEW_EXPLORE, 1));
    press("取消");

    ++player.bag_limit;
    EXPECT_FALSE(mayEnter(*screen, VIEW_ARENA));
    expect("装备数量超出上限");
    snap("bag-equipment");
    EXPECT_FALSE(shows("统率力不足"));
    // A full equipment bag notes two ways back. The third still holds what the hero bag noted.
    EXPECT_THAT(returnPaths(), testing::ElementsAre(VIEW_ARENA, VIEW_ARENA, VIEW_EXPLORE, 0));
    press("取消");

    ++player.equip_bag_limit;
    EXPECT_FALSE(mayEnter(*screen, VIEW_ARENA));
    press("确定");
    const auto memberChoice = expectView(VIEW_SELECT_MEMBER);
    // On the member choice itself the same failure gives just a notice, as there is nowhere to
    // send the player.
    EXPECT_FALSE(mayEnter(*memberChoice, VIEW_ARENA));
    expect("提示-统率力不足");

    ++player.witchcraft_limit;
    EXPECT_TRUE(mayEnter(*screen, VIEW_ARENA));
    EXPECT_TRUE(hasWarWill(player.war_will));
    EXPECT_FALSE(hasWarWill(player.war_will + 1));
    expect("您的战意不足");
}

TEST_F(EntryChecksJourney, EitherFullBagCanBeExpanded) {
    loginAs();
    for (int* limit : {&gameData.playerData.bag_limit, &gameData.playerData.equip_bag_limit}) {
        const int realLimit = std::exchange(*limit, 0);
        EXPECT_FALSE(mayEnter(*view(VIEW_MAIN), VIEW_MAIN));
        press("扩包");
        expect("确认花费100元宝");
        press("确定");
        // The client's limit was 0, so a result of 5 would mean it had counted for itself. The new
        // limit has to come from the server.
        EXPECT_EQ(*limit, realLimit + 5);
    }
}

}  // namespace
}  // namespace vaskor
