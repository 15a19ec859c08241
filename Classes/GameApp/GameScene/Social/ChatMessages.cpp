/*
 * Turns a list of JSON messages into one node, with the first message at the bottom and each later
 * one above it. The sender's id selects one of two Side tables, and the same arithmetic then
 * serves both sides. The bubble has to be built first, because its height places the avatar frame,
 * the icon group and the next message.
 */
#include "ChatMessages.h"

#include <cmath>

#include "GLSpriteBatchNode.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr float kTextSize = 32;
constexpr float kTextWidth = 320;
constexpr float kTallestSingleLine = 60;
constexpr Size kBubblePadding{55, 30};
constexpr float kTimeSize = 18;
constexpr float kTimeY = 3;
constexpr float kNameSize = 30;
constexpr float kAvatarRise = 20;
constexpr float kMessageGap = 65;

// How the messages of one side are laid out. Everything is anchored at the edge that faces that side.
struct Side {
    float edge;  // as an anchor: 0 left, 1 right
    const char* bubble;
    float bubbleX;
    Point textAt;
    float groupRise;  // from the top of the bubble to the icon group, which holds the next three
    Point iconAt;
    Point plateAt;
    Point nameAt;
    const char* partnerIdKey;
    const char* partnerNameKey;
};

constexpr Side kTheirs{.edge = 0,
                       .bubble = "chatbg_left.png",
                       .bubbleX = 100,
                       .textAt = {40, 15},
                       .groupRise = -70,
                       .iconAt = {45, 45},
                       .plateAt = {235, 100},
                       .nameAt = {142, 83},
                       .partnerIdKey = "send_player_id",
                       .partnerNameKey = "send_player_name"};

// The partner of an own message is the one it was sent to, hence player_id and player_name where
// the other side reads the sender's keys.
constexpr Side kOwn{.edge = 1,
                    .bubble = "chatbg_right.png",
                    .bubbleX = 480,
                    .textAt = {20, 15},
                    .groupRise = 20,
                    .iconAt = {-45, -45},
                    .plateAt = {-230, 10},
                    .nameAt = {-135, -7},
                    .partnerIdKey = "player_id",
                    .partnerNameKey = "player_name"};

// Wrapped when it needs more than a line, else only as wide as it is.
Ref<Label> messageLabel(const std::string& text) {
    auto words = label(text, kTextSize, TextBox{{kTextWidth, 0}, Align::Left}, kBlack);
    // The height is measured with the wrapping width still set. Up to 60 counts as one line, and
    // dropping the box then lets the bubble shrink to the words.
    if (words->height() <= kTallestSingleLine) words->setBox({});
    return words;
}

Ref<Node> speechBubble(JsonView message, const Side& side) {
    const auto words = messageLabel(message["msg"].text());
    // The bubble follows the measured text: words of 100 by 40 get one of 155 by 70.
    auto bubble = stretchedPicture(
        side.bubble, {words->width() + kBubblePadding.width, words->height() + kBubblePadding.height});
    bubble->add(words, {.at = side.textAt, .anchor = kLowerLeft});
    // The time stands outside the bubble, away from the speaker.
    bubble->add(label(message["intime"].text(), kTimeSize),
                {.at = Point{(1 - side.edge) * bubble->width(), kTimeY}, .anchor = Point{side.edge, 0}});
    return bubble;
}

Ref<Node> iconGroup(JsonView message, const Side& side, const Handler& onPartner) {
    auto group = make<Node>();
    const std::string name = message[side.partnerNameKey].text();
    const auto addTappable = [&](const std::string& face, Point at) {
        // The partner's id travels in the tag and the name in the user data, so onPartner can take
        // both from the tapped node.
        group->add(GLSprite::create(face, onPartner), {.at = at, .tag = message[side.partnerIdKey].integer()})
            ->setUserData(name);
    };
    addTappable(GameData::getCardIconFilename(message["icon_filesign"].text()), side.iconAt);

    // Compares addresses, so side must refer to one of the two constants; a copy of kOwn would
    // count as the other side.
    const bool own = &side == &kOwn;
    // An own message without a partner's name gets only its icon, with no plate or name.
    if (own && name.empty()) return group;
    addTappable("聊天玩家名底框.png", side.plateAt);
    group->add(label(own ? "对 " + name : name, kNameSize),
               {.at = side.nameAt, .anchor = Point{side.edge, 0}});
    return group;
}

}  // namespace

Ref<Node> chatMessages(JsonView messages, const Handler& onPartner) {
    auto content = make<Node>();
    const auto avatarFrames = content->add(GLSpriteBatchNode::createWithDataFile("res.chatlist.png"));
    // A layer of its own above the batch of avatar frames, so that the icons are drawn over their
    // frames.
    const auto speech = content->add(make<Node>(), {.z = 1});
    float y = 0;
    for (const JsonView message : messages) {
        const Side& side = message["send_player_id"].integer() == gameData.playerData.id ? kOwn : kTheirs;
        const auto bubble = speech->add(speechBubble(message, side),
                                        {.at = Point{side.bubbleX, y}, .anchor = Point{side.edge, 0}});
        // The content's edge on the speaker's side, level with the top of the bubble. With y at
        // 135 and a bubble 70 high, an own message gives {kChatMessagesWidth, 205}.
        const Point corner{side.edge * kChatMessagesWidth, y + bubble->height()};
        avatarFrames->add(picture("聊天头像框.png"),
                          {.at = corner + Point{0, kAvatarRise}, .anchor = Point{side.edge, 1}});
        speech->add(iconGroup(message, side, onPartner), corner + Point{0, side.groupRise});
        // Rounded down so that each bubble starts at a whole number: a height of 70.5 plus the gap
        // of 65 moves y by 135.
        y += std::floor(bubble->height() + kMessageGap);
    }
    // The height includes the gap above the last message; without messages it is 0.
    content->setSize({kChatMessagesWidth, y});
    return content;
}

}  // namespace vaskor
