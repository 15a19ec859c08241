#include "Catalogue.h"
#include "GrowthTest.h"
#include "Server/Figures.h"

namespace vaskor {
namespace {

// At level 20 he has two paths: his own with the sword and the shirt, and one to 炎烈 with the sword and the
// book.
constexpr int kStoker = 109;
constexpr int kSword = 201;
constexpr int kShirt = 202;
constexpr int kBook = 204;

class EvolutionJourney : public GrowthTest {
protected:
    void openEvolution(int heroId) {
        openDetail(heroId);
        pressAndSettle("英雄详细-进化按钮");
    }
    void start() {
        tap(320, 87);
        settle();
    }
};

TEST_F(EvolutionJourney, APathIsOpenOnlyWithItsEquipmentWhichItUsesUp) {
    const int id = giveHero(kStoker, 20);
    givePiece(kSword);
    givePiece(kBook);
    // He takes a member's place, so that his evolution changes the team's fight value.
    editAccount([&](sandbox::Account& account) {
        sandbox::Hero& member = *std::ranges::find_if(account.heroes, [&](const sandbox::Hero& hero) {
            return hero.inTeam() && hero.id != account.leader;
        });
        std::ranges::find(account.heroes, id, &sandbox::Hero::id)->place =
            std::exchange(member.place, sandbox::kNotInTeam);
    });
    loginAs();
    const int fightValue = gameData.playerData.fight_val;
    // A piece that the player lacks is described by its catalogue row, even one without an intro.
    for (Json::Value& row : gameData.equipUpgradeJson) {
        if (JsonView(row)["id"].integer() == kShirt) row.removeMember("intro");
    }
    openEvolution(id);
    EXPECT_TRUE(logged(R"("evolution_data":)"));
    EXPECT_EQ(count("装备不足印章"), 1u);
    EXPECT_EQ(count("装备框-遮罩"), 1u);
    snap("evolution");
    start();
    EXPECT_EQ(sent("10036"), 0u);

    const std::size_t portraits = count("_icon.png");
    pressAndSettle("装备框-遮罩");
    EXPECT_TRUE(reads("粗布衣"));
    EXPECT_FALSE(shows(sandbox::catalogue().equipment.get(kShirt).intro));
    EXPECT_TRUE(shows(sandbox::catalogue().equipment.get(kShirt).source));
    EXPECT_FALSE(shows("一键强化"));
    goBack();
    EXPECT_EQ(count("_icon.png"), portraits);

    tap(212, 792);
    EXPECT_FALSE(shows("装备不足印章"));
    start();
    expect("提示-进化成功");
    EXPECT_EQ(hero(id)->hero_name, "炎烈");
    EXPECT_TRUE(gameData.equipList.empty());
    EXPECT_NE(gameData.playerData.fight_val, fightValue);
    EXPECT_EQ(gameData.playerData.fight_val, sandbox::fightValueOf(account()));
}

// The hero's column shows a star for each point of his rarity's number, also for a number written "05".
TEST_F(EvolutionJourney, TheHerosColumnShowsAStarForEachPointOfHisRarity) {
    const int id = giveHero(kStoker, 20);
    loginAs();
    hero(id)->uncommon = "05";
    openEvolution(id);
    EXPECT_EQ(count(Target("星星.png").exactly().within({80, 420, 120, 25})), 5u);
}

TEST_F(EvolutionJourney, EquipmentIsCheckedOnlyAtExactlyTheRequiredLevel) {
    const int young = giveHero(kStoker, 19);
    const int exact = giveHero(kStoker, 20);
    const int old = giveHero(kStoker, 21);
    loginAs();
    // Each piece that is missing stamps the result.
    openEvolution(exact);
    EXPECT_EQ(count("装备不足印章"), 2u);
    EXPECT_EQ(count("装备框-遮罩"), 2u);
    snap("evolution-two-missing");
    start();
    EXPECT_EQ(sent("10036"), 0u);
    goBack();
    goBack();

    openEvolution(young);
    EXPECT_TRUE(shows("等级不足印章"));
    start();
    EXPECT_EQ(sent("10036"), 0u);
    goBack();
    goBack();

    openEvolution(old);
    EXPECT_FALSE(shows("印章"));
    start();
    expect("缺少进化所需的装备");
    EXPECT_FALSE(played("e_levelup"));
    pressAndSettle(Target("确定").exactly());
    EXPECT_TRUE(detailIsOpen());
}

// The paths on the screen stay those of the hero as he was, so once he has evolved none of them starts again.
TEST_F(EvolutionJourney, AfterAnEvolutionNoPathOnTheScreenStartsAgain) {
    const int id = giveHero(kStoker, 21);
    givePiece(kSword);
    givePiece(kBook);
    loginAs();
    openEvolution(id);
    tap(212, 792);
    start();
    expect("提示-进化成功");
    wait(3);
    for (const int x : {107, 212}) {
        tap(x, 792);
        settle();
        EXPECT_TRUE(shows("开始进化按钮3"));
        start();
    }
    snap("evolution-after");
    EXPECT_EQ(sent("10036"), 1u);
    EXPECT_FALSE(shows(Target("确定").exactly()));
    goBack();
    EXPECT_TRUE(detailIsOpen());
    EXPECT_EQ(hero(id)->hero_name, "炎烈");
}

TEST_F(EvolutionJourney, ThePathsAreAskedForFiveTimesAndThenOnRequest) {
    const int id = giveHero(126);
    loginAs();
    server().refuseRequest("10033", "服务器繁忙", 1, 5);
    openEvolution(id);
    EXPECT_TRUE(shows("领悟中"));
    start();
    expect("服务器繁忙");
    EXPECT_EQ(sent("10033"), 5u);
    EXPECT_EQ(sent("10036"), 0u);

    pressAndSettle(Target("确定").exactly());
    expect("已达到最高稀有度");
    pressAndSettle(Target("确定").exactly());
    EXPECT_TRUE(detailIsOpen());
}

TEST_F(EvolutionJourney, PathsAndRequirementsBeyondFiveAreIgnored) {
    const int id = giveHero(kStoker, 20);
    loginAs();
    Json::Value need;
    need["equip_id"] = need["level"] = 1;
    need["id"] = kSword;
    need["filesign"] = sandbox::catalogue().equipment.get(kSword).sign;
    Json::Value path;
    path["des_card_id"] = "0";
    path["hero_data"]["filesign"] = hero(id)->filesign;
    path["hero_data"]["uncommon"] = "3";
    path["hero_data"]["type"] = hero(id)->type;
    path["hero_data"]["level"] = 77;
    path["hero_data"]["maxLevel"] = -1;
    Json::Value answer;
    answer["state"] = true;
    for (int i = 0; i < 7; ++i) path["equip_data"].append(need);
    for (int i = 0; i < 7; ++i) answer["evolution_data"].append(path);
    server().replaceAnswer("10033", answer.toStyledString());

    openEvolution(id);
    EXPECT_EQ(count("装备框-遮罩"), 5u);
    EXPECT_EQ(count(GameData::getCardIconFilename(hero(id)->filesign)), 5u);
    EXPECT_TRUE(reads("77"));
}

}  // namespace
}  // namespace vaskor
