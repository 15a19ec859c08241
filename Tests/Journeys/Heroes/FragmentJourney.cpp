/*
 * Composes heroes from fragments with the switch for universal fragments off and on, and checks
 * the seals on the list, the power_num of request 10030 and the stock left on the server. Each
 * test opens the list through openWithUniversal, which fixes the stacks before the login, so that
 * the number of universal fragments is all that varies.
 */
#include "BagTest.h"
#include "Server/Server.h"
#include "Tags.h"

namespace vaskor {
namespace {

class FragmentJourney : public BagTest {
protected:
    // Each of these heroes takes ten fragments, of which three may be universal ones.
    static constexpr int kComplete = 21, kShortOfThree = 22, kShortOfFour = 23;

    void openWithUniversal(int universal) {
        editAccount([=](sandbox::Account& account) {
            // With ten needed and three replaceable, the stack of 10 is complete, the 7 needs all
            // three universal ones, and the 6 stays short even with them.
            account.fragments = {{kComplete, 111, 10}, {kShortOfThree, 112, 7}, {kShortOfFour, 113, 6}};
            account.universalFragments = universal;
        });
        loginAs();
        openBag("碎片");
    }
    void toggleUniversalFirst() {
        press("勾底框");
        settle();
    }
    int lastPowerNum() { return lastRequest("10030")["power_num"].asInt(); }
    bool switchEnabled() {
        const auto header = view(VIEW_FRAGMENTS)->childByTag(TAG_CHIP_HEADER);
        // The switch is the first item of the menu in the header.
        for (const auto& child : header->children()) {
            if (const auto menu = std::dynamic_pointer_cast<Menu>(child))
                return std::dynamic_pointer_cast<MenuItem>(menu->children().at(0))->enabled();
        }
        ADD_FAILURE() << "no switch";
        return false;
    }
};

TEST_F(FragmentJourney, UniversalFragmentsStandInOnlyWhileTheSwitchIsOn) {
    openWithUniversal(5);
    snap("fragments");
    const std::size_t heroes = gameData.heroList.size();
    EXPECT_EQ(count("可合成印章"), 1);
    press("铁无双碎片");
    EXPECT_EQ(sent("10030"), 0);

    server().refuseRequest("10030", "背包已满");
    press("燕青萝碎片");
    expect("背包已满");
    press("确定");
    press("燕青萝碎片");
    expect("提示-合成成功");
    EXPECT_EQ(lastPowerNum(), 0);
    EXPECT_TRUE(reads("所持数:2"));

    toggleUniversalFirst();
    // The complete stack is spent by now, so this seal belongs to the stack of 7, which the switch
    // has just made complete.
    EXPECT_EQ(count("可合成印章"), 1);
    press("铁无双碎片");
    EXPECT_EQ(lastPowerNum(), 3);
    // Three of the five were spent.
    EXPECT_TRUE(reads("万能碎片: 2"));
    EXPECT_EQ(gameData.heroList.size(), heroes + 2);
    EXPECT_EQ(account().heroes.size(), heroes + 2);
}

TEST_F(FragmentJourney, TooFewUniversalFragmentsCompleteNothingAndAreNotSpent) {
    openWithUniversal(2);
    toggleUniversalFirst();
    // 7 + 2 is only 9, so the seal is that of the complete stack.
    EXPECT_EQ(count("可合成印章"), 1);
    press("燕青萝碎片");
    expect("提示-合成成功");
    // With the switch on even a complete stack sends 1 instead of 0, yet no universal fragment may
    // be spent on it.
    EXPECT_EQ(lastPowerNum(), 1);
    EXPECT_EQ(account().universalFragments, 2);
}

TEST_F(FragmentJourney, AnIconShowsTheHeroAndOneWithoutAStackLeavesTheListAwake) {
    openWithUniversal(0);
    press("yanqingluo_icon");
    ASSERT_TRUE(detailIsOpen());
    EXPECT_FALSE(switchEnabled());
    snap("fragment-detail");
    EXPECT_TRUE(shows("卡片碎片"));
    EXPECT_TRUE(reads("?/?"));
    EXPECT_TRUE(reads("?\?/??"));
    EXPECT_FALSE(shows("升级按钮"));
    EXPECT_EQ(sent("10030"), 0);
    goBack();
    EXPECT_TRUE(switchEnabled());

    // The stack goes while its icon is still on the screen. The tap then finds no stack, and the
    // button pressed next proves that the list still reacts.
    gameData.delChip(kShortOfFour);
    press("luoqingyi_icon");
    EXPECT_FALSE(detailIsOpen());
    press("合成按钮");
    expectView(VIEW_COMPOUND);
}

}  // namespace
}  // namespace vaskor
