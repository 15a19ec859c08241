/*
 * Checks exploration: which events a step can bring, which stages may be entered and what a step
 * needs. The account is edited between requests to reach the wanted state directly.
 */
#include <set>

#include "Road.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

using ExploreTest = SandboxTest;

TEST_F(ExploreTest, EveryEventTypeOccursInPlay) {
    enter("veteran");
    accepted("10018", {{"dup_main_id", 22}, {"dup_id", 2201}});
    const std::set<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 101};
    std::set<int> seen;
    // Ends as soon as every type has occurred; 500 rounds are the limit after which a missing type
    // fails the test.
    for (int i = 0; i < 500 && seen != all; ++i) {
        const int step = i % 12;
        // Refills the stamina and sets the step each round, so neither cost nor earlier progress
        // stops the loop.
        edit([&](Account& account) {
            account.stamina.value = 10;
            account.exploration.step = step;
        });
        const int type = accepted("10019", {{"dup_id", 2201}, {"step", step}})["type"].asInt();
        // Steps run from 0 to 11, and the boss must stand on 11 and nowhere else.
        EXPECT_EQ(type == kStageBossEvent, step == 11);
        seen.insert(type);
    }
    EXPECT_EQ(seen, all);
}

TEST_F(ExploreTest, OnlyWhatHasBeenReachedAndCanBePaidIsExplored) {
    enter();
    refused("10018", {{"dup_main_id", 21}, {"dup_id", 2102}});
    refused("10018", {{"dup_main_id", 11}, {"dup_id", 1101}});
    accepted("10018", {{"dup_main_id", 21}, {"dup_id", 2101}});
    edit([](Account& account) {
        account.stamina.value = 1;
        // The queued event makes the outcome of the next step certain. The single point of stamina
        // pays for that step, so the one after it is refused with 1002.
        account.exploration.queued = {{kMiniGameEvent, kDodgeGame}};
    });
    accepted("10019", {{"dup_id", 2101}, {"step", 0}});
    accepted("10038", {{"result", true}});
    refused("10038", {{"result", true}});
    EXPECT_EQ(refused("10019", {{"dup_id", 2101}, {"step", 1}}), 1002);
}

}  // namespace
}  // namespace sandbox
