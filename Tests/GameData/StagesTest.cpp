/*
 * Checks how answers from the server change the stages in two lists of areas, dupList and
 * searchDupList. The fixture loads the same area into both, so that a test can update one and see
 * whether the other stays as it was. A stage state of 1 is cleared, 0 is open and -1 is locked.
 */
#include "StoreTest.h"

namespace vaskor {
namespace {

class Stages : public StoreTest {
protected:
    Stages() {
        const Json::Value areas = json(R"([{"id":"1", "state":"0", "get_star":3, "dup":[
            {"id":"11", "state":"1", "less_level":5}, {"id":"12", "state":"0"},
            {"id":"13", "state":"-1", "less_level":10}]}])");
        gameData.createDupList(areas);
        gameData.createSearchDupList(areas);
    }

    static std::vector<int> states(const Records<DupMainItem>& areas, int index = 0) {
        return column(areas.at(index)->dup, &DupItem::state);
    }
};

TEST_F(Stages, ARepeatedVictoryChangesOnlyTheStars) {
    // Stage 12 is already listed, so its answered state of 1 is not taken over; only get_star
    // moves, from 3 to 5.
    gameData.updateDupList(json(R"({"id":"1", "get_star":5, "dup":{"id":"12", "state":"1"}})"));
    gameData.updateDupStar(1, 12, 2);
    // There is no area 2, so these stars must not land on stage 11 of area 1.
    gameData.updateDupStar(2, 11, 3);

    ASSERT_EQ(gameData.dupList.size(), 1u);
    EXPECT_EQ(gameData.dupList[0]->get_star, 5);
    EXPECT_THAT(states(gameData.dupList), ElementsAre(1, 0, -1));
    EXPECT_THAT(column(gameData.dupList[0]->dup, &DupItem::pass_star), ElementsAre(0, 2, 0));
}

TEST_F(Stages, ANewStageClearsTheOpenOnes) {
    gameData.updateDupList(json(R"({"id":"1", "dup":{"id":"14", "state":"0"}})"));

    EXPECT_THAT(states(gameData.dupList), ElementsAre(1, 1, -1, 0));
    EXPECT_THAT(states(gameData.searchDupList), ElementsAre(1, 0, -1));
}

TEST_F(Stages, ANewAreaClearsEverythingBeforeIt) {
    gameData.updateSearchDupList(json(
        R"({"id":"2", "state":"0", "scene_filesign":"bg", "dup":{"id":"21", "state":"0", "step_phy":2}})"));

    ASSERT_THAT(column(gameData.searchDupList, &DupMainItem::state), ElementsAre(1, 0));
    // Unlike a new stage, a new area clears the locked 13 too.
    EXPECT_THAT(states(gameData.searchDupList), ElementsAre(1, 1, 1));
    EXPECT_EQ(gameData.searchDupList[1]->scene_filesign, "bg");
    EXPECT_THAT(column(gameData.searchDupList[1]->dup, &DupItem::step_phy), ElementsAre(2));
}

TEST_F(Stages, TheEndOfAMapClearsIt) {
    gameData.updateDupList({});
    gameData.clearallSearchDup();

    EXPECT_THAT(states(gameData.dupList), ElementsAre(1, 1, 1));
    EXPECT_THAT(states(gameData.searchDupList), ElementsAre(1, 1, 1));
    EXPECT_EQ(gameData.dupList[0]->state, STAGE_CLEARED);
    // clearallSearchDup leaves the state of the area itself alone, while the empty updateDupList
    // clears that as well.
    EXPECT_EQ(gameData.searchDupList[0]->state, STAGE_OPEN);
}

TEST_F(Stages, ALevelOpensOnlyTheLockedStagesThatItReaches) {
    gameData.updateSearchDupList(json(R"({"id":"1", "dup":{"id":"14", "state":"-1", "less_level":11}})"));
    // The limit is inclusive: level 10 opens 13, which asks for 10, but not 14, which asks for 11.
    gameData.openDupByPlayerLevel(10);

    EXPECT_THAT(states(gameData.dupList), ElementsAre(1, 0, 0));
    EXPECT_THAT(states(gameData.searchDupList), ElementsAre(1, 1, 0, -1));
}

}  // namespace
}  // namespace vaskor
