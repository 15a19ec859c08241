/*
 * Builds the content of rows for friends, friend requests and allies in a fight. Both
 * `getTopSprite` overloads start from `playerContent`, which draws the name, levels and portrait,
 * and add only what differs: a stamina note or two buttons. `getTopSpriteForFightHero` builds its
 * row separately, with positions of its own and an icon that can take a handler. Each call makes a
 * new sprite and hands it to the caller.
 */
#include "friendsListItemCreateor.h"

#include "Badges.h"
#include "GLRes.h"
#include "GameData.h"
#include "GameKit.h"
#include "IconSprite.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFriendNameAt{125, 56};
constexpr Point kFriendLevelAt{350, 58};
constexpr Color kFriendLevelColor{179, 254, 1};
constexpr Point kPortraitAt{0, 10.5};
constexpr Point kAcceptAt{300, 35};
constexpr Point kRefuseAt{450, 35};
constexpr Point kStaminaAt{350, 20};

constexpr Point kAllyNameAt{130, 57};
constexpr Point kRelationAt{350, 57};
constexpr Point kAllyLevelAt{440, 57};
constexpr Point kPointsAt{110, 20};
constexpr Color kPointsColor{255, 255, 100};
constexpr Point kLeaderSkillAt{350, 20};
constexpr int kAllyTextZ = 10;
constexpr Point kTypeBadgeAt{112, 75};
constexpr int kTypeBadgeZ = 99;

// The positions above are the lower left corners of the texts, so a longer name grows to the right
// and keeps its start in place.
Ref<Node> text(std::string words, float size, Color color) {
    return shadowLabel(std::move(words), size, color, kLowerLeft);
}

Ref<Sprite> playerContent(const FriendData& player) {
    GLRes::loadRes("res.icon.rzp");
    auto content = make<Sprite>();
    content->add(text(player.player_nickname, 26, kWhite), kFriendNameAt);
    content->add(text(fmt::format("等级:{}", player.player_level), 26, kFriendLevelColor), kFriendLevelAt);
    content->add(picture(GameData::getCardIconFilename(player.filesign)),
                 {.at = kPortraitAt, .anchor = kLowerLeft});
    // These digits give the hero's level, while the text beside the name gives the player's.
    addLevelDigits(*content, player.hero_level);
    return content;
}

}  // namespace

Ref<Sprite> friendsListItemCreateor::getTopSprite(const FriendData& player) {
    auto content = playerContent(player);
    // The flag alone is not enough: a player in any other state gets no note, even with `phy_flag`
    // set.
    if (player.phy_flag && player.state == FRIEND_STATE_FRIEND)
        content->add(text("可领取体力", 24, kGreen), kStaminaAt);
    return content;
}

Ref<Sprite> friendsListItemCreateor::getTopSprite(const FriendData& player, Handler onAccept,
                                                  Handler onRefuse) {
    auto content = playerContent(player);
    // Both buttons carry the same tag, so the tag tells the player and only the choice of handler
    // tells the answer.
    content->add(GLSprite::create("同意按钮1.png", "同意按钮2.png", std::move(onAccept)),
                 {.at = kAcceptAt, .tag = player.player_id});
    content->add(GLSprite::create("拒绝按钮1.png", "拒绝按钮2.png", std::move(onRefuse)),
                 {.at = kRefuseAt, .tag = player.player_id});
    return content;
}

Ref<Sprite> friendsListItemCreateor::getTopSpriteForFightHero(const FightingFriend& ally, Handler onIcon) {
    auto content = make<Sprite>();
    content->add(text(ally.player_nickname, 26, kWhite), kAllyNameAt);
    addRowIcon(*content, IconSprite::create(ally.filesign, ally.five_e, std::move(onIcon)), ally.id);
    addLevelDigits(*content, ally.hero_level);

    // The label asks for type 1, the points below for any type but 0. Type 1 thus gives "好基友" with
    // 10 points, and type 0 gives "冒险家" with 5.
    const bool isFriend = ally.type == 1;
    content->add(isFriend ? text("好基友", 24, kGreen) : text("冒险家", 24, kItemNameColor), kRelationAt,
                 kAllyTextZ);
    content->add(text(fmt::format("等级:{}", ally.player_level), 20, kWhite), kAllyLevelAt, kAllyTextZ);
    content->add(text(ally.type != 0 ? "可获有友情点:10" : "可获有友情点:5", 24, kPointsColor), kPointsAt,
                 kAllyTextZ);
    // An ally without a leader name gets no skill line, and no skill is looked up.
    if (!ally.hero_leader_name.empty()) {
        const std::string skill = leaderSkillName(ally.hero_leader_name, ally.hero_leader_level);
        content->add(text(skill, 24, kGreen), kLeaderSkillAt, kAllyTextZ);
    }
    // Its z of 99 keeps the badge above the row's texts, which lie at 10.
    content->add(GameKit::attributeSprite(ally.hero_type), kTypeBadgeAt, kTypeBadgeZ);
    return content;
}

}  // namespace vaskor
