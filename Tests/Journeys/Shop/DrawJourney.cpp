/*
 * Draws cards in the shop and compares what the client then holds in gameData with the account on
 * the server. A journey logs in, opens a draw page through openShop and presses a button; the
 * answer to 10017 or 10023 leads to a reveal and its cards go into heroList and chipList. Two
 * journeys replace the screen on the way, since the cards must be stored even when nobody sees
 * them.
 */
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "ShopTest.h"

namespace vaskor {
namespace {

class DrawJourney : public ShopTest {
protected:
    bool detailIsOpen() const { return view(VIEW_DRAW_RESULT)->childByTag(VIEW_HERO_DETAIL) != nullptr; }

    // Heroes are compared by number, fragments by count. A stack that the client has no chip for
    // is taken as 0, so it passes when the server holds none of it either.
    void expectBagAsOnServer() {
        const sandbox::Account held = account();
        EXPECT_EQ(gameData.heroList.size(), held.heroes.size());
        for (const sandbox::Stack& stack : held.fragments) {
            const auto chip = findById(gameData.chipList, stack.id);
            EXPECT_EQ(chip ? chip->count : 0, stack.count);
        }
    }
};

TEST_F(DrawJourney, OneCardIsLookedAtAndTenMoreAreDrawn) {
    loginAs();
    openShop("元宝抽奖");
    snap("shop-ingots");
    press(Target("抽一次").exactly());
    EXPECT_EQ(lastRequest("10017")["good_id"], GOOD_INGOT_DRAW_ONE);
    EXPECT_FALSE(shows("商店按钮"));
    wait(2);
    snap("shop-disc");
    wait(3);
    tap(kScreenCentre);
    EXPECT_FALSE(detailIsOpen());

    // The buttons that appear under an open detail are off as well.
    wait(1.2);
    tap(kScreenCentre);
    ASSERT_TRUE(detailIsOpen());
    wait(1);
    tap(115, 40);
    EXPECT_EQ(sent("10017"), 1);
    press("返回按钮");
    snap("shop-one");

    press("再抽十次");
    EXPECT_EQ(lastRequest("10017")["good_id"], GOOD_INGOT_DRAW_TEN);
    EXPECT_FALSE(GameData::FindProperty(ITEM_DRAW_TICKET));
    // Both draws together cost 700 ingots and leave no ticket; the 4300 that remain must also be
    // what the store shows.
    EXPECT_EQ(gameData.playerData.ingot, 5'000 - 700);
    expect("关 闭");
    snap("shop-ten");
    press("关 闭");
    expectOnly(VIEW_STORE);
    EXPECT_TRUE(shows("商店按钮") && reads("4300"));
    expectBagAsOnServer();
}

// The screen may be replaced from outside while the draw is asked for.
TEST_F(DrawJourney, ADrawAnsweredAfterItsScreenHasGoneIsStoredUnseen) {
    loginAs();
    openShop("元宝抽奖");
    answerAfterTheScreenIsReplaced("10017", [&] { press(Target("抽一次").exactly()); });
    EXPECT_TRUE(shows("商店按钮"));
    expectBagAsOnServer();
    EXPECT_EQ(gameData.playerData.ingot, account().ingot);
}

// The reveal may be replaced from outside while its disc still spins.
TEST_F(DrawJourney, ARevealReplacedBeforeItsCardsShowStillStoresThem) {
    loginAs();
    openShop("元宝抽奖");
    press(Target("抽一次").exactly());
    expectView(VIEW_DRAW_RESULT);
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    wait(6);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_MAIN));
    expectBagAsOnServer();
}

TEST_F(DrawJourney, FriendshipPointsAreDrawnUntilTheyRunOut) {
    // The first ten cards cost 1000 of the 1099 points. The 99 left pay for neither another ten
    // nor a single card, so both further presses end in a box, without an offer to recharge.
    editAccount([](sandbox::Account& account) { account.friendPoints = 1'099; });
    loginAs();
    openShop("基友点抽奖");
    snap("shop-friendship");
    EXPECT_TRUE(reads("1099") && reads("10"));
    press(Target("十连抽").exactly());
    press("再抽十次");
    EXPECT_EQ(lastRequest("10023")["good_id"], GOOD_FRIEND_DRAW_TEN);
    answerBox("确定");
    press("再抽一次");
    EXPECT_EQ(lastRequest("10023")["good_id"], GOOD_FRIEND_DRAW_ONE);
    EXPECT_FALSE(reads("充值"));
    answerBox("确定");
    press("关 闭");
    expectBagAsOnServer();

    gameData.sysData.friend_one_card = 0;
    press("商店基友点抽奖按钮");
    EXPECT_TRUE(reads("99"));
}

TEST_F(DrawJourney, ElevenCardsAreAllStoredAndAFragmentIsNotTakenForTheHeroOfItsId) {
    loginAs();
    const auto stack = gameData.chipList.at(0);
    const auto heroes = gameData.heroList.size();
    // Gives the fragment the id of a held hero, so that a lookup in the wrong list would hit.
    stack->id = gameData.heroList.at(0)->id;
    stack->chip_name = "只是碎片";
    std::string cards;
    // Each card carries the stack's new total, not an increase: counts 1 to 10 must leave 10, not
    // 55.
    for (int count = 1; count <= 10; ++count) {
        cards += fmt::format(
            R"({{"subtype": "chip", "id": 1, "chip_id": {}, "count": {}, "type": "{}", "five_e": "金"}},)",
            stack->chip_id, count, stack->type);
    }
    server().replaceAnswer(
        "10017",
        R"({"state": true, "reward": [)" + cards +
            R"({"id": 7, "filesign": "zhaoyun", "uncommon": "3", "type": "近战型", "five_e": "金"}]})");
    openShop("元宝抽奖");
    press(Target("十连抽").exactly());
    EXPECT_EQ(gameData.heroList.size(), heroes);
    expect("关 闭");
    EXPECT_EQ(gameData.heroList.size(), heroes + 1);
    EXPECT_EQ(stack->count, 10);
    EXPECT_EQ(count("卡片碎片"), 10);
    // The cards in the answer carry no name, so the detail must take it from the stack renamed
    // above.
    tap(320, 780);
    expect("只是碎片", 1);
}

}  // namespace
}  // namespace vaskor
