/*
 * Follows pieces of equipment from the choice for a hero's slot through strengthening, suits and
 * taking off to the sale. Heroes and pieces are put into the server's account before loginAs,
 * which hands them to the client. The equipment panel is reached through a hero's slot, from a row
 * of the bag or from the sale, and what it offers or leaves behind depends on that route. Checks
 * compare the screen, gameData and the account, and count requests where the client must refuse by
 * itself.
 */
#include "CatalogueTables.h"
#include "EquipDetailView.h"
#include "GrowthTest.h"
#include "Server/Figures.h"

namespace vaskor {
namespace {

constexpr int kSword = 201;     // 青铜剑, of no suit
constexpr int kCloudBow = 209;  // the first piece of 流云套装, which adds 200 hp

class EquipmentJourney : public GrowthTest {
protected:
    void tapSlot(int slot) {
        // The slots lie 140 apart, so slot 3 is tapped at 109 + 420 = 529.
        tap(109 + 140 * static_cast<float>(slot), 432);
        settle();
    }
    void openFromBag() {
        openBag("装备");
        tapRow(0);
        settle();
    }
    // The bonus is the sum of the worn pieces and the suit, and the whole text must match.
    bool showsHpBonus(int heroId, int bonus) {
        return reads(fmt::format("{} + {}", hero(heroId)->hp, bonus));
    }
};

TEST_F(EquipmentJourney, ASuitIsCompletedStrengthenedTakenOffAndSold) {
    const int id = giveHero(111, 20);
    const int bow = givePiece(kCloudBow);
    // The suit's ids follow one another by slot: 210, 211 and 212 come after the bow's 209.
    for (int slot = 1; slot < 4; ++slot) givePiece(kCloudBow + slot);
    // Another hero wears the bow at first, so choosing it must also take it off him, on the client
    // and on the server.
    editAccount([&](sandbox::Account& account) { account.heroes.front().worn[0] = bow; });
    loginAs();
    for (const auto& suit : MSuit::shareMSuit().getArray()) suit->add_crit = 3;
    const int formerWearer = account().heroes.front().id;
    openDetail(id);
    for (int slot = 0; slot < 4; ++slot) {
        tapSlot(slot);
        if (slot == 0) snap("equipment-choice");
        pressAndSettle("流云");
    }
    EXPECT_EQ(hero(formerWearer)->weapon_name, "");
    EXPECT_EQ(account().heroes.front().worn[0], 0);
    // The player owns just these four pieces and the hero wears them all, so the whole list can be
    // summed. The full suit adds its 200.
    int itemsHp = 0;
    for (const auto& piece : gameData.equipList) itemsHp += piece->hp;
    EXPECT_TRUE(showsHpBonus(id, itemsHp + 200));

    tapSlot(0);
    EXPECT_TRUE(reads("540"));
    EXPECT_TRUE(reads("100%"));
    snap("equipment-detail");
    const int coins = account().coin;
    press(Target("强化").exactly());
    expect("流云弓+");
    // The price that the panel showed is exactly what the server took.
    EXPECT_EQ(account().coin, coins - 540);
    pressAndSettle("套装切换按钮");
    EXPECT_TRUE(reads("装备附加生命200点 附加攻击40点附加命中2点附加暴击3点"));
    snap("equipment-suit");

    pressAndSettle("卸下按钮");
    EXPECT_FALSE(isOpen(VIEW_EQUIP_DETAIL));
    // Just the suit's 200 goes. The bow has no hp of its own, so the three pieces left still add
    // up to itemsHp.
    EXPECT_TRUE(showsHpBonus(id, itemsHp));

    goBack();
    openBag("出售装备");
    tapRow(0);
    pressAndSettle("出售按钮");
    press(Target("确定").exactly());
    expect("提示-出售成功");
    EXPECT_EQ(findById(gameData.equipList, bow), nullptr);
}

TEST_F(EquipmentJourney, TheChoiceKeepsTheGradeRuleAndOffersExplorationWhenEmpty) {
    const int id = giveHero(111, 10);
    givePiece(kCloudBow);
    loginAs();
    openDetail(id);
    tapSlot(0);
    press("流云弓");
    expect("3阶装备需要英雄11级或以上才可以装备!");
    pressAndSettle(Target("确定").exactly());
    press("卸下按钮");
    expect("提示-还没有装备武器");
    // Both refusals come from the client, so neither request may have been sent.
    EXPECT_EQ(sent("10028") + sent("10040"), 0u);
    goBack();

    // The bow does not fit this slot and the player has nothing else, so the choice is empty.
    tapSlot(1);
    EXPECT_TRUE(reads("没有装备可选"));
    snap("equipment-none");
    press("探险获取装备");
    expectView(VIEW_EXPLORE_AREAS);
    EXPECT_FALSE(isOpen(VIEW_EQUIP_SELECT));
    // The hero's page had switched the system button off.
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
}

// The server works the team's fight value out anew, and the team screen shows the latest that it has sent.
TEST_F(EquipmentJourney, TheTeamsFightValueFollowsWhatItsHeroesWear) {
    givePiece(kSword);
    loginAs();
    const int bare = gameData.playerData.fight_val;
    openDetail(account().heroes.front().id);
    tapSlot(0);
    pressAndSettle("青铜剑");
    const int armed = sandbox::fightValueOf(account());
    EXPECT_GT(armed, bare);
    EXPECT_EQ(gameData.playerData.fight_val, armed);
    // The hero's page hides the hub's bars, so it must close before the team button can be
    // pressed.
    goBack();
    press("队伍按钮");
    expect(Target(std::to_string(armed)).exactly());
    snap("team-fight-value");

    openDetail(account().heroes.front().id);
    tapSlot(0);
    pressAndSettle("卸下按钮");
    EXPECT_EQ(gameData.playerData.fight_val, bare);
    goBack();
    press("队伍按钮");
    expect(Target(std::to_string(bare)).exactly());
}

TEST_F(EquipmentJourney, TheSureAndTheQuickWayOfStrengthening) {
    givePiece(kSword);
    editAccount([](sandbox::Account& account) {
        account.equipment.front().strengthening = 10;
        account.ingot = 10;
    });
    loginAs();
    openFromBag();
    EXPECT_TRUE(reads("80%"));
    // Opened from the bag, the panel belongs to no hero's slot, so there is nothing to take off.
    EXPECT_FALSE(shows("卸下按钮"));
    // The open tab's mark lies on the tabs' frame, as the tab beside it does.
    const auto within = [](const char* inner, const char* outer) {
        const Rect mark = driver::Screen().find(inner)->bounds;
        const Rect frame = driver::Screen().find(outer)->bounds;
        return mark.left() >= frame.left() && mark.right() <= frame.right();
    };
    EXPECT_TRUE(within("装备说明切换按钮1", "切换底框"));
    EXPECT_TRUE(within("套装切换按钮2", "切换底框"));
    pressAndSettle("百分百成功率");
    pressAndSettle(Target("强化").exactly());
    EXPECT_TRUE(reads("100%"));
    // One sure attempt costs all 10 ingots. The switch stays on, so the next attempt fails for
    // want of ingots, not by chance.
    EXPECT_EQ(account().ingot, 0);
    pressAndSettle(Target("强化").exactly());
    expect("元宝不足");
    pressAndSettle(Target("取消").exactly());

    // A second press turns the sure way off again, and the panel goes back to showing the real
    // rate.
    pressAndSettle("百分百成功率");
    pressAndSettle("一键强化");
    EXPECT_TRUE(reads("50%"));
    pressAndSettle("一键强化");
    // After two quick runs the client's coins must still agree with the server's.
    EXPECT_EQ(account().coin, gameData.playerData.coin);
    goBack();
    EXPECT_TRUE(reads("青铜剑+40"));
}

// Neither a strengthen level below 0 nor a success that does not describe the piece spoils the panel.
TEST_F(EquipmentJourney, AStrangeAnswerNeitherBreaksTheRateNorBlanksThePiece) {
    const int sword = givePiece(kSword);
    editAccount([](sandbox::Account& account) { account.equipment.front().strengthening = -40; });
    loginAs();
    openFromBag();
    // The rate stops at 100%, however far the level lies below 0.
    EXPECT_TRUE(reads("100%"));

    // The answer claims success but carries no record of the piece. The client must keep the one
    // it has, name included.
    server().replaceAnswer("10063", R"({"state":true,"strengthen_level":1})");
    press(Target("强化").exactly());
    expect("强化成功");
    ASSERT_NE(findById(gameData.equipList, sword), nullptr);
    EXPECT_EQ(findById(gameData.equipList, sword)->equip_name, "青铜剑");
    EXPECT_TRUE(reads("青铜剑"));
}

TEST_F(EquipmentJourney, BelowVip3TheQuickWayLeadsToTheRecharge) {
    givePiece(kSword);
    // Too little paid for VIP3, so the quick way must lead to the recharge without sending its
    // request.
    editAccount([](sandbox::Account& account) { account.payments.totalRmb = 50; });
    loginAs();
    openFromBag();
    pressAndSettle("一键强化");
    expect("VIP3可免费使用一键强化");
    press(Target("充值").exactly());
    expectView(VIEW_RECHARGE);
    EXPECT_FALSE(isOpen(VIEW_EQUIP_DETAIL));
    EXPECT_EQ(sent("10064"), 0u);
    goBack();
    EXPECT_TRUE(reads("青铜剑"));
}

TEST_F(EquipmentJourney, GettingTheSuitLeavesOnlyOnceItsActivityIsFound) {
    givePiece(kSword);
    loginAs();
    openFromBag();
    pressAndSettle("套装切换按钮");
    snap("equipment-no-suit");
    // A replaced answer serves one request. The refusal shows a message, the empty list shows
    // nothing, and the third press gets the server's real answer.
    server().replaceAnswer("10051", R"({"state":false,"msg":"活动关闭"})");
    pressAndSettle("获取套装");
    pressAndSettle(Target("确定").exactly());
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BAG_LIST));
    // Without a suit activity nothing happens, and nothing is said.
    server().replaceAnswer("10051", R"({"state":true,"activity_data":[]})");
    pressAndSettle("获取套装");
    snap("equipment-no-suit-activity");
    EXPECT_FALSE(shows(Target("确定").exactly()));
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BAG_LIST));
    EXPECT_TRUE(isOpen(VIEW_EQUIP_DETAIL));

    press("获取套装");
    expectView(VIEW_ACTIVITY_STAGES);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_ACTIVITY_STAGES));
    EXPECT_TRUE(shows("套装试炼"));
    EXPECT_FALSE(isOpen(VIEW_EQUIP_DETAIL));
    // Works only if the hub's bag button can still be pressed after the panel has gone.
    openBag("道具");
}

// The hero's page has hidden the hub's bars, so it must not go before the activity that replaces it is found.
TEST_F(EquipmentJourney, AHerosPageStaysUnderALookForASuitThatFindsNone) {
    const int id = giveHero(111, 20);
    const int sword = givePiece(kSword);
    // The hero just given is the last in the account.
    editAccount([&](sandbox::Account& account) { account.heroes.back().worn[0] = sword; });
    loginAs();
    openDetail(id);
    tapSlot(0);
    pressAndSettle("套装切换按钮");
    server().replaceAnswer("10051", R"({"state":true,"activity_data":[]})");
    pressAndSettle("获取套装");
    // Closes the equipment panel. The hero's page must still be under it, because closing that
    // page in turn brings back the bars that the team button needs.
    goBack();
    ASSERT_TRUE(detailIsOpen());
    EXPECT_FALSE(isOpen(VIEW_EQUIP_DETAIL));
    goBack();
    expectView(VIEW_BAG_LIST);
    press("队伍按钮");
    expectView(VIEW_TEAM);
}

TEST_F(EquipmentJourney, ThePanelOverTheSaleCanSellItsPiece) {
    givePiece(kSword);
    loginAs();
    openBag("出售装备");
    // In the sale a tap on the icon opens the panel, while a tap on the row picks the piece for
    // selling.
    tapIcon(0);
    _MainFrameView.childByTag<EquipDetailView>(VIEW_EQUIP_DETAIL)->ConfirmSellEquip();
    pressAndSettle(Target("确定").exactly());
    EXPECT_TRUE(account().equipment.empty());
    EXPECT_FALSE(shows("青铜剑"));
    // The sale screen stays open, and its list must have dropped the piece that was sold from the
    // panel above it.
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_EQUIP_SELL));
}

}  // namespace
}  // namespace vaskor
