/*
 * Drives the bag's hero, equipment, item and fragment lists, and the hero detail, with taps, drags
 * and a few direct calls. The screen is then compared with gameData and with the requests the
 * server has received. Some tests change records in gameData after the login, so the page has to
 * be opened or refreshed afterwards to show them. Others edit the server's account, which reaches
 * the client through the login or through the answer to a request.
 */
#include "BagTest.h"
#include "Catalogue.h"
#include "CatalogueTables.h"
#include "Server/Server.h"
#include "cardDetailView.h"
#include "heroView.h"

namespace vaskor {
namespace {

using BagListJourney = BagTest;

TEST_F(BagListJourney, HeroesAreSortedOnThePageShownAndOpenTheirMainPage) {
    loginAs();
    openBag("英雄");
    snap("bag-hero-list");
    EXPECT_EQ(count("出战"), 5);
    EXPECT_TRUE(reads(fmt::format("所持数:{}/{}", gameData.heroList.size(), gameData.playerData.bag_limit)));

    turnPage();
    press("排序按钮");
    press("按稀有度降序");
    settle();
    EXPECT_TRUE(reads("2/2"));
    // A page holds 20 rows, so index 20 is the first row of page two. Sorting must reorder the
    // whole list and leave the player on that page.
    const auto hero = HeroData::getHeroListSortByUncommonDesc().at(20);
    tapRow(0);
    ASSERT_TRUE(detailIsOpen());
    EXPECT_EQ(_MainFrameView.childByTag<cardDetailView>(VIEW_HERO_DETAIL)->hero, hero);
    // The hero detail takes the list's place, so no view is left under it.
    EXPECT_THAT(views(), testing::IsEmpty());
    EXPECT_TRUE(gameData.cardDetailMainPage);

    goBack();
    EXPECT_FALSE(detailIsOpen());
    goBack();
    expectView(VIEW_BAG);
}

TEST_F(BagListJourney, BackInHeroModeTheListIsInTheNameOrderAndEverySortWorks) {
    loginAs();
    openBag("英雄");
    const auto sortBy = [&](const char* kind) {
        press("排序按钮");
        press(kind);
        settle();
    };
    // Leaves the name order first; otherwise the check after the return to hero mode would pass
    // without any reset.
    sortBy("按稀有度降序");
    const auto list = expectView<heroView>(VIEW_BAG_LIST);
    list->setView(BAG_LIST_EQUIPMENT);
    list->setView(BAG_LIST_HEROES);
    settle();
    EXPECT_EQ(list->heroes, gameData.getHeroListSort());
    sortBy("按稀有度降序");
    EXPECT_EQ(list->heroes, HeroData::getHeroListSortByUncommonDesc());
}

TEST_F(BagListJourney, TheDetailAddsTheWornItemsAndTheTruncatedSuitBonus) {
    loginAs();
    // The list opens in this same order, so the hero prepared here is the one that tapRow(0)
    // opens.
    const auto leader = gameData.getHeroListSort().front();
    for (const auto& equipment : gameData.equipList) {
        equipment->hp = 30;
        equipment->hit = 0;
    }
    const auto suit = MSuit::shareMSuit().getArray().front();
    suit->add_hp = 5;
    suit->add_hit = 2.9f;
    leader->hp = 500;
    leader->hit = 77;

    openBag("英雄");
    tapRow(0);
    settle();
    snap("hero-detail");
    // Four worn pieces of 30 make 120, and the suit's 5 makes 125. For hit the pieces add 0 and
    // the suit's 2.9 is cut to 2, not rounded to 3.
    EXPECT_TRUE(reads("500 + 125"));
    EXPECT_TRUE(reads("77 + 2"));
    const auto detail = _MainFrameView.childByTag<cardDetailView>(VIEW_HERO_DETAIL);

    // Figures from the server that no 32-bit sum could hold.
    for (const auto& equipment : gameData.equipList) equipment->attack = INT_MAX;
    suit->add_attack = 0;
    suit->add_hp = 3e38f;
    // The records were changed behind the page's back, so it has to be told to add them up again.
    // Attack becomes 4 * 2147483647 = 8589934588, while the suit's 3e38 hp is held at
    // 1000000000000000.
    detail->refreshequip();
    EXPECT_TRUE(reads(fmt::format("{} + {}", leader->attack, 4LL * INT_MAX)));
    EXPECT_TRUE(reads("500 + 1000000000000000"));
    for (const auto& equipment : gameData.equipList) equipment->attack = 0;
    suit->add_hp = 5;

    // Without the mount the suit is incomplete and its whole bonus goes: 3 * 30 = 90 hp, and hit
    // is a bare 77 with no "+ 0" after it.
    leader->setWorn(EQUIP_MOUNT, {});
    detail->refreshequip();
    EXPECT_TRUE(reads("500 + 90"));
    EXPECT_TRUE(reads("77"));
    EXPECT_EQ(count("装备框"), 3);

    // A piece of another slot that shares the weapon's id neither adds to it nor hides it.
    auto stray = make<EquipData>(*findById(gameData.equipList, leader->worn(EQUIP_WEAPON).id));
    stray->equip_type = EQUIP_ARMOUR;
    // In front, so that a search by id alone meets it before the weapon. Counting it as well would
    // give 120, and stopping at it would give 60.
    gameData.equipList.insert(gameData.equipList.begin(), stray);
    detail->refreshequip();
    EXPECT_TRUE(reads("500 + 90"));

    drag({320, 200}, {320, 260});
    // The leader skill's name stands clear of the description 20 below it.
    const Target leaderSkill(
        GlobalView::getLeaderSkillName(leader->leader_skill_name, leader->leader_skill_level));
    const Rect name = expect(leaderSkill.exactly()).bounds;
    const Rect intro = expect(Target(leader->leaderSkillIntro).exactly()).bounds;
    // Heights grow upwards, so the name's lower edge must not lie below the description's upper
    // edge.
    EXPECT_GE(name.origin.y, intro.origin.y + intro.size.height);

    drag({320, 160}, {320, 340});
    expect(leader->cardIntro);
    snap("hero-detail-intro");
}

TEST_F(BagListJourney, AReadOnlySlotOpensThePieceOfItsKindThatItFindsAtTheTap) {
    loginAs();
    const auto leader = gameData.getHeroListSort().front();
    const auto weapon = findById(gameData.equipList, leader->worn(EQUIP_WEAPON).id);
    ASSERT_TRUE(weapon);
    // A piece of another kind that shares the weapon's id, ahead of it in the list.
    const auto stray = make<EquipData>(*weapon);
    stray->equip_type = EQUIP_ARMOUR;
    stray->equip_name = "同号的护甲";
    gameData.equipList.insert(gameData.equipList.begin(), stray);
    viewLayer.removeAllChildren();
    const auto opener = make<Node>();
    cardDetailView::openReadOnly(*opener, leader);
    settle();

    // The record changes while the detail is open.
    const auto renewed = make<EquipData>(*weapon);
    renewed->equip_name = "新磨的剑";
    // The list gets a new object in the old one's place, still behind the stray. A detail that
    // kept the piece it saw on opening would show the old name.
    std::ranges::replace(gameData.equipList, weapon, renewed);
    // The centre of the first slot, which is the weapon's.
    tap(109, 432);
    ASSERT_TRUE(_MainFrameView.childByTag(VIEW_EQUIP_DETAIL));
    EXPECT_TRUE(shows("新磨的剑"));
    EXPECT_FALSE(shows("同号的护甲"));
}

TEST_F(BagListJourney, TheDetailShowsNoMoreStarsThanTheHighestRarityHas) {
    loginAs();
    auto legend = make<HeroData>(*gameData.heroList.front());
    // Rarity is text that is read as a number. The row of stars must stop at RARITY_MAX instead of
    // drawing 50.
    legend->uncommon = "50";
    viewLayer.removeAllChildren();
    cardDetailView::openMainPage(legend);
    settle();
    EXPECT_EQ(count(Target("星星.png").exactly()), static_cast<std::size_t>(RARITY_MAX));
}

TEST_F(BagListJourney, TheDetailSellsItsHeroForASenderTaggedSo) {
    loginAs();
    const auto hero = gameData.getHeroListNoInteam().front();
    const int coins = gameData.playerData.coin;
    viewLayer.removeAllChildren();
    Node sender;
    // MenuItemSel takes its action from the sender's tag, so a bare node stands in for the button.
    sender.setTag(VIEW_HERO_SELL);
    cardDetailView::openMainPage(hero)->MenuItemSel(sender);

    expect("确认出售英雄【" + hero->hero_name + "】?");
    press("确定");
    expectView(VIEW_BAG_LIST);
    EXPECT_FALSE(findById(gameData.heroList, hero->id));
    EXPECT_EQ(gameData.playerData.coin, coins + hero->sell_price);
}

TEST_F(BagListJourney, ItemsAreUsedByTheirKindWhateverTheirRecordId) {
    constexpr int kChest = 10;
    editAccount([](sandbox::Account& account) {
        // Each record is id, kind and count. The first has the draw ticket's kind as its id, so
        // code that went by the id would open the draw instead of giving coins.
        account.items = {{ITEM_DRAW_TICKET, ITEM_COIN_A, 2},
                         {20, kChest, 1},
                         {21, ITEM_DRAW_TICKET, 1},
                         {22, ITEM_DIMENSION_KEY, 1}};
    });
    loginAs();
    const int coins = gameData.playerData.coin;
    const auto use = [&](const char* name) {
        press(name);
        expect(std::string("确定使用") + name + "?");
        // Exact, because the question itself begins with the same word.
        press(Target("确定").exactly());
    };
    openBag("道具");
    snap("bag-items");
    EXPECT_FALSE(shows("排序按钮"));

    server().refuseRequest("10021", "现在不能使用");
    use("小袋铜钱");
    expect("现在不能使用");
    press("确定");
    use("小袋铜钱");
    expect("提示-使用成功");
    EXPECT_EQ(gameData.playerData.coin, coins + 10000);
    // One of the two is left: the refused attempt used up nothing.
    EXPECT_EQ(GameData::FindProperty(ITEM_COIN_A)->num, 1);
    settle();

    const std::size_t pieces = gameData.equipList.size();
    use("装备宝箱");
    expect("获得装备描述");
    wait(3);
    tap(320, 100);
    settle();
    EXPECT_EQ(gameData.equipList.size(), pieces + 1);
    // The chest's record is gone, which leaves the coin bag, the ticket and the key.
    EXPECT_TRUE(reads("所持数:3/99"));

    use("超级抽奖宝玉");
    expectView(VIEW_INGOT_DRAW);
    openBag("道具");
    use("次元钥匙");
    expectView(VIEW_GATE_LIST);
    // The refused coin bag, the one that worked and the chest. The ticket and the key just lead to
    // their screens and send nothing.
    EXPECT_EQ(sent("10021"), 3);
}

TEST_F(BagListJourney, UsingUpTheOnlyItemOfTheLastPageLeavesNoEmptyPage) {
    loginAs();
    // Taken out before assign throws away the old contents of the list.
    const auto last = GameData::FindProperty(ITEM_COIN_A);
    gameData.propertyList.assign(40, GameData::FindProperty(ITEM_PHY_A));
    // 41 entries make pages of 20, 20 and 1. Using up the last entry leaves 40, so the page shown
    // must fall back from 3 to 2.
    gameData.propertyList.push_back(last);
    editAccount([&](sandbox::Account& account) { sandbox::findById(account.items, last->id)->count = 1; });

    openBag("道具");
    turnPage();
    turnPage();
    tapRow(0);
    press(Target("确定").exactly());
    settle();
    EXPECT_TRUE(reads("2/2"));
    EXPECT_TRUE(shows("体力恢复药水"));
}

TEST_F(BagListJourney, AnEquipmentRowOpensItsDetailOverTheList) {
    loginAs();
    openBag("装备");
    snap("bag-equipment-list");
    tapRow(0);
    EXPECT_TRUE(_MainFrameView.childByTag(VIEW_EQUIP_DETAIL));
    // Unlike the hero detail, this panel lies on top and the list stays in place beneath it.
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BAG_LIST));
}

TEST_F(BagListJourney, TheFragmentModeSleepsUnderItsDetailAndWakesAgain) {
    loginAs();
    openBag("英雄");
    expectView<heroView>(VIEW_BAG_LIST)->setView(BAG_LIST_FRAGMENTS);
    settle();
    // The rows of the fragment list have their own height, so tapRow would not fit here.
    tap(100, 550);
    ASSERT_TRUE(detailIsOpen());
    goBack();
    EXPECT_TRUE(shows("万能碎片优先"));
    goBack();
    expectView(VIEW_BAG);
}

}  // namespace
}  // namespace vaskor
