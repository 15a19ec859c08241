// The question that follows a purchase for which the player has too few ingots: "充值" or "取消".
//
//     if (answer.code() == REPLY_CODE_NO_INGOTS) askToRecharge();
//     askToRecharge({.title = "", .returnViewId = VIEW_ACTIVITIES});
#pragma once

#include <optional>
#include <string>

namespace vaskor {

inline constexpr char kNoIngotsText[] = "元宝不足";

struct RechargeQuestion {
    std::string title = "提示";
    std::string text = kNoIngotsText;
    // Where the recharge screen returns to. Without it "充值" runs MainFrameScene::Nogolt.
    std::optional<int> returnViewId{};
};

void askToRecharge(const RechargeQuestion& question = {});

}  // namespace vaskor
