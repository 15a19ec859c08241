// The chat: its two channels, its bubbles and its periodic fetch.
#include "GameData.h"
#include "Journey.h"

namespace vaskor {
namespace {

// Holds characters with a meaning in JSON, printf and fmt, so a text that is wrongly escaped or
// used as a format would not arrive unchanged.
constexpr const char* kAwkward = R"("a\b%s%n{})";

// say goes through the input and the send button as a player would, while post puts a message
// straight into the server's world, where the client finds it at its next fetch.
class ChatJourney : public Journey {
protected:
    void openChat() {
        press("社交按钮");
        press("社交-聊天");
        expectView(VIEW_CHAT);
    }

    void say(const std::string& words) {
        press("聊天上框内框");
        type(words);
        press("聊天发送按钮");
        wait(0.2);
    }

    // A message with to at 0 goes to everyone; a player's id makes it private to that player.
    void post(int from, int to, const std::string& text) {
        server().editWorld([&](sandbox::World& world) { world.chat.push_back({from, to, text}); });
    }

    // The line above the input, as opposed to the name plates.
    std::string recipient() { return expect(Target("对").within({{0, 820}, {320, 60}})).name; }
};

TEST_F(ChatJourney, AFriendsReplyArrivesByThePoll) {
    loginAs();
    press("社交按钮");
    press("社交-好友列表");
    wait(1.5);
    press(Target("战场内容框").near("青衫旧"));
    press("发送信息");
    EXPECT_EQ(views(), std::vector{VIEW_CHAT});
    EXPECT_EQ(recipient(), "对 青衫旧");
    EXPECT_EQ(sent("10082"), 2u);

    press("聊天发送按钮");
    EXPECT_EQ(sent("10083"), 0u);
    // Ten characters four times fill the limit of 40. The 41st is dropped, so the message sent is
    // exactly forty.
    std::string forty;
    for (int i = 0; i < 4; ++i) forty += "今晚一起去打首领好吗";
    press("聊天上框内框");
    type(forty + "多");
    expect("还可以输入0字");
    press("聊天发送按钮");
    expect("还可以输入40字");
    EXPECT_EQ(lastRequest("10083")["msg"], forty);
    const Rect own = expect("chatbg_right").bounds;
    EXPECT_FLOAT_EQ(own.size.width, 375);
    EXPECT_FLOAT_EQ(own.origin.x + own.size.width, 510);

    // The reply is not there after 19 and shows within the next 2, since it comes with the
    // periodic fetch and not by itself.
    wait(19);
    EXPECT_FALSE(shows("chatbg_left"));
    const Rect reply = expect("chatbg_left", 2).bounds;
    EXPECT_FLOAT_EQ(reply.origin.x, 130);
    EXPECT_GT(reply.origin.y, expect("chatbg_right").bounds.origin.y);
    snap("chat-private");

    // The next fetch brings nothing new, and is the last.
    const auto fetches = sent("10082");
    wait(65);
    EXPECT_EQ(sent("10082"), fetches + 1);
}

TEST_F(ChatJourney, AwkwardTextReachesAnotherPlayerAsItIs) {
    server().editAccount("other", [](sandbox::Account& account) { account.nickname = kAwkward; });
    loginAs("other");
    openChat();
    say(std::string("说") + kAwkward);

    loginAs();
    openChat();
    expect(Target(std::string("说") + kAwkward).exactly());
    snap("chat-awkward");
    // A tap on the name plate chooses the recipient, so what is said next is private.
    press(Target(kAwkward).exactly());
    EXPECT_EQ(recipient(), std::string("对 ") + kAwkward);
    say("悄悄话");

    loginAs("other");
    waitUntil([] { return gameData.new_chat; });
    openChat();
    // The chat opens on the public channel, so the private words show after the switch; reading
    // them chooses no recipient.
    EXPECT_FALSE(shows("悄悄话"));
    press("社交_个人按钮");
    expect("悄悄话");
    EXPECT_EQ(recipient(), "对所有人");
}

TEST_F(ChatJourney, TheLabelAlwaysNamesTheRecipient) {
    const int self = account().id;
    post(self, 902, "在吗");
    post(903, self, "你好");
    loginAs();
    openChat();
    press("社交_个人按钮");
    press("醉卧沙场");
    EXPECT_EQ(recipient(), "对 醉卧沙场");
    // She has written nothing, so only the tapped plate knows her name.
    press("对 小桃红");
    EXPECT_EQ(recipient(), "对 小桃红");
    say("回个话");
    EXPECT_EQ(lastRequest("10083")["recv_player_id"], 902);

    press("社交_所有人按钮");
    press("社交_个人按钮");
    EXPECT_EQ(recipient(), "对所有人");
}

// The same messages in another wording count as a change: each answer whose text differs arms the next fetch.
TEST_F(ChatJourney, AnAnswerWhoseTextDiffersArmsTheNextFetch) {
    post(account().id, 0, "大家好");
    loginAs();
    openChat();
    expect("大家好");
    EXPECT_EQ(sent("10082"), 1u);
    // The newline changes the text but not the messages, and for one answer. The fetches thus
    // bring A, A with a newline, A and A: the second and third differ from the one before, the
    // fourth does not.
    server().rewriteAnswer("10082", [](const std::string& text) { return text + "\n"; });
    wait(21);
    EXPECT_EQ(sent("10082"), 2u);
    // Back to the first wording, which differs from the latest; then the same text again ends the chain.
    wait(20);
    EXPECT_EQ(sent("10082"), 3u);
    wait(20);
    EXPECT_EQ(sent("10082"), 4u);
    wait(45);
    EXPECT_EQ(sent("10082"), 4u);
    expect("大家好");
}

TEST_F(ChatJourney, OnesOwnIconOnAPublicMessageChoosesNobody) {
    post(account().id, 0, "大家好");
    loginAs();
    openChat();
    press("聊天头像框");
    EXPECT_EQ(lastRequest("10082")["msg_channel"], 1);
    EXPECT_EQ(recipient(), "对所有人");
}

TEST_F(ChatJourney, ALongListStartsAtTheLatestAndIsReplacedWhole) {
    const int self = account().id;
    for (int i = 1; i <= 12; ++i) post(i % 3 == 0 ? self : 900 + i, 0, "第" + std::to_string(i) + "句");
    loginAs();
    openChat();
    expect("第12句");
    snap("chat-all");
    EXPECT_FALSE(shows("第7句"));
    drag({560, 200}, {560, 600});
    expect("第7句");

    // The first round trip sets the measure, once both channels have been built. An equal count
    // after the second shows that replaced rows do not stay alive.
    const auto nodesAfterRoundTrip = [this] {
        press("社交_个人按钮");
        press("社交_所有人按钮");
        wait(1);
        return Node::liveCount();
    };
    const int nodes = nodesAfterRoundTrip();
    EXPECT_EQ(nodesAfterRoundTrip(), nodes);
}

TEST_F(ChatJourney, OnlyALackOfIngotsIsReported) {
    loginAs();
    server().refuseRequest("10082", "稍后再试");
    openChat();
    wait(25);
    // A refused fetch arms no further one, so a wait longer than the period adds no request.
    EXPECT_EQ(sent("10082"), 1u);

    server().refuseRequest("10083", "稍后再试");
    say("大家好");
    EXPECT_FALSE(shows("稍后再试"));
    // The refused words stay in the input: 40 - 3 = 37. The next press sends them again without
    // typing.
    EXPECT_TRUE(shows("还可以输入37字"));
    server().refuseRequest("10083", "", 1003);
    press("聊天发送按钮");
    expect("元宝不足");
    press("充值");
    expectView(VIEW_RECHARGE);
}

}  // namespace
}  // namespace vaskor
