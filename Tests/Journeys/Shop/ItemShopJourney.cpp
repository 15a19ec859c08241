/*
 * Buys goods in the item shop and uses them at once, and checks what the shop shows and asks. A
 * purchase goes through a question with the price, request 10029 and a second question that offers
 * immediate use; a ticket then leads to the ingot draw, while a chest is opened. Lists in gameData
 * are changed after loginAs and before the page that shows them is opened.
 */
#include <functional>
#include <optional>

#include "HubLayers.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "ShopTest.h"

namespace vaskor {
namespace {

using ItemShopJourney = ShopTest;

// Notes, as the screen that it stands on leaves, whether the ingot draw has come into the content layer yet.
class LeavingWitness : public Node {
public:
    void onExit() override {
        // The first exit alone is recorded, before the base class runs. The value stays empty if
        // the node has not left, so the check against false below also proves that the list did
        // leave.
        if (!drawWasIn) drawWasIn = viewLayer.childByTag(VIEW_INGOT_DRAW) != nullptr;
        Node::onExit();
    }
    std::optional<bool> drawWasIn;
};

TEST_F(ItemShopJourney, APayingPlayerIsNeverShownTheFirstRechargeBanner) {
    loginAs();
    std::erase_if(gameData.adList, [](const auto& advert) { return advert->type != "首充"; });
    press("商店按钮");
    EXPECT_FALSE(shows("ad_"));

    gameData.playerData.rmb = 0;
    press("商店元宝抽奖按钮");
    press("返回按钮");
    snap("shop-hub");
    press("ad_first_recharge");
    expectOnly(VIEW_RECHARGE);
}

TEST_F(ItemShopJourney, ABoughtTicketPaysForOneDraw) {
    editAccount([](sandbox::Account& account) { account.items.clear(); });
    loginAs();
    openShop("商城");
    snap("shop-items");
    press("超级抽奖宝玉");
    expect("消耗100元宝购买超级抽奖宝玉?");
    answerBox("确定");
    expect("是否马上使用【超级抽奖宝玉】?");
    answerBox("确定");
    expectOnly(VIEW_INGOT_DRAW);
    // Using a ticket sends no request of its own; the draw spends it. That is why the ingots end
    // at 5000 - 100 = 4900, with the ticket's price alone taken off.
    EXPECT_EQ(sent("10021"), 0);
    EXPECT_TRUE(reads("0") && reads("800"));

    press(Target("抽一次").exactly());
    expectOnly(VIEW_DRAW_RESULT);
    EXPECT_FALSE(GameData::FindProperty(ITEM_DRAW_TICKET));
    EXPECT_EQ(gameData.playerData.ingot, 4'900);
}

// The bag's item list and the item shop spend a ticket the same way.
TEST_F(ItemShopJourney, ATicketLeavesItsListBeforeTheDrawComesAndNothingOnceTheListIsReplaced) {
    loginAs();
    const struct {
        int list;
        std::function<void()> askToUse;
    } ways[] = {
        {VIEW_BAG_LIST,
         [&] {
             press("背包按钮");
             press("背包-道具按钮");
             wait(1.5);
             press("超级抽奖宝玉");
             expect("确定使用超级抽奖宝玉?");
         }},
        {VIEW_ITEM_SHOP,
         [&] {
             openShop("商城");
             press("超级抽奖宝玉");
             answerBox("确定");
             expect("是否马上使用【超级抽奖宝玉】?");
         }},
    };
    for (const auto& [list, askToUse] : ways) {
        SCOPED_TRACE(list);
        for (const bool replaced : {false, true}) {
            askToUse();
            const auto witness = view(list)->add(make<LeavingWitness>());
            if (replaced) {
                // The screen goes while the question is still open, so its answer must lead
                // nowhere.
                MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
                expectView(VIEW_MAIN);
            }
            answerBox("确定");
            wait(1);
            if (replaced) {
                expectOnly(VIEW_MAIN);
            } else {
                expectOnly(VIEW_INGOT_DRAW);
                EXPECT_EQ(witness->drawWasIn, false);
            }
            press("探险-按钮");
            expectView(VIEW_MAIN);
        }
    }
    EXPECT_EQ(sent("10021"), 0);
}

TEST_F(ItemShopJourney, ARowShowsThePriceThatItsQuestionAsksAndARefusalItsRemedy) {
    loginAs();
    gameData.shopList.resize(3);
    // The ingot price wins over coins: the first row shows 100, not 777. With ingots at 0 the
    // second falls back to 55 friend points, and at -1 the third is not listed.
    gameData.shopList[0]->coin = 777;
    gameData.shopList[1]->ingot = 0;
    gameData.shopList[1]->friend_point = 55;
    gameData.shopList[2]->ingot = -1;
    openShop("商城");
    EXPECT_TRUE(reads("100") && reads("55") && shows("购买-友情点"));
    EXPECT_FALSE(reads("777") || shows("购买-铜钱") || shows("药水(大)"));

    for (const auto& [code, remedy] :
         {std::pair{1006, "提示-基友点不足"}, {1003, "元宝不足"}, {1, "已售罄"}}) {
        server().refuseRequest("10029", "已售罄", code);
        press("药水(小)");
        expect("消耗55友情点购买");
        answerBox("确定");
        expect(remedy);
        // Code 1006 is told without a box that needs closing, unlike the other two.
        if (code != 1006) answerBox("取消");
    }
}

TEST_F(ItemShopJourney, AChestWhoseRecordIdIsTheTicketsKindIsOpened) {
    // The chest's record has the ticket's kind as its id and 10 as its own kind. One held plus one
    // bought, less the one opened, leaves 1.
    editAccount([](sandbox::Account& account) { account.items = {{ITEM_DRAW_TICKET, 10, 1}}; });
    loginAs();
    std::erase_if(gameData.shopList, [](const auto& good) { return good->good_name != "装备宝箱"; });
    const auto pieces = gameData.equipList.size();
    openShop("商城");
    press("装备宝箱");
    answerBox("确定");
    expect("是否马上使用【装备宝箱】?");
    answerBox("确定");
    expect("获得装备");
    EXPECT_EQ(gameData.equipList.size(), pieces + 1);
    EXPECT_EQ(gameData.propertyList.at(0)->num, 1);
}

}  // namespace
}  // namespace vaskor
