/*
 * Sends the activity commands to a sandbox server and checks the prize board and the gifts.
 * Balances are set through edit and compared with what the answers announce.
 */
#include <set>

#include "SandboxTest.h"

namespace sandbox {
namespace {

using ActivityCommandsTest = SandboxTest;

TEST_F(ActivityCommandsTest, ABoardGivesEachOfItsPrizesOnceAtThePriceAnnounced) {
    enter();
    edit([](Account& account) { account.ingot = 1'000; });
    // Before the board has been asked for with 10074, a spin is accepted but answers type -1.
    EXPECT_EQ(accepted("10076")["type"], -1);

    Json::Value standing = accepted("10074");
    std::set<int> won;
    for (int spin = 0; spin < 12; ++spin) {
        // Each answer announces the price of the next spin, so the expected balance is worked out
        // before spinning.
        const int left = account().ingot - standing["next_ingot"].asInt();
        standing = accepted("10076");
        EXPECT_EQ(account().ingot, left);
        won.insert(standing["turntable_data"]["id"].asInt());
    }
    // Twelve spins with twelve different ids mean that no prize came twice; a thirteenth spin is
    // refused.
    EXPECT_EQ(won.size(), 12);
    refused("10076");

    edit([](Account& account) { account.ingot = 9; });
    EXPECT_EQ(refused("10074"), 1003);
    EXPECT_EQ(accepted("10081")["times"], 12);
}

TEST_F(ActivityCommandsTest, NoGiftIsGivenTwiceOrForAWrongCode) {
    enter();
    accepted("10073");
    refused("10073");
    refused("10075", {{"code", "vaskor"}});
    refused("10069", {{"code", ""}});
    refused("10069", {{"code", "V" + std::to_string(account().id)}});
}

}  // namespace
}  // namespace sandbox
