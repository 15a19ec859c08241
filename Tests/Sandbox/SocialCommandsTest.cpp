/*
 * Plays friends, stamina gifts and private messages against the sandbox server, with a computer
 * player as the other side where an immediate reaction is needed. State builds up from command to
 * command, so the order of the calls is part of each test.
 */
#include "SandboxTest.h"

namespace sandbox {
namespace {

using SocialCommandsTest = SandboxTest;

constexpr int kComputer = 901;

TEST_F(SocialCommandsTest, OnlyARequestCanBeAnsweredAndOnlyAFriendHelped) {
    enter();
    for (const char* command : {"10008", "10032", "10009", "10034", "10035", "10046"}) {
        EXPECT_EQ(refused(command, {{"friend_id", kComputer}}), 1) << command;
    }
}

TEST_F(SocialCommandsTest, AComputerFriendReturnsStaminaOnceADay) {
    enter();
    accepted("10007", {{"friend_id", kComputer}});
    // Accepted straight after the request, so the computer player has already become a friend. Its
    // gift in return is then reported by new_phy.
    accepted("10009", {{"friend_id", kComputer}});
    EXPECT_TRUE(accepted("10090")["new_phy"].asBool());
    accepted("10034", {{"friend_id", kComputer}});
    refused("10034", {{"friend_id", kComputer}});
    refused("10009", {{"friend_id", kComputer}});

    // The server's clock is moved, not the machine's, so the daily limit ends without waiting.
    server->advanceClock(std::chrono::hours(24));
    accepted("10009", {{"friend_id", kComputer}});
    accepted("10035", {{"friend_id", kComputer}});
    EXPECT_FALSE(accepted("10090")["new_phy"].asBool());
}

TEST_F(SocialCommandsTest, APrivateMessageReachesOnlyItsTwoParties) {
    const int recipient = server->account("recipient").id;
    enter("sender");
    // Taken before the private message, so that the equal list below proves that nothing leaked
    // into the public channel.
    const auto everyone = accepted("10082", {{"msg_channel", 0}});
    refused("10083", {{"msg_channel", 1}, {"recv_player_id", 0}, {"msg", "喂"}});
    refused("10083", {{"msg_channel", 1}, {"recv_player_id", recipient}, {"msg", std::string(41, 'a')}});
    accepted("10083", {{"msg_channel", 1}, {"recv_player_id", recipient}, {"msg", "密语"}});

    for (const std::string user : {"sender", "recipient", "bystander"}) {
        SCOPED_TRACE(user);
        enter(user);
        // The recipient's mark is up until channel 1 is read, and down afterwards.
        EXPECT_EQ(accepted("10090")["new_chat"], user == "recipient");
        EXPECT_EQ(accepted("10082", {{"msg_channel", 0}}), everyone);
        EXPECT_EQ(accepted("10082", {{"msg_channel", 1}})["msg_list"].size(), user == "bystander" ? 0u : 1u);
        EXPECT_FALSE(accepted("10090")["new_chat"].asBool());
    }
}

}  // namespace
}  // namespace sandbox
