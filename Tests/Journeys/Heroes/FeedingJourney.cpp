/*
 * Feeds heroes to a hero by taps and button presses, then compares the texts on the screen, the
 * requests sent and the records of client and server. Heroes are given to the sandbox account
 * before the login, so that they are in gameData afterwards. Some journeys enter through the
 * hero's detail, others through a full battlefield stage or straight from the hero list. The last
 * tests need no journey: they call foodIcon and previewFeeding directly with made-up records.
 */
#include "Feeding.h"
#include "FoodIcon.h"
#include "GrowthTest.h"
#include "MainFrameScene.h"
#include "ReturnPaths.h"
#include "SceneTest.h"

namespace vaskor {
namespace {

constexpr int kZhaoYun = 101;  // one star, up to level 10
constexpr int kFisher = 107;
constexpr int kKeeper = 111;  // too good for the filter
constexpr int kSmallSoul = 127;
constexpr int kGreatSoul = 129;

class FeedingJourney : public GrowthTest {
protected:
    void openFeeding(int heroId) {
        openDetail(heroId);
        pressAndSettle("英雄详细-升级按钮");
    }
    // A stage of the battlefield, tapped with the hero bag full, offers the meal: its feeding screen, without
    // a hero to feed.
    void openMealAtAFullStage() {
        loginAs();
        // Set after the login and on the client alone: with the limit at the present count the bag
        // is exactly full, and one eaten hero is enough to make room again.
        gameData.playerData.bag_limit = static_cast<int>(gameData.heroList.size());
        pressAndSettle("战场按钮");
        tapRow(1);
        settle();
        tapRow(1);
        pressAndSettle(Target("吞食").exactly());
    }
    void tapFood(int index) {
        // The foods lie in rows of five, counted from the top left. Index 6 is column 1 of row 1,
        // so the tap lands on (206, 290).
        const int column = index % 5, row = index / 5;
        tap(96 + 110 * static_cast<float>(column), 410 - 120 * static_cast<float>(row));
        wait(1);
    }
};

TEST_F(FeedingJourney, FromTheBagAHeroIsFedToTheCapAndEvolves) {
    const int id = giveHero(kZhaoYun);
    giveHero(kGreatSoul);
    giveHero(kKeeper);
    loginAs();
    openFeeding(id);

    pressAndSettle("筛选按钮");
    // One tick for two candidates: the filter takes the great soul and leaves the keeper, who must
    // still be in the list after the meal.
    EXPECT_EQ(count("勾.png"), 1u);
    EXPECT_TRUE(reads("MAX"));
    press("升级UI-确定按钮");
    expect("提示-升级成功");
    settle();
    EXPECT_FALSE(shows("超魂"));
    EXPECT_TRUE(shows("燕青萝"));
    EXPECT_EQ(hero(id)->level, 10);

    goBack();
    pressAndSettle("英雄详细-进化按钮");
    // The level stays at 10 while evolving lifts the cap to 20. The same figures must stand on the
    // detail page afterwards, now with two stars.
    EXPECT_TRUE(reads("10/20"));
    press("英雄进化UI-按钮");
    expect("提示-进化成功");
    wait(3);

    goBack();
    EXPECT_TRUE(reads("10/20"));
    EXPECT_EQ(count(Target("星星.png").exactly()), 2u);
}

TEST_F(FeedingJourney, TheServerAgreesWithThePreview) {
    const int id = giveHero(kFisher, 3);
    const int twin = giveHero(kFisher);
    const int soul = giveHero(kSmallSoul);
    loginAs();
    // Taken before the meal, while the hero and both foods still have their old figures. The foods
    // stand in the order in which they are tapped below.
    const FeedingPreview preview = previewFeeding(*hero(id), {hero(soul), hero(twin)});
    const int coins = account().coin;
    openFeeding(id);
    tapFood(0);
    tapFood(1);
    EXPECT_TRUE(reads(fmt::format("Lv{}", preview.level)));
    EXPECT_TRUE(reads(fmt::format("+{}", preview.hp - hero(id)->hp)));
    // One twin among the foods raises the cap by 5, which gives the max_level of 25 checked at the
    // end.
    EXPECT_TRUE(reads("+5"));
    snap("feeding");

    EXPECT_TRUE(logged("food list page 0"));
    press("升级UI-确定按钮");
    expect("提示-等级突破成功");
    // The list of eaten ids starts with -1 and then follows the order of the taps.
    EXPECT_EQ(lastRequest("10011")["eat_hero_id"], fmt::format("-1,{},{}", soul, twin));
    EXPECT_TRUE(logged(fmt::format("eat cards: -1,{},{}", soul, twin)));
    EXPECT_TRUE(logged(R"("eat_card":)")) << "the answer is logged";
    // Two foods at level 3 cost 600 coins. One food at level 1 costs 100, as the refusal test
    // below shows.
    EXPECT_EQ(account().coin, coins - 600);
    const HeroData& fed = *hero(id);
    EXPECT_EQ(std::tuple(fed.level, fed.hp, fed.attack, 100 * fed.exp / fed.exp_limit, fed.max_level),
              std::tuple(preview.level, preview.hp, preview.attack, preview.percent, 25));
}

TEST_F(FeedingJourney, SixFoodsFitAndFourOfThemRaiseTheCap) {
    const int id = giveHero(kZhaoYun);
    for (int twin = 0; twin < 7; ++twin) giveHero(kZhaoYun);
    loginAs();
    openFeeding(id);
    // The seventh tap finds the meal full and adds no tick. Of the six twins only four count, at 5
    // levels each, hence +20.
    for (int index = 0; index < 7; ++index) tapFood(index);
    EXPECT_EQ(count("勾.png"), 6u);
    EXPECT_TRUE(reads("+20"));
    snap("feeding-full");

    // Each of these three taps takes one food away again, the first in the grid and the others on
    // the chosen foods above it. Five and then four twins still give +20, three give +15.
    tapFood(0);
    tap(508, 807);
    EXPECT_TRUE(reads("+20"));
    tap(108, 687);
    EXPECT_EQ(count("勾.png"), 3u);
    EXPECT_TRUE(reads("+15"));
}

TEST_F(FeedingJourney, ARefusalKeepsTheChoiceAndTheShowEndsOnTheServersFigures) {
    const int id = giveHero(kFisher);
    giveHero(kSmallSoul);
    loginAs();
    openFeeding(id);
    tapFood(0);

    // One coin short of the price: the client itself must stop the meal with a message, before a
    // request is sent.
    gameData.playerData.coin = 99;
    pressAndSettle("升级UI-确定按钮");
    EXPECT_EQ(sent("10011"), 0u);
    EXPECT_FALSE(msglayer.get()->children().empty());
    // The message has to go, or it would still lie over the button for the next press.
    msglayer.removeAllChildren();

    gameData.playerData.coin = 100;
    server().refuseRequest("10011", "稍后再试");
    pressAndSettle("升级UI-确定按钮");
    expect("稍后再试");
    pressAndSettle(Target("确定").exactly());

    // Only the server's record jumps to level 18, so its answer differs from what the client
    // foresaw. No food is tapped again: the meal goes through with the choice kept from before the
    // refusal.
    editAccount([&](sandbox::Account& account) { ownedHero(account, id).level = 18; });
    press("升级UI-确定按钮");
    expect("提示-升级成功");
    EXPECT_GE(hero(id)->level, 18);
    EXPECT_TRUE(reads(fmt::format("Lv{}", hero(id)->level)));
    EXPECT_TRUE(reads(std::to_string(hero(id)->hp)));
}

TEST_F(FeedingJourney, WithoutATargetOrFoodsNothingHappensAndBackOpensTheBag) {
    loginAs();
    clearReturnPaths();
    MainFrameScene::toheroview();
    expect("没有可升级英雄");
    snap("feeding-empty");
    press("筛选按钮");
    expect("请先选择要升级的英雄");
    pressAndSettle(Target("确定").exactly());
    goBack();
    expectView(VIEW_BAG);

    MainFrameScene::toheroview();
    // Now there is a target but no food, since the fixture leaves the account only its team.
    // Filter and confirmation must leave the hero at level 35 and send nothing.
    pressAndSettle("技能学习-选择英雄");
    tapRow(0);
    pressAndSettle("筛选按钮");
    pressAndSettle("升级UI-确定按钮");
    EXPECT_TRUE(reads("Lv35"));
    EXPECT_EQ(sent("10011"), 0u);
}

TEST_F(FeedingJourney, AFullBagAtAStageLeadsToAMealAndBackToThatStageList) {
    giveHero(kSmallSoul);
    openMealAtAFullStage();

    tapFood(0);
    EXPECT_EQ(count("勾.png"), 0u) << "there is no target yet";
    pressAndSettle("技能学习-选择英雄");
    tapRow(0);
    settle();
    tapFood(0);
    press("升级UI-确定按钮");
    expect("提示-升级成功");
    settle();
    goBack();
    EXPECT_FALSE(detailIsOpen());
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BATTLEFIELD_STAGES));
    // The eaten soul has made room in the bag, so the same stage that offered the meal now opens
    // the choice of an ally.
    tapRow(1);
    expectView(VIEW_ALLY_CHOICE);
}

// Without a visit to the choice of a target, which switches the tabs on, the way back finds them as the stage
// list had them: on.
TEST_F(FeedingJourney, AMealLeftUntouchedLeadsBackToAStageListWhoseBarWorks) {
    openMealAtAFullStage();
    goBack();
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BATTLEFIELD_STAGES));
    openBag("英雄");
}

TEST_F(FeedingJourney, TheDirectWaySkipsTheDetailInBothDirections) {
    loginAs();
    openBag("英雄");
    expectView<heroView>(VIEW_BAG_LIST)->toheroupgrade(true);
    tapRow(0);
    EXPECT_TRUE(isOpen(VIEW_HERO_UPGRADE));
    goBack();
    EXPECT_FALSE(detailIsOpen());
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_BAG_LIST));
}

TEST_F(FeedingJourney, ALaterFoodOfLowerRarityPassesAMaterialCard) {
    const int great = giveHero(kGreatSoul);
    const int small = giveHero(kSmallSoul);
    const int fisher = giveHero(kFisher);
    loginAs();
    // The records on the right are looked up in the old list before the assignment replaces it.
    // The matcher then demands each of them exactly once, so sorting may neither lose nor repeat a
    // food.
    gameData.heroList = {hero(great), hero(fisher), hero(small)};
    EXPECT_THAT(foodsFor(nullptr), testing::UnorderedElementsAreArray(gameData.heroList));
    EXPECT_EQ(foodsFor(nullptr).front(), hero(small));
    // Of these two, each beats the other on one key, so the later one comes first.
    gameData.heroList = {hero(great), hero(fisher)};
    EXPECT_EQ(foodsFor(nullptr).front(), gameData.getHeroListNoInteam().back());
}

using FoodIconTest = SceneTest;

// The feeding list and the tutorial's copy of its first food share the icon.
TEST_F(FoodIconTest, ShowsAStarForEachPointOfTheRarityUpToTheHighestRarity) {
    loadPlayer();
    loadPack("icon");
    // A leading zero is read as a number, anything above 7 stops at 7 stars, and an empty,
    // unreadable or negative rarity gives none.
    const std::pair<const char*, std::size_t> rarities[] = {{"1", 1},  {"05", 5}, {"7", 7},  {"8", 7},
                                                            {"10", 7}, {"", 0},   {"星", 0}, {"-2", 0}};
    for (const auto& [rarity, stars] : rarities) {
        // Works on a copy, so that the player's own record keeps its rarity.
        HeroData hero = *gameData.heroList.front();
        hero.uncommon = rarity;
        scene().removeAllChildren();
        scene().add(foodIcon(hero, hero.short_name, {}), kScreenCentre);
        EXPECT_EQ(driver::Screen().all(Target("小星星.png")).size(), stars) << rarity;
    }
}

TEST(FeedingPreview, EachTwinRaisesTheCapWhileTheHeroHasBrokenThroughFewerThanFourTimes) {
    struct Case {
        int breaks;
        std::size_t twins;
        int capRise;
    };
    // Each twin adds 5 as long as fewer than four breakthroughs are used up. From 3 only one of
    // two twins counts, giving 5; from 7 the rise is 0 and not negative; from -1 there is room for
    // five, giving 25.
    for (const Case& meal : {Case{0, 4, 20}, {0, 5, 20}, {3, 2, 5}, {4, 1, 0}, {7, 2, 0}, {-1, 5, 25}}) {
        HeroData target;
        target.hero_id = kFisher;
        target.uncommon = "2";
        target.break_level_times = meal.breaks;
        // The same record stands in the list several times, and each entry counts as a twin.
        const Records<HeroData> foods(meal.twins, std::make_shared<HeroData>(target));
        EXPECT_EQ(previewFeeding(target, foods).capRise, meal.capRise) << meal.breaks << " " << meal.twins;
    }
}

TEST(FeedingPreview, FiguresTooLargeForTheLabelsStopAtTheLargestNumber) {
    HeroData target;
    target.level = INT_MAX;
    auto food = std::make_shared<HeroData>();
    food->mix_base = INT_MAX;
    // Six times INT_MAX does not fit an int, so both sums must stop at the limit instead of
    // wrapping round.
    const FeedingPreview preview = previewFeeding(target, Records<HeroData>(6, food));
    EXPECT_EQ(preview.coinCost, INT_MAX);
    EXPECT_EQ(preview.expGain, INT_MAX);
}

}  // namespace
}  // namespace vaskor
