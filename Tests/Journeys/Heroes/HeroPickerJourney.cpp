/*
 * Covers the two screens that let the player pick a hero: the one for learning a leader skill and
 * the one for choosing whom to feed. A skill is rolled with request 10042 and learnt with 10043,
 * and both need a learner chosen first. The rolled skill is kept in the player's data until it is
 * learnt, so it can outlast a restart and go to another hero.
 */
#include "BagTest.h"
#include "GlobalView.h"
#include "HeroUpgradeChooseHero.h"
#include "MainFrameScene.h"
#include "Server/Server.h"

namespace vaskor {
namespace {

class HeroPickerJourney : public BagTest {
protected:
    void openSkillScreen() {
        press("队伍按钮");
        press("技能学习1");
        expectView(VIEW_LEARN_SKILL);
    }
    void chooseLearner(int place) {
        press("卡片-底框");
        settle();
        tapRow(place);
        EXPECT_THAT(views(), testing::ElementsAre(VIEW_LEARN_SKILL));
    }
};

TEST_F(HeroPickerJourney, ALeaderSkillIsRolledWaitsAcrossARestartAndIsLearnt) {
    loginAs();
    const PlayerData& player = gameData.playerData;
    // A copy, because player is a reference and changes with the server's answers.
    const int ingots = player.ingot;
    openSkillScreen();
    snap("skill-empty");
    press("技能重置(免费)");
    EXPECT_EQ(sent("10042"), 0);

    chooseLearner(0);
    expect("点击技能重置刷新可学技能");
    press("确定学习");
    EXPECT_EQ(sent("10043"), 0);
    press("技能重置(免费)");
    // The first roll was free, so only this one is paid for and the two together cost 30.
    press("技能重置(30元宝)");
    EXPECT_EQ(player.ingot, ingots - 30);
    const int skillId = player.leader_skill_id;
    const std::string skill =
        GlobalView::getLeaderSkillName(player.leader_skill_name, player.leader_skill_level);

    restart();
    openSkillScreen();
    expect(skill);
    // Not the hero chosen when the skill was rolled: the roll belongs to the player, and whoever
    // is chosen now learns it.
    chooseLearner(1);
    settle();
    snap("skill-rolled");
    server().refuseRequest("10043", "不能学习");
    press("确定学习");
    expect("不能学习");
    press(Target("确定").exactly());
    press("确定学习");
    settle();
    EXPECT_EQ(gameData.getHeroListSort()[1]->leader_skill_id, skillId);
    EXPECT_EQ(count(skill), 1);
    EXPECT_TRUE(reads("点击技能重置刷新可学技能"));
    press("确定学习");
    // The refused and the successful attempt make two. The last press has no rolled skill left and
    // sends nothing.
    EXPECT_EQ(sent("10043"), 2);

    goBack();
    expectView(VIEW_TEAM);
}

TEST_F(HeroPickerJourney, ANamelessRollCanBeLearntAndALearningThatNamesNoHeroKeepsTheChosenOne) {
    loginAs();
    const SkillData& skill = *gameData.skillList.front();
    // With an empty name the screen falls back on the skill's intro. Doubled braces are fmt's way
    // of writing a single one.
    server().replaceAnswer("10042", fmt::format(R"({{"state": true, "player_data": {{}},
        "skill_data": {{"skill_id": {}, "name": "", "level": 2}}}})",
                                                skill.id));
    server().replaceAnswer("10043", R"({"state": true, "hero_data": {"id": 999999}, "player_data": {}})");
    openSkillScreen();
    chooseLearner(0);
    const auto learner = gameData.getHeroListSort()[0];
    press("技能重置(");
    expect(skill.intro);
    press("确定学习");
    expect("点击技能重置刷新可学技能");
    EXPECT_EQ(lastRequest("10043")["skill_id"].asInt(), skill.id);

    press("技能重置(");
    waitUntil([&] { return sent("10042") == 2; });
    // The rarity sent is that of the hero chosen at the start, so the answer with an unknown id
    // has not cleared the choice.
    EXPECT_EQ(lastRequest("10042")["uncommon"].asString(), learner->uncommon);
}

TEST_F(HeroPickerJourney, ThePickerSleepsUnderADetailAndItsBackButtonChoosesNobody) {
    loginAs();
    openSkillScreen();
    press("卡片-底框");
    settle();
    snap("skill-picker");
    tapIcon(0);
    ASSERT_TRUE(detailIsOpen());
    // This row lies beneath the detail. Had it reacted, the picker would have closed and its title
    // would be gone.
    tapRow(0);
    goBack();
    EXPECT_TRUE(shows("选择学习英雄title"));
    goBack();
    press("技能重置");
    EXPECT_EQ(sent("10042"), 0);
    openBag("道具");
}

TEST_F(HeroPickerJourney, TheHeroBeingFedCannotBeChosenAgain) {
    loginAs();
    const auto heroes = gameData.getHeroListSort();
    MainFrameScene::setContentVIew(HeroUpgradeChooseHero::create(heroes[0]));
    settle();
    snap("upgrade-picker");
    tapRow(0);
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_UPGRADE_HERO_CHOICE));
    tapIcon(1);
    ASSERT_TRUE(detailIsOpen());
    goBack();
    tapRow(1);
    // The feeding screen hangs on the main frame itself, so the content layer is empty once the
    // picker has closed.
    EXPECT_THAT(views(), testing::IsEmpty());
    EXPECT_TRUE(_MainFrameView.childByTag(VIEW_HERO_UPGRADE));
}

}  // namespace
}  // namespace vaskor
