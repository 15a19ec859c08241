/*
 * Turns a reward into an icon and a caption by branching on its kind. `rewardIcon` and
 * `captionText` make the same tests on `reward_type`, except that a fragment has an icon and no
 * caption. A new kind that is just an amount needs one entry in `kAmountPictures`, which both of
 * them and `amountPicture` consult; any other new kind needs a branch in each of the two.
 */
#include "RewardArt.h"

#include "EquipSprite.h"
#include "GameData.h"
#include "IconSprite.h"
#include "Pictures.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace vaskor {
namespace {

constexpr float kCaptionSize = 20;
constexpr Color kCaptionColour{94, 50, 30};
constexpr int kEquipmentGradeZ = 2;

// The kinds that are just an amount.
const std::map<std::string, std::string> kAmountPictures{
    {REWARD_COIN, "任务_铜钱.png"},
    {REWARD_EXP, "任务_XP.png"},
    {REWARD_INGOT, "任务_元宝1.png"},
    {REWARD_FRIEND_POINT, "任务_友情.png"},
};

// Item names that would not fit under an icon.
const std::map<std::string, std::string> kShortItemNames{
    {"体力恢复药水(小)", "小体力药水"}, {"体力恢复药水(大)", "大体力药水"},
    {"战意恢复药丸(小)", "小战意药丸"}, {"战意恢复药丸(大)", "大战意药丸"},
    {"超级抽奖宝玉", "抽奖宝玉"},       {"英雄背包扩充令牌", "扩英雄背包"},
    {"装备背包扩充令牌", "扩装备背包"},
};

// The id arrives as text and is read as a number. Callers have to expect null for an id that is
// not in the property list.
Ref<Property_data> itemOf(const Reward& reward) {
    return findById(gameData.mainPropertyList, GLJson::leadingInteger(reward.v1));
}

Ref<Sprite> framed(const std::string& name) {
    auto frame = picture("list_icon_frame_1.png");
    frame->add(picture(name), frame->centre());
    return frame;
}

Ref<Sprite> equipmentIcon(const Reward& reward) {
    // An empty `v4` names no particular piece, so a general weapon picture stands for it, without
    // a grade badge.
    if (reward.v4.empty()) return framed("任务_武器.png");
    return EquipSprite::create(reward.v4, GLJson::leadingInteger(reward.v3), {}, kEquipmentGradeZ);
}

// No value means that there is to be no label at all. An empty string is different: a card whose
// hero is not in the catalogue still gets a label, with nothing in it.
std::optional<std::string> captionText(const Reward& reward) {
    const std::string& kind = reward.reward_type;
    if (kAmountPictures.contains(kind)) return reward.v1;
    if (kind == REWARD_EQUIP) return reward.v4.empty() ? "武器" : reward.v2;
    if (kind == REWARD_CARD) {
        const auto hero = findById(gameData.baseHeroList, GLJson::leadingInteger(reward.v1));
        return hero ? hero->short_name : "";
    }
    if (const auto item = kind == REWARD_ITEM ? itemOf(reward) : nullptr) {
        // Names without a short form are shown in full.
        return kShortItemNames.contains(item->name) ? kShortItemNames.at(item->name) : item->name;
    }
    return std::nullopt;
}

}  // namespace

Ref<Sprite> rewardIcon(const Reward& reward) {
    const std::string& kind = reward.reward_type;
    log("Reward icon: {}", kind);
    // The test has to come first, because `at` throws for a key that is not in the map.
    if (kAmountPictures.contains(kind)) return framed(kAmountPictures.at(kind));
    if (kind == REWARD_EQUIP) return equipmentIcon(reward);
    if (kind == REWARD_CARD) return IconSprite::create(reward.v4, reward.v5);
    if (kind == REWARD_CHIP) return IconSprite::createChip(reward.v3, reward.v5);
    const auto item = kind == REWARD_ITEM ? itemOf(reward) : nullptr;
    // The picture is named after the item's `filesign`: "abc" gives "abc.png".
    return item ? framed(item->filesign + ".png") : nullptr;
}

Ref<Sprite> amountPicture(const std::string& kind) {
    return kAmountPictures.contains(kind) ? picture(kAmountPictures.at(kind)) : nullptr;
}

Ref<Label> rewardCaption(const Reward& reward) {
    log("Reward caption: {}", reward.reward_type);
    const auto text = captionText(reward);
    if (!text) return nullptr;
    auto caption = make<Label>(*text, kCaptionSize);
    caption->setColor(kCaptionColour);
    return caption;
}

}  // namespace vaskor
