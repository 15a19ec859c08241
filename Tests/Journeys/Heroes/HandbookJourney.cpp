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
    for (std::size_t index = 23; index < cards.size(); ++index) cards[index]->sort = 0;
    openHandbook();
    snap("handbook");
    EXPECT_EQ(count("_icon.png"), 20);
    turnPage();
    EXPECT_TRUE(reads("2/2"));
    EXPECT_EQ(count("_icon.png"), 3);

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

TEST_F(HandbookJourney, AnEmptyCatalogueSaysSo) {
    loginAs();
    gameData.baseHeroList.clear();
    openHandbook();
    EXPECT_TRUE(reads("没有可查看英雄！"));
    EXPECT_FALSE(shows("页码小框"));
}

}  // namespace
}  // namespace vaskor
