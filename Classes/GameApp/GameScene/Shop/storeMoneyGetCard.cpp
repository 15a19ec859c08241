/*
 * Adapts the shared draw screen to ingots: the prices shown allow for draw tickets, and a refused
 * draw leads to the recharge question unless the network was at fault.
 */
#include "storeMoneyGetCard.h"

#include <algorithm>

#include "Answer.h"
#include "GameData.h"
#include "GameKit.h"
#include "Guide.h"
#include "RechargeQuestion.h"
#include "RowContent.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr CardDrawView::Look kLook{
    .bannerAt = {320, 610}, .buttonY = 228, .infoPicture = "元宝抽奖信息.png", .infoAt = {320, 365}};
constexpr Point kTicketsAt{286, 416};
constexpr Point kPriceOfOneAt{380, 378};
constexpr Point kPriceOfTenAt{380, 348};
constexpr Point kTipsAt{320, 277};

// The "msg" of NETWORK_FAILURE_REPLY.
constexpr char kNetworkFailureText[] = "网络不通";

}  // namespace

Ref<storeMoneyGetCard> storeMoneyGetCard::create() {
    return makeScreen<storeMoneyGetCard>(VIEW_INGOT_DRAW);
}

storeMoneyGetCard::storeMoneyGetCard() : CardDrawView(DRAW_KIND_INGOTS, kLook) {}

void storeMoneyGetCard::addFigures() {
    const SysData& prices = gameData.sysData;
    const auto stack = GameData::FindProperty(ITEM_DRAW_TICKET);
    // A bag without tickets has no stack, which counts as 0.
    const std::int64_t tickets = stack ? stack->num : 0;
    addFigure(tickets, kTicketsAt);
    addFigure(tickets >= 1 ? 0 : prices.ingot_one_card, kPriceOfOneAt);
    // Each ticket takes the price of a single draw off the price of ten, but never below 0. If one
    // costs 100 and ten cost 900, 3 tickets leave 600, and 9 or more leave 0.
    addFigure(std::max<std::int64_t>(prices.ingot_ten_card - tickets * prices.ingot_one_card, 0),
              kPriceOfTenAt);
    add(outlinedLabel(prices.ten_getcard_tips, 30, kItemNameColor), kTipsAt, 5);
}

void storeMoneyGetCard::GetOneCard() {
    // The tutorial's copy of the button makes no sound of its own.
    if (Guide::active()) GameKit::playClickSound();
    CardDrawView::GetOneCard();
}

void storeMoneyGetCard::showDrawRefusal(const Answer& answer) {
    // A network failure is told apart by its text alone, so the constant must match that message
    // exactly.
    if (answer.msg() == kNetworkFailureText) return showRefusal(answer);
    Guide::actionFailed();
    askToRecharge({.text = answer.msg()});
}

}  // namespace vaskor
