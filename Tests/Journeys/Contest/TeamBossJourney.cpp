// The team-boss screens, to which no button leads.
#include "BossListView.h"
#include "CatalogueTables.h"
#include "GLLabelShadow.h"
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

constexpr Point kFirstSlot{97, 351};
// On the hub's system button, beside the records button of the preparation screen that covers it.
constexpr Point kBesideRecords{620, 860};

class TeamBossJourney : public Journey {
protected:
    void openPreparation() {
        MainFrameScene::setContentVIew(BossListView::create());
        wait(1);
        snap("team-boss-list");
        // A row takes taps only within the list's touch area, which begins two points right of its window.
        EXPECT_EQ(textLook(Target("00:00").exactly()).kind, TextLook::Kind::Shadowed);
        tap(53, expect("战场内容框").middle.y);
        wait(0.5);
        ASSERT_TRUE(shows("boss列表title"));
        press(Target("_icon.png").within({54, 300, 538, 200}));
        expect("逃走时间");
        EXPECT_EQ(count("逃走时间"), 1u);
        EXPECT_THAT(views(), testing::IsEmpty());
    }
    void openChoice() {
        tap(kFirstSlot);
        expect("已选择英雄");
        wait(1);
    }
};

TEST_F(TeamBossJourney, AGroupMarksTheStrongestOfEachNameUntilTheTeamChanges) {
    loginAs();
    const auto names = gameData.cardGroupList.front()->cardNames();
    for (int index = 0; index < 4; ++index) gameData.bossTeamList[index]->short_name = names[index % 2];
    gameData.bossTeamList[2]->hp = 99'999;
    openPreparation();
    tap(kBesideRecords);
    wait(0.5);
    EXPECT_THAT(views(), testing::IsEmpty()) << "the hidden system button answered";
    press("组合按钮1");
    snap("team-boss-groups");
    press("乡里乡亲");
    wait(0.5);
    snap("team-boss-ready");
    EXPECT_EQ(count("闪框"), 2u);
    EXPECT_TRUE(shows(Target("闪框").within({300, 340, 40, 20})));

    press("战斗记录按钮");
    wait(1);
    snap("team-boss-records");
    EXPECT_THAT(views(), ElementsAre(VIEW_TEAM_BOSS_RECORDS));
    // The first row lies lowest, so the twentieth hero is the one at the top.
    const std::string& topName = gameData.heroList.at(19)->hero_name;
    const auto name = expect(Target(topName).exactly()).node.lock();
    EXPECT_EQ(dynamic_cast<GLLabelShadow*>(name->parent()), nullptr) << "a plain name, unshadowed";
    // The time takes its row's kind: plain here, shadowed on the boss list.
    EXPECT_EQ(textLook(Target("00:00").exactly()).kind, TextLook::Kind::Plain);
    press("返回按钮");
    EXPECT_EQ(count("闪框"), 2u);

    openChoice();
    snap("team-boss-choice");
    const auto first = gameData.bossTeamList.front();
    press(Target("勾.png").nth(0));
    expect("8/9");
    press("选择队员小框-确定");
    expect("逃走时间");
    EXPECT_EQ(gameData.bossTeamList.size(), 8u);
    EXPECT_EQ(first->inBossTeam, 0);
    EXPECT_FALSE(shows("闪框"));
    press("返回列表按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_TEAM_BOSS_LIST));
    press("首页-系统按钮");
    expectView(VIEW_SYSTEM);
}

TEST_F(TeamBossJourney, OnlyTheOrderByNameLeavesOutTheLeader) {
    loginAs();
    openPreparation();
    openChoice();
    const std::size_t heroes = gameData.heroList.size();
    press("排序按钮");
    press("按稀有度降序");
    expect(fmt::format("所持数:{}/", heroes));
    press("排序按钮");
    press("按英雄名");
    expect(fmt::format("所持数:{}/", heroes - 1));
    expect("9/9");
}

TEST_F(TeamBossJourney, TheChoiceKeepsToTheWarWillAndLeavesOutMaterialCards) {
    loginAs();
    gameData.bossTeamList.clear();
    gameData.playerData.warpath_limit = 10;
    const auto& heroes = gameData.heroList;
    heroes[0]->witchcraft = 11;
    heroes[1]->witchcraft = 10;  // half a point too much
    heroes[2]->witchcraft = 9;
    heroes[3]->witchcraft = 0;
    heroes[3]->filesign = "11";
    allowMissing("hero_11_icon.png");
    openPreparation();
    openChoice();
    for (int row = 0; row < 4; ++row) tap(530, 645 - 105.0f * row);
    expect("2/9");
    expect("10/10");

    tap(100, 645);
    wait(1);
    snap("team-boss-detail");
    EXPECT_TRUE(_MainFrameView.childByTag(VIEW_TEAM_BOSS_HEROES)->visible()) << "it stays under the detail";
    press("返回");
    expect("2/9");
    EXPECT_FALSE(shows("队伍按钮"));
    press("返回按钮");
    expect("逃走时间");
    EXPECT_THAT(gameData.bossTeamList, testing::IsEmpty());
}

}  // namespace
}  // namespace vaskor
