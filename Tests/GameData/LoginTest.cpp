/*
 * Checks how one login answer fills the global store, together with static tables read from a
 * pack. `Login` builds that pack from small tables and calls `createLoginData` directly, while
 * `LoginOverHttp` loads a whole player through the scene tests' setup. The main device is
 * counting: each block of the answer and each table gets its own number of rows, so a block that
 * lands in the wrong list shows up as a wrong size. Other tests cover repeated, refused and
 * damaged input, single values and the log.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "BareDevice.h"
#include "CatalogueTables.h"
#include "PackBuilder.h"
#include "RewardTables.h"
#include "SceneTest.h"
#include "StoreTest.h"

namespace vaskor {
namespace {

// The store is global and keeps what earlier tests left, so it is reset here. `tables` is
// initialised before the constructor body runs, so the pack already contains the rows; a test that
// changes `tables` has to write the pack again.
class Login : public BareDevice {
protected:
    Login() {
        resetGameData();
        put(packaged, "res.data.rzp", support::buildPack(tables));
    }

    // Each with its own number of rows.
    support::PackFiles tables{
        {"skill.json", R"([{"id":3, "intro":"skill"}])"},
        {"card.json", R"([{"id":7}, {"id":8, "intro":"card"}])"},
        {"heroupgradeexp.json", "[{}, {}, {}]"},
        {"uncommonupgrade.json", "[{}, {}, {}, {}]"},
        {"evolutionitem.json", "[{}, {}, {}, {}, {}]"},
        {"waittalk.json", "[{}, {}, {}, {}, {}, {}]"},
        {"cardgroup.json", "[{}, {}, {}, {}, {}, {}, {}]"},
        {"equipupgrade.json",
         R"([{}, {}, {}, {}, {}, {}, {"id":"9", "getway":"shop"}, {"id":9, "getway":"no"}])"},
    };
};

using LoginOverHttp = SceneTest;

using Sizes = std::map<std::string, std::size_t>;

// Every list that comes from the answer, by the path of its block.
Sizes answerLists() {
    // The keys serve twice: `logInWithRows` creates the blocks of its answer from them, and the
    // tests compare the sizes by them. A new list therefore needs only an entry here to be
    // covered.
    return {
        {".player_data.hero_data", gameData.heroList.size()},
        {".player_data.equip_data", gameData.equipList.size()},
        {".player_data.chip_data", gameData.chipList.size()},
        {".player_data.property_data", gameData.propertyList.size()},
        {".player_data.task_data", gameData.taskList.size()},
        {".player_data.troops_data", gameData.troopsList.size()},
        {".player_data.dup_data", gameData.dupList.size()},
        {".player_data.explore_data", gameData.searchDupList.size()},
        {".player_data.handbook", MHandBook::shareMHandBook().modelList.size()},
        {".property_data", gameData.mainPropertyList.size()},
        {".recharge_data", gameData.reChargeList.size()},
        {".shop_data", gameData.shopList.size()},
        {".turntable_data", gameData.turnTableList.size()},
        {".ad_data", gameData.adList.size()},
        {".noti", gameData.notiList.size()},
        {".vip_config", VipReward::shareVipReward().modelList.size()},
        {".pvp_reward", PvpReward::sharePvpReward().modelList.size()},
        {".suit_data", MSuit::shareMSuit().modelList.size()},
        {".stone_data", ChatStone::shareChatStone().modelList.size()},
        {".sys_data.activity", gameData.sysData.activity.size()},
        {".sys_data.pvp_title", gameData.sysData.pvp_title.size()},
        {".sys_data.payment_mode", gameData.payModeList.size()},
        {".sys_data.vip", MVip::shareMVip().modelList.size()},
        {".activity.first_recharge", MActivityFirstRecharge::shareMActivityFirstRecharge().modelList.size()},
        {".activity.go_level", MActivityGoLevel::shareMActivityGoLevel().modelList.size()},
        {".activity.continue_landing",
         MActivityContinueLanding::shareMActivityContinueLanding().modelList.size()},
        {".activity.cumulative_landing",
         MActivityTotalLanding::shareMActivityTotalLanding().modelList.size()},
        {".activity.first_continue_landing",
         MFirstContinueLoginReward::shareMFirstContinueLoginReward().modelList.size()},
        {".activity.invite", gameData.activityInvite.size()},
    };
}

// The order follows the row counts of the tables in `Login`, so an undamaged pack gives 1 to 8.
std::vector<std::size_t> staticLists() {
    return {gameData.skillList.size(),          gameData.baseHeroList.size(),
            gameData.cardUpgradeExpList.size(), gameData.uncommonLevelList.size(),
            gameData.evolutionList.size(),      gameData.exploreWaitTalkList.size(),
            gameData.cardGroupList.size(),      gameData.equipUpgradeJson.size()};
}

// Logs in with a different number of rows in every block, so that two swapped blocks show. Gives the numbers.
Sizes logInWithRows(std::size_t fewest) {
    Json::Value answer = json(R"({"state":true})");
    Sizes sizes = answerLists();
    for (auto& [path, size] : sizes) {
        // The map runs through the paths in alphabetical order, and each block gets one row more
        // than the one before. With `fewest` at 12, the first path, `.activity.continue_landing`,
        // gets 12 rows and `.player_data.hero_data`, the fourteenth, gets 25.
        size = fewest++;
        // `make` creates the missing objects along the path. The new node is null with size 0 and
        // becomes an array with the first `append`.
        Json::Value& rows = Json::Path(path).make(answer);
        for (int id = 1; rows.size() < size; ++id)
            rows.append(json(fmt::format(R"({{"id":{0}, "chip_id":{0}}})", id)));
    }
    gameData.createLoginData(answer.toStyledString());
    // These are the sizes that were sent, not those that the store reached, so callers can hold
    // them against `answerLists`.
    return sizes;
}

TEST_F(Login, ASecondLoginLeavesOnlyItsOwnRows) {
    const Sizes first = logInWithRows(12);
    EXPECT_EQ(answerLists(), first);

    // Set between the logins, because this value has to survive the second one, unlike the lists.
    gameData.battleTitle = "handed over";
    // Every block now has 11 rows fewer than before, so rows left over from the first login would
    // make a list too long.
    const Sizes second = logInWithRows(1);
    EXPECT_EQ(answerLists(), second);
    EXPECT_THAT(staticLists(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(MBoss::shareMBoss().getArray().size(), 1u);
    EXPECT_EQ(gameData.battleTitle, "handed over");
}

TEST_F(Login, TheFirstNineHeroesFormTheBossTeam) {
    logInWithRows(12);
    // The second login shows that the team is formed anew and does not grow to eighteen.
    logInWithRows(12);

    const auto& heroes = gameData.heroList;
    // Compares pointers: the team must hold the very heroes of the list, not copies of them.
    EXPECT_EQ(gameData.bossTeamList, Records<HeroData>(heroes.begin(), heroes.begin() + 9));
    EXPECT_EQ(heroes[8]->inBossTeam, 1);
    EXPECT_EQ(heroes[9]->inBossTeam, 0);
}

TEST_F(Login, ARefusedLoginChangesNothing) {
    const Sizes sizes = logInWithRows(1);
    // The first text below carries another key along with its refusal, so this one shows whether
    // anything was taken over before the state was checked. The remaining texts lack the state,
    // are no object, break off, or are empty.
    gameData.secure_key = "key";

    for (const char* text :
         {R"({"state":false, "secure_key":"other"})", "{}", "[true]", R"({"state":tr)", ""}) {
        gameData.createLoginData(text);
    }
    EXPECT_EQ(answerLists(), sizes);
    EXPECT_EQ(gameData.secure_key, "key");
}

TEST_F(Login, RecordsQuoteTheStaticTablesOfTheSameLogin) {
    gameData.createLoginData(R"({"state":true, "player_data":{"base_data":{"leader_skill_id":3},
        "hero_data":[{"id":21, "hero_id":8, "passive_skill_id":3}], "chip_data":[{"card_id":8, "normal_skill_id":3}],
        "equip_data":[{"equip_id":9}]}})");

    EXPECT_EQ(gameData.playerData.leaderSkillIntro, "skill");
    EXPECT_EQ(gameData.heroList.at(0)->passiveSkillIntro, "skill");
    EXPECT_EQ(gameData.heroList.at(0)->cardIntro, "card");
    EXPECT_EQ(gameData.chipList.at(0)->normalSkillIntro, "skill");
    EXPECT_EQ(gameData.chipList.at(0)->cardIntro, "card");
    // The table has id 9 twice, first as text with "shop" and then as a number with "no"; the text
    // row has to win.
    EXPECT_EQ(gameData.equipList.at(0)->getway, "shop");
}

TEST_F(Login, AMissingOrDamagedTableIsEmptyAndTheFillGoesOn) {
    tables.erase("skill.json");
    // The first row is whole, but a table that does not parse counts as empty, hence the 0 at the
    // end of the expected sizes.
    tables["equipupgrade.json"] = "[{},";
    put(packaged, "res.data.rzp", support::buildPack(tables));

    const Sizes sizes = logInWithRows(1);
    EXPECT_EQ(answerLists(), sizes);
    EXPECT_THAT(staticLists(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 0));
}

TEST_F(Login, SingleValuesComeFromTheirBlocks) {
    // Left over from before the login, which has to set it back to 0.
    gameData.step = 4;
    gameData.createLoginData(R"({"state":true, "secure_key":"key", "new_friend":true, "player_data":{
        "base_data":{"id":"1053", "level":12, "warpath_limit":"20", "friend_pos":4, "addphy_time_per":1},
        "addphy_time_per":300, "next_addwar_time":"45"}})");

    const PlayerData& player = gameData.playerData;
    // `addphy_time_per` is sent twice, as 1 in `base_data` and as 300 beside it, and the outer one
    // has to win. Numbers sent as text, such as "1053" and "45", must be read as numbers.
    EXPECT_THAT((std::array{player.id, player.addphy_time_per, player.next_addwar_time}),
                ElementsAre(1053, 300, 45));
    // The first level-up compares with these.
    EXPECT_THAT((std::array{player.oldLevel, player.oldWarpathLimit}), ElementsAre(12, 20));
    // The friend's place 4 comes first, and the other even places up to 10 follow in ascending
    // order.
    EXPECT_THAT(column(player.fightFormList, &HeroForm::pos), ElementsAre(4, 0, 2, 6, 8, 10));
    EXPECT_EQ(gameData.step, 0);
    EXPECT_EQ(gameData.secure_key, "key");
    EXPECT_TRUE(gameData.new_friend);
}

// A login that stops half way shows in the log how far it came: from the boss team on, most steps leave a
// line, each with its own place in the source.
TEST_F(Login, ItsLaterStepsLeaveATrace) {
    const support::LogCapture captured;
    gameData.createLoginData(R"({"state":true, "player_data":{"hero_data":[{"id":"21"}]}})");

    std::vector<int> traced;
    for (const std::string& line : captured.lines) {
        int at = 0;
        // The result is 1 only when the file name matches and a number follows, so lines from
        // other sources are passed over.
        if (std::sscanf(line.c_str(), "GameDataLogin.cpp, %d", &at) == 1) traced.push_back(at);
    }
    EXPECT_GE(traced.size(), 26u);
    // Looks for a neighbour that is not greater than the one before. Finding none means that the
    // places rise strictly, so the traced steps must run in the order in which they stand in the
    // source, and none may log twice.
    EXPECT_EQ(std::ranges::adjacent_find(traced, std::greater_equal<>{}), traced.end());
}

TEST_F(LoginOverHttp, TheVeteranFillsEveryList) {
    loadPlayer("veteran");

    // Only presence is checked here, as the row counts belong to the player's data; the block's
    // path names the empty list when this fails.
    for (const auto& [block, size] : answerLists()) EXPECT_GT(size, 0u) << block;
    EXPECT_THAT(staticLists(), testing::Each(testing::Gt(0u)));
    EXPECT_FALSE(gameData.secure_key.empty());
}

}  // namespace
}  // namespace vaskor
