/*
 * Checks how tables sent as JSON become records and how the lookups on them choose a row. The
 * tests load a table through a create or read function, then query it with values on, between and
 * outside its rows. Some tables live in gameData, some in local objects and some in shared ones,
 * and the fixture resets the store before each test. Much of the input mixes numbers with numbers
 * written as text, since both forms must give the same record.
 */
#include <climits>

#include "CatalogueTables.h"
#include "GateTables.h"
#include "LogCapture.h"
#include "RewardTables.h"
#include "StoreTest.h"

namespace vaskor {
namespace {

using Tables = StoreTest;

// The level is the index of the last row whose threshold is reached, even if an earlier row is
// not: with 0, 500, 100 and 200 recharged it is 2. The missing amount is the next threshold less
// the recharged sum, as in 500 - 100 = 400. At level 7 it is 0, although a row of 80 still
// follows.
TEST_F(Tables, TheVipLevelIsTheLastRowReached) {
    const struct {
        std::vector<int> thresholds;
        int recharged, level, missing;
    } cases[] = {
        {{}, 50, 0, 0},
        {{0, 100, 500}, 99, 0, 1},
        {{0, 100, 500}, 100, 1, 400},
        {{0, 500, 100}, 200, 2, 0},
        {{0, 1, 2, 3, 4, 5, 6, 70, 80}, 6, 6, 64},
        {{0, 1, 2, 3, 4, 5, 6, 70, 80}, 70, 7, 0},
        // Far below the next threshold: the most that an int holds, not a wrapped negative.
        {{0, 100}, INT_MIN, 0, INT_MAX},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.recharged);
        MVip vip;
        for (int rmb : expected.thresholds)
            vip.modelList.push_back(std::make_shared<_MVipModel>(_MVipModel{.rmb = rmb}));
        const PlayerData player{.total_rmb = expected.recharged};
        EXPECT_EQ(vip.getVipLevel(player), expected.level);
        EXPECT_EQ(vip.getVipRmb(player), expected.missing);
    }
}

TEST_F(Tables, AVipRewardKeepsItsOwnNameApartFromThatOfItsSet) {
    const auto reward =
        readRecord<_VipReward>(json(R"({"id":1, "name":"VIP1", "reward_type_2":"金币", "v1_2":500,
        "num_2":"3", "equip_group":{"id":9, "name":"set", "c_name":"mount", "add_knocking":4}})"));

    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_THAT((std::array{reward->id, reward->group_id, reward->add_knocking}), ElementsAre(1, 9, 4));
    EXPECT_THAT((std::array{reward->name, reward->group_name, reward->piece(EQUIP_MOUNT).name}),
                ElementsAre("VIP1", "set", "mount"));
    // Gift 1 comes from the fields ending in _2. Its v1 is kept as text though it was sent as a
    // number, and num is read as a number though it was sent as text.
    EXPECT_EQ(reward->gifts()[1].v1, "500");
    EXPECT_EQ(reward->gifts()[1].num, 3);
}

TEST_F(Tables, ARecipeReadsThePartsAfterAGap) {
    gameData.createEvolution(json(R"([{"equip_id_1":"7", "equip_id_5":9, "equip_name_5":"book"}])"));

    // A part's index is its field suffix less one, so equip_id_5 fills parts[4]. The missing
    // suffixes do not end the reading; their parts keep the id 0.
    const auto& parts = gameData.evolutionList.at(0)->parts;
    EXPECT_THAT((std::array{parts[0].equip_id, parts[2].equip_id, parts[4].equip_id}), ElementsAre(7, 0, 9));
    EXPECT_EQ(parts[4].equip_name, "book");
}

TEST_F(Tables, AGroupIsCompleteWhenEveryNamedPlaceHasAHero) {
    // Group 2 names A twice and stays incomplete although two heroes are called A, because only
    // its first place is filled. Group 4 names nobody, so it is complete even without heroes.
    gameData.cardGroupList = readRecords<_MCardGroup>(json(R"([
        {"id":1, "card_name_1":"A", "card_name_9":"B"}, {"id":2, "card_name_1":"A", "card_name_2":"A"},
        {"id":3, "card_name_1":"A", "card_name_2":"C"}, {"id":4}])"));
    gameData.addHeroList(
        json(R"([{"id":21, "short_name":"B"}, {"id":22, "short_name":"A"}, {"id":23, "short_name":"A"}])"));

    std::vector<std::string> lines;
    {
        const support::LogCapture log;
        EXPECT_THAT(ids(MCardGroup::shareMCardGroup().getGroupArr(gameData.heroList)), ElementsAre(1, 4));
        // The lines are copied out because the capture ends with this block.
        lines = log.lines;
    }
    EXPECT_THAT(ids(MCardGroup::shareMCardGroup().getGroupArr({})), ElementsAre(4));

    // The log shows the whole table of places, group by group, and then the complete groups.
    ASSERT_EQ(lines.size(), 4 * 9 + 4);
    EXPECT_THAT((std::array{lines[0], lines[1], lines[8], lines[9], lines[10], lines[35]}),
                ElementsAre("tabel[0][0]=1", "tabel[0][1]=-1", "tabel[0][8]=1", "tabel[1][0]=1",
                            "tabel[1][1]=0", "tabel[3][8]=-1"));
    EXPECT_THAT(std::vector(lines.begin() + 36, lines.end()),
                ElementsAre("number----  0", "number----id  1  ", "number----  3", "number----id  4  "));
}

TEST_F(Tables, ASuitIsFoundByOneItemOrByAllFourInOrder) {
    MSuit suits;
    suits.createData(
        json(R"([{"id":1, "c_id":7, "add_hp":"2.5", "a_name":"a", "b_name":"b", "c_name":"c", "d_name":"d"},
                              {"id":2, "a_id":7}])"));

    // Id 7 stands in c_id of the first row and a_id of the second. Searching any slot stops at the
    // first row, while naming the weapon slot must pass over it.
    EXPECT_EQ(suits.findSuit(7, MSuit::kAnySlot), suits.modelList[0]);
    EXPECT_EQ(suits.findSuit(7, EQUIP_WEAPON), suits.modelList[1]);
    EXPECT_FALSE(suits.findSuit(7, EQUIP_BOOK));
    EXPECT_EQ(suits.findSuit("a", "b", "c", "d")->add_hp, 2.5f);
    EXPECT_FALSE(suits.findSuit("b", "a", "c", "d"));
}

TEST_F(Tables, TheArenaTitleIsTheLastOneReachedInServerOrder) {
    gameData.CreateSysData(
        json(R"({"pvp_title":[{"val":50, "name":"B"}, {"val":10, "name":"A"}, {"val":90}]})"));

    // Both 50 and 10 are reached by 60, and the later row wins, not the higher value. Below the
    // lowest value there is no title.
    EXPECT_EQ(gameData.sysData.pvpTitleFor(60)->name, "A");
    EXPECT_FALSE(gameData.sysData.pvpTitleFor(9));
}

TEST_F(Tables, AStonesPictureIsThatOfTheFirstStoneOfItsKind) {
    ChatStone& stones = ChatStone::shareChatStone();
    stones.createData(json(R"([{"id":"2", "filesign":"wind"}, {"id":3}])"));
    // A second load adds to the stones instead of replacing them, so id 2 is now listed twice and
    // the earlier picture must win.
    stones.createData(json(R"([{"id":2, "filesign":"fire"}])"));

    EXPECT_THAT(ids(stones.getArray()), ElementsAre(2, 3, 2));
    EXPECT_EQ(stones.getStoneFilesign(2), "wind.png");
    // A stone without a picture still gets the file ending, while an unknown id gives an empty
    // name.
    EXPECT_EQ(stones.getStoneFilesign(3), ".png");
    EXPECT_EQ(stones.getStoneFilesign(4), "");
}

TEST_F(Tables, SettingsTakeTheirFlagAndPricesAsTheServerWritesThem) {
    const struct {
        const char* settings;
        bool showWeb;
    } cases[] = {
        {R"({"show_web":1, "ingot_one_card":"120"})", true},
        {R"({"show_web":"yes", "ingot_one_card":120})", true},
        {R"({"show_web":true, "ingot_one_card":120.0})", true},
        {R"({"show_web":0, "ingot_one_card":" 120"})", false},
        {R"({"show_web":"", "ingot_one_card":"120"})", false},
        {R"({"ingot_one_card":120})", false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.settings);
        // Starting from the opposite value makes a flag that was never written fail the test, also
        // where show_web is absent and must become false.
        gameData.sysData.show_web = !expected.showWeb;
        gameData.CreateSysData(json(expected.settings));
        EXPECT_EQ(gameData.sysData.show_web, expected.showWeb);
        EXPECT_EQ(gameData.sysData.ingot_one_card, 120);
    }
}

TEST_F(Tables, AGoodIsFoundByItsFirstRow) {
    EXPECT_FALSE(GameData::FindShopdata(GOOD_PHY_REFILL));

    gameData.createShopData(json(R"([{"id":"1", "good_id":"4"}, {"id":"2", "good_id":"2", "ingot":"30"},
                                     {"id":"3", "good_id":"2", "ingot":"50"}])"));
    // Two rows sell good 2, at 30 and at 50. The first one counts.
    EXPECT_EQ(GameData::FindShopdata(GOOD_PHY_REFILL)->ingot, 30);
    EXPECT_FALSE(GameData::FindShopdata(GOOD_COIN_REFILL));
}

TEST_F(Tables, StaticRowsKeepTheirDecimalsAndTheirHandbookOrder) {
    gameData.createUncommonLevelList(
        json(R"([{"uncommon":"3", "growth_rate":"1.25", "growth_rate_high":"2"}, {"growth_rate":1.5}])"));
    gameData.createBaseHero(json(R"([{"id":7, "sort":0}, {"id":8, "sort":"2"}])"));
    gameData.createSkillList(json("[]"));

    // These decimals have exact binary forms, so they can be compared without a tolerance.
    EXPECT_THAT(column(gameData.uncommonLevelList, &UncommonLevelData::growth_rate),
                ElementsAre(1.25f, 1.5f));
    EXPECT_EQ(gameData.uncommonLevelList[0]->growth_rate_high, 2.0f);
    EXPECT_THAT(column(gameData.baseHeroList, &BaseHeroData::sort), ElementsAre(0, 2));
    EXPECT_THAT(gameData.skillList, IsEmpty());
}

TEST_F(Tables, GateListsAreReplaced) {
    DimenGateCreate creatable;
    DimenGateData open;
    // The second load is shorter than the first: one row must remain, not four, and none of the
    // three blank ones.
    for (const char* gates : {"[{}, {}, {}]", R"([{"gate_id":4, "reward":[{"type":"元宝", "v1":20}]}])"}) {
        creatable.createData(json(gates));
        open.createData(json(gates));
    }

    EXPECT_THAT(column(open.modelList, &GateSummary::gate_id), ElementsAre(4));
    ASSERT_EQ(creatable.modelList.size(), 1u);
    EXPECT_EQ(creatable.modelList[0]->reward.at(0)->asReward().reward_type, REWARD_INGOT);
}

TEST_F(Tables, TheGateChatHoldsOneGateAtATime) {
    DimenGateTalkData& chat = DimenGateTalkData::shareCreate();
    // Before a first message the last id is 0.
    EXPECT_EQ(chat.getlastid(0), 0);

    chat.createData(json(R"([{"id":1}, {"id":2}])"), 5);
    // More messages for the same gate are appended; a different gate number, as below, drops the
    // old ones first.
    chat.createData(json(R"([{"id":3}])"), 5);
    EXPECT_THAT(ids(chat.modelList), ElementsAre(1, 2, 3));
    EXPECT_EQ(chat.getlastid(5), 3);

    chat.createData(json(R"([{"id":7}])"), 6);
    EXPECT_THAT(ids(chat.modelList), ElementsAre(7));
    // Gate 5 is no longer held, so its last id is 0 again and not the 7 of gate 6.
    EXPECT_EQ(chat.getlastid(5), 0);

    // The chat is a shared object, yet resetting the store must empty it too.
    resetGameData();
    EXPECT_EQ(chat.getlastid(6), 0);
}

}  // namespace
}  // namespace vaskor
