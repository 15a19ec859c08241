// The hero screens stand above the content layer, where the out-of-coins dialog's road to the recharge ends.
#include "GrowthTest.h"

namespace vaskor {
namespace {

constexpr int kZhaoYun = 101;
constexpr int kSmallSoul = 127;
constexpr int kSword = 201;

class ShortOfCoinsJourney : public GrowthTest {
protected:
    ShortOfCoinsJourney() {
        // Runs after the base fixture has cleared the account. The ingots must be gone too, since
        // with them the purchase of coins would succeed and never lead on to the recharge.
        editAccount([](sandbox::Account& account) { account.coin = account.ingot = 0; });
    }

    void expectTheWayToAUsableRechargeScreen() {
        expect("您没有铜钱了");
        press(Target("购买").exactly());
        press(Target("充值").exactly());
        expectView(VIEW_RECHARGE);
        // Each of these screens would cover the recharge if it stayed open. The press on the
        // bottom bar then shows that the bar reacts as well.
        for (const int screen : {VIEW_HERO_UPGRADE, VIEW_HERO_DETAIL, VIEW_EQUIP_DETAIL}) {
            EXPECT_FALSE(isOpen(screen)) << screen;
        }
        press("队伍按钮");
        EXPECT_THAT(views(), testing::ElementsAre(VIEW_TEAM));
    }
};

TEST_F(ShortOfCoinsJourney, FromTheFeeding) {
    const int id = giveHero(kZhaoYun);
    giveHero(kSmallSoul);
    loginAs();
    openDetail(id);
    pressAndSettle("英雄详细-升级按钮");
    pressAndSettle("筛选按钮");
    press("升级UI-确定按钮");
    expectTheWayToAUsableRechargeScreen();
}

TEST_F(ShortOfCoinsJourney, FromTheStrengtheningOfAWornWeapon) {
    const int sword = givePiece(kSword);
    // The fixture has stripped the team, so the new sword is the only piece worn and fills the
    // slot tapped below.
    editAccount([&](sandbox::Account& account) { account.heroes.front().worn[0] = sword; });
    loginAs();
    openDetail(account().heroes.front().id);
    tap(109, 432);
    settle();
    press(Target("强化").exactly());
    expectTheWayToAUsableRechargeScreen();
}

}  // namespace
}  // namespace vaskor
