/*
 * Walks through the handbook of heroes: its pages, the detail opened from a card, and the text
 * shown for an empty catalogue. The tests change gameData.baseHeroList after the login and before
 * openHandbook, so that the grid is built from the changed list.
 */
#include "BagTest.h"
#include "cardDetailView.h"

namespace vaskor {
namespace {

class HandbookJourney : public BagTest {
protected:
    void openHandbook() {
        press("首页-系统按钮");
        press("系统-图鉴");
        expectView(VIEW_HANDBOOK);
        settle();
    }
};

TEST_F(HandbookJourney, ItIsPagedAndShowsAHeroAtTheirHighestRarity) {
    loginAs();
    const auto& cards = gameData.baseHeroList;
    // A sort of 0 keeps a card out of the handbook. The 23 cards left fill one page of 20 and
    // leave 3 for the second.
    for (std::size_t index = 23; index < cards.size(); ++index) cards[index]->sort = 0;
    openHandbook();
    snap("handbook");
    EXPECT_EQ(count("_icon.png"), 20);
    turnPage();
    EXPECT_TRUE(reads("2/2"));
    EXPECT_EQ(count("_icon.png"), 3);

    // Both cards are on the second page, which must still be the open one when the first detail
    // closes.
    for (const auto& card : {cards[22], cards[20]}) {
        press(GameData::getCardIconFilename(card->filesign));
        ASSERT_TRUE(detailIsOpen());
        snap("handbook-detail");
        EXPECT_TRUE(reads(card->name));
        EXPECT_EQ(count(Target("星星.png").exactly()), std::stoul(card->max_uncommon));
        EXPECT_TRUE(reads("?/?"));
        EXPECT_TRUE(reads("等级: ?"));
        EXPECT_TRUE(reads(gameData.getSkillIntro(card->normal_skill_id)));
        goBack();
    }
    goBack();
    expectView(VIEW_SYSTEM);
}

// Under a hero's detail the grid stays in sight but takes no taps, nor does the page beneath, which a drag on
// the detail must not turn, nor the hub's menus.
TEST_F(HandbookJourney, UnderAHeroTheGridStaysInSightButTakesNoTaps) {
    loginAs();
    openHandbook();
    const auto& cards = gameData.baseHeroList;
    press(GameData::getCardIconFilename(cards[0]->filesign));
    ASSERT_TRUE(detailIsOpen());
    EXPECT_TRUE(shows("图鉴title"));
    snap("handbook-under-detail");

    // The drag falls on the detail. The 1/2 read after going back shows that the page beneath
    // stayed put.
    turnPage();
    for (const float y : {661, 521}) {
        for (const float x : {91, 206, 322, 437, 553}) tap(x, y);
    }
    tap(171, 62);
    settle();
    // A tap that got through to a card would have put a second detail on top of the first.
    EXPECT_EQ(std::ranges::count(_MainFrameView.get()->children(), VIEW_HERO_DETAIL, &Node::tag), 1);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_HANDBOOK));

    goBack();
    EXPECT_FALSE(detailIsOpen());
    EXPECT_TRUE(reads("1/2"));
    snap("handbook-after-detail");
    press(GameData::getCardIconFilename(cards[1]->filesign));
    ASSERT_TRUE(detailIsOpen());
    goBack();
    press("背包按钮");
    expectView(VIEW_BAG);
}

TEST_F(HandbookJourney, AnEmptyCatalogueSaysSo) {
    loginAs();
    gameData.baseHeroList.clear();
    openHandbook();
    EXPECT_TRUE(reads("没有可查看英雄！"));
    EXPECT_FALSE(shows("页码小框"));
}

}  // namespace
}  // namespace vaskor
