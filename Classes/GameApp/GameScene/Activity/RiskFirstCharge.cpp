/*
 * Lays out a text from gameData.sysData, a row of captioned icons and a button that opens the
 * recharge. The icons come from the reward table, except for the last one, triple speed, which is
 * put together here. The tab sends no request and keeps no state of its own.
 */
#include "RiskFirstCharge.h"

#include <map>

#include "GameData.h"
#include "RewardTables.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kOfferAt{330, 525};
constexpr TextBox kOfferBox{{300, 200}, Align::Left};
constexpr Point kRechargeAt{470, 250};
constexpr float kFirstEntryX = 100;
constexpr float kEntryPitch = 150;
// The entries from the table lie at 100, 250 and 400. A fourth would fall on 550 too, so the row
// has room for three of them.
constexpr float kTripleSpeedX = 550;
constexpr float kIconY = 227;
constexpr float kCaptionY = 164;

// The captions go by the kind alone, whatever the reward holds.
std::string captionOf(const Reward& reward) {
    static const std::map<std::string, std::string> kCaptions{{REWARD_COIN, "百万铜钱"},
                                                              {REWARD_CARD, "曜珀卡"},
                                                              {REWARD_ITEM, "神器宝箱"},
                                                              {REWARD_INGOT, "翻倍元宝"}};
    const auto found = kCaptions.find(reward.reward_type);
    // A kind without a caption gets an empty one, and its icon is still shown.
    return found == kCaptions.end() ? "" : found->second;
}

}  // namespace

bool RiskFirstCharge::GetIn() {
    addTopPanel();
    const auto backdrop = addBackdrop("活动-首充奖励.jpg");
    add(label(gameData.sysData.first_recharge, 25, kOfferBox), {.at = kOfferAt, .anchor = kUpperLeft});
    // Lottery is static, so it is passed without a target object.
    backdrop->add(roundButton(kRoundRedButton, "充值", &RiskFirstCharge::Lottery), kRechargeAt);

    float x = kFirstEntryX;
    for (const auto& reward : MActivityFirstRecharge::shareMActivityFirstRecharge().getArray()) {
        addEntry(getIcon(*reward), captionOf(*reward), x);
        x += kEntryPitch;
    }
    const auto tripleSpeed = picture("list_icon_frame_1.png");
    tripleSpeed->add(picture("三倍速.png"), tripleSpeed->centre());
    addEntry(tripleSpeed, "3倍速", kTripleSpeedX);
    return true;
}

void RiskFirstCharge::addEntry(Ref<Node> icon, std::string caption, float x) {
    add(std::move(icon), Point{x, kIconY});
    add(label(std::move(caption), 24), Point{x, kCaptionY});
}

}  // namespace vaskor
