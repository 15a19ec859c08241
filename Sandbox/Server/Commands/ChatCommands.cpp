// The chat: one channel for everyone, and private messages that only their two parties see.
#include <fmt/chrono.h>

#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"

namespace sandbox {
namespace {

// Keeps both channels in one list sorted by time, and lets computer players answer with replies
// stamped a few seconds ahead. Sending inserts into that list; listing filters it by channel and
// reader, and holds back what still lies in the future. A recipient of 0 marks a message to
// everyone. The unread flag goes up when a private message is posted and is settled when its
// recipient lists the private channel.
enum Channel { kEveryone, kPrivate };

constexpr int kMaxCharacters = 40;
// Both channels share this limit, so busy public talk can push out private messages.
constexpr std::size_t kMessagesKept = 200;
constexpr std::size_t kMessagesShown = 20;
/// Less than the client waits between two fetches, so that its next one brings the reply.
constexpr Time kReplySeconds = 10;

const std::vector<std::string> kReplies{"幸会幸会!", "说得好,改日一起切磋。", "我正在探险,回头再聊。",
                                        "记得每天互赠体力哦!"};

Channel channelOf(const Context& context) {
    return static_cast<Channel>(context.request.number("msg_channel", kEveryone, kPrivate));
}

bool belongsTo(const ChatMessage& message, Channel channel, int reader) {
    if (channel == kEveryone) return message.to == 0;
    return message.to != 0 && (message.to == reader || message.from == reader);
}

Json::Value messageJson(World& world, const ChatMessage& message) {
    const Account& sender = world.player(message.from);
    const HeroKind& leader = kindOf(leaderOf(sender));
    return object({
        {"send_player_id", sender.id},
        {"send_player_name", sender.nickname},
        {"icon_filesign", leader.sign},
        {"icon_five_e", leader.element},
        {"msg", message.text},
        {"intime", fmt::format("{:%H:%M}", fmt::localtime(message.time))},
        {"player_id", message.to},
        {"player_name", message.to == 0 ? "" : world.player(message.to).nickname},
    });
}

Json::Value listMessages(Context& context) {
    const Channel channel = channelOf(context);
    std::vector<ChatMessage> shown;
    bool replyUnderWay = false;
    for (const ChatMessage& message : context.world.chat) {
        if (!belongsTo(message, channel, context.account.id)) continue;
        if (message.time <= context.now) {
            shown.push_back(message);
        } else {
            replyUnderWay = true;
        }
    }
    // A queued reply raises this flag at once, so a fetch before its time must not clear it. For a
    // message sent at 100 the reply bears 110: a fetch at 105 hides it and keeps the flag, one at
    // 110 shows it and clears the flag.
    if (channel == kPrivate) context.account.social.unreadChat = replyUnderWay;
    // The list is in time order, so cutting from the front leaves the latest 20.
    if (shown.size() > kMessagesShown) shown.erase(shown.begin(), shown.end() - kMessagesShown);
    const auto row = [&](const ChatMessage& message) { return messageJson(context.world, message); };
    return object({{"msg_list", arrayOf(shown, row)}});
}

void post(World& world, const ChatMessage& message) {
    if (message.to != 0) world.player(message.to).social.unreadChat = true;
    // Inserting by time, not at the end, keeps the order that listing and trimming rely on: a
    // message sent at 105 goes before a reply already queued for 110. Among equal times the
    // newcomer goes last.
    world.chat.insert(std::ranges::upper_bound(world.chat, message.time, {}, &ChatMessage::time), message);
    if (world.chat.size() > kMessagesKept) world.chat.erase(world.chat.begin());
}

int anyComputerPlayer(Context& context) {
    std::vector<int> ids;
    for (const auto& [id, account] : context.world.accounts) {
        if (account.computer) ids.push_back(id);
    }
    return context.random.pick(ids);
}

void postReply(Context& context, int from, int to) {
    post(context.world, {from, to, context.random.pick(kReplies), context.now + kReplySeconds});
}

Json::Value sendMessage(Context& context) {
    const int sender = context.account.id;
    const std::string words = context.request.text("msg");
    require(!words.empty() && characterCount(words) <= kMaxCharacters, "消息须为1到40个字");
    if (channelOf(context) == kEveryone) {
        post(context.world, {sender, 0, words, context.now});
        // Addressed to 0, the reply is public too and raises no unread flag.
        postReply(context, anyComputerPlayer(context), 0);
        return object();
    }
    const Account& other = context.world.player(context.request.number("recv_player_id"));
    require(other.id != sender, "不能给自己发消息");
    post(context.world, {sender, other.id, words, context.now});
    if (other.computer) postReply(context, other.id, sender);
    return object();
}

}  // namespace

CommandFamily chatCommands() {
    return {{"10082", listMessages}, {"10083", sendMessage}};
}

}  // namespace sandbox
