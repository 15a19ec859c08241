/*
 * Brings up the dialogs for missing stamina, coins, war will and ingots, mostly by calling
 * MainFrameScene directly, and follows what using, buying or cancelling does to the player's
 * figures and to the requests sent.
 */
#include "Answer.h"
#include "ExploreGauges.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

using RefillJourney = Journey;
using sandbox::Account;

const Target kUse = Target("使用").exactly();
const Target kBuy = Target("购买").exactly();

TEST_F(RefillJourney, RestorersAreUsedLargestFirstAndThenBought) {
    editAccount([](Account& account) {
        account.items = {{.id = 71, .kind = ITEM_PHY_A, .count = 2},
                         {.id = 72, .kind = ITEM_PHY_B, .count = 1}};
    });
    loginAs();
    const PlayerData before = gameData.playerData;

    MainFrameScene::nonephy();
    expect("使用【体力恢复药水(大)】?");
    snap("refill-stamina");
    press(kUse);
    expect("提示-使用成功");
    // The single large potion goes first and gives 60, though the small ones come first in the
    // list.
    EXPECT_EQ(gameData.playerData.phy_strength, before.phy_strength + 60);

    for (const char* left : {"X2", "X1"}) {
        MainFrameScene::nonephy();
        expect(left);
        // "购买" buys the large one, whichever is shown.
        expect("购买消耗元宝:50");
        press(kUse);
    }

    MainFrameScene::nonephy();
    expect("请购买体力回复水");
    press(kUse);
    // Three requests for three potions: the press on an empty stock has sent nothing.
    EXPECT_EQ(sent("10021"), 3u);
    press(kBuy);
    EXPECT_FALSE(shows("您没有体力了"));
    // The 160 takes in the three potions used and the refill bought, which together cost 50
    // ingots.
    EXPECT_EQ(gameData.playerData.phy_strength, before.phy_strength + 160);
    EXPECT_EQ(gameData.playerData.ingot, before.ingot - 50);
}

TEST_F(RefillJourney, AnExhaustedExplorerUsesOneRefillAndBuysAnother) {
    editAccount([](Account& account) {
        account.exploration = {.stage = 2201};
        account.stamina.value = 0;
        account.items = {{.id = 71, .kind = ITEM_PHY_A, .count = 1}};
    });
    loginAs();
    press("探险按钮1");
    press("探险按钮文字");
    expect("您没有体力了");
    press(kUse);
    expect("提示-使用成功");
    wait(2);
    const int refilled = account().stamina.value;
    EXPECT_GT(refilled, 0);
    EXPECT_TRUE(shows(Target(std::to_string(refilled)).exactly()));
    EXPECT_GT(exploreGauges.phypro.lock()->percent(), 0);
    // A refill does not repeat the exploring step that failed. The player has to press again.
    EXPECT_EQ(sent("10019"), 0u);

    // Empties the client's figure alone. The server still has the refilled stamina and adds the
    // purchase to it, so the result must exceed that value.
    gameData.playerData.phy_strength = 0;
    press("探险按钮文字");
    expect("请购买体力回复水");
    press(kBuy);
    EXPECT_GT(gameData.playerData.phy_strength, refilled);
    press("探险按钮文字");
    EXPECT_EQ(sent("10019"), 1u);
}

TEST_F(RefillJourney, CoinsCostWhatTheDialogSays) {
    editAccount([](Account& account) { account.items.clear(); });
    loginAs();
    const int ingots = gameData.playerData.ingot;

    MainFrameScene::nonecoin();
    expect("购买消耗元宝:80");
    snap("refill-coins");
    press(kBuy);
    EXPECT_EQ(gameData.playerData.ingot, ingots - 80);

    // Without shop goods there is no price to name, and the dialog must still open and close.
    gameData.shopList.clear();
    MainFrameScene::nonecoin();
    expect("您没有铜钱了");
    EXPECT_FALSE(shows("消耗元宝"));
    press("取消");
    EXPECT_FALSE(shows("您没有铜钱了"));
}

TEST_F(RefillJourney, TooFewIngotsLeadToTheRechargeScreenExceptInBattle) {
    editAccount([](Account& account) { account.ingot = 0; });
    loginAs();

    const auto battle = viewLayer.add(make<Layer>());
    // With a battle noted here, the dialogs hang on its layer and offer no way to the recharge
    // screen. The note has to be reset before the second half, which expects that way.
    preViewForBattle.set(battle);
    MainFrameScene::nonecoin();
    EXPECT_TRUE(battle->childByTag(DIALOG_REFILL));
    press(kBuy);
    expect("元宝不足");
    EXPECT_FALSE(shows(Target("充值").exactly()));
    EXPECT_TRUE(battle->childByTag(MessageBoxLayerTag));
    press("确定");
    EXPECT_TRUE(battle->children().empty());
    preViewForBattle.reset();

    MainFrameScene::nonefightval();
    press(kBuy);
    EXPECT_EQ(JsonView(lastRequest("10045"))["good_id"].integer(), GOOD_WAR_REFILL);
    press(Target("充值").exactly());
    expectView(VIEW_RECHARGE);
}

// No screen buys this way now: a purchase answer is merged into the items, and the first item bought is used.
TEST_F(RefillJourney, APurchaseAnswerIsMergedAndItsFirstItemUsed) {
    editAccount([](Account& account) { account.items = {{.id = 71, .kind = ITEM_PHY_A, .count = 1}}; });
    loginAs();
    Json::Value answer;
    answer["state"] = true;
    // A reference into the answer, so changing it later changes what the next call receives.
    Json::Value& bought = answer["property_data"];
    bought[0]["id"] = 71;
    bought[0]["num"] = 3;
    bought[1] = Json::Value(Json::objectValue);
    for (const char* key : {"id", "property_id", "num"}) bought[1][key] = key == std::string("num") ? 1 : 72;
    bought[1]["name"] = "新药";
    MainFrameScene::BuyPhyItemFin(Answer(answer));
    // The number in the answer replaces the old one: 1 becomes 3, not 4.
    EXPECT_EQ(GameData::FindProperty(ITEM_PHY_A)->num, 3);
    ASSERT_TRUE(findById(gameData.propertyList, 72));
    EXPECT_EQ(findById(gameData.propertyList, 72)->name, "新药");
    // The use is asked for one step after the purchase, so the request cannot be read before this.
    step();
    EXPECT_EQ(JsonView(lastRequest("10021"))["property_id"].integer(), 71);

    // Nothing bought, nothing to use.
    bought = Json::Value(Json::arrayValue);
    MainFrameScene::BuyPhyItemFin(Answer(answer));
    step();
    EXPECT_EQ(sent("10021"), 1u);

    MainFrameScene::goStoreForNoCoin();
    expectView(VIEW_ITEM_SHOP);
}

}  // namespace
}  // namespace vaskor
