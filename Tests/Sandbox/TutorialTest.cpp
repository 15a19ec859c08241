// The account of a player in the tutorial: its start, and its end.
#include "SandboxTest.h"

namespace sandbox {
namespace {

class TutorialTest : public SandboxTest {
protected:
    // Enters anew each time, so calling it is itself a step of the test.
    Json::Value isNewOnEntry() {
        enter();
        return accepted("10049")["player_data"]["isnew"];
    }
};

TEST_F(TutorialTest, EveryEntryStartsAfreshUntilTheEnd) {
    enter();
    // Set after the first entry, so the next one is the first to find the account in the tutorial.
    edit([](Account& account) { account.inTutorial = true; });
    EXPECT_EQ(isNewOnEntry(), 1);
    accepted("10007", {{"friend_id", 901}});
    accepted("10017", {{"times", 1}});
    EXPECT_EQ(account().heroes.back().rarity, 3);

    enter();
    // The drawn hero is gone again, and so is the friendship on the other player's side.
    EXPECT_EQ(account().heroes.size(), 3u);
    EXPECT_FALSE(server->world().player(901).social.friends.contains(account().id));
    const std::size_t tasks = account().tasks.size();

    accepted("10017", {{"times", 1}});
    const Json::Value end = accepted("10048");
    const std::size_t withGifts = account().tasks.size();
    EXPECT_GT(withGifts, tasks);
    // A repeat gives the same answer and no second set of gifts.
    EXPECT_EQ(accepted("10048"), end);
    EXPECT_EQ(account().tasks.size(), withGifts);

    EXPECT_EQ(isNewOnEntry(), 0);
    // Three heroes from the start and the one drawn last, which this entry no longer takes away.
    EXPECT_EQ(account().heroes.size(), 4u);
}

}  // namespace
}  // namespace sandbox
