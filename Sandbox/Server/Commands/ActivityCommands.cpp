// The tabs of the activity hub: worship, the lucky draw, gifts, invitations and the prize wheel.
#include <fmt/core.h>

#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

constexpr int kWorshipPoints = 30;
// Compared exactly with what the player types, and named in the message that refuses any other
// code.
constexpr const char* kGiftCode = "VASKOR";
constexpr Reward kActivityGift{RewardKind::Ingot, 100};
constexpr Reward kCodeGift{RewardKind::Coin, 20'000};
constexpr Reward kInvitationGift{RewardKind::Ingot, 50};

constexpr int kFlipPrice = 10;
constexpr int kSpinPriceStep = 10;
constexpr Time kBoardSeconds = 3600;

/// The "type" of a lucky draw's answer, and of a spin's.
enum LuckyPrize { kCoins = 0, kIngots = 1 };
enum SpinOutcome { kExpired = -1, kWon = 0 };

// The counter is a reference into the account's daily counts, so both gauges share this code and
// the VIP limit but are counted apart.
Json::Value worship(Context& context, Currency restored, int& worshipsToday) {
    // With a limit of 3, the third visit passes and the fourth is refused. The raised count of a
    // refused visit goes away with its draft of the world.
    require(++worshipsToday <= vipOf(context.account).worships, "今日参拜次数已用完");
    earn(context.account, restored, kWorshipPoints);
    return object({{"player_data", playerJson(context)}});
}

Json::Value worshipForWarWill(Context& context) {
    return worship(context, Currency::WarWill, context.account.daily.warWillWorships);
}

Json::Value worshipForStamina(Context& context) {
    return worship(context, Currency::Stamina, context.account.daily.staminaWorships);
}

Json::Value drawLucky(Context& context) {
    Account& account = context.account;
    // Every draw counts, paid or free: with one free draw a day, the second is the first to cost
    // ingots.
    if (++account.daily.luckyDraws > kFreeLuckyDraws) {
        spend(account, Currency::Ingot, catalogue().settings.prices.luckyDraw);
    }
    const bool ingots = context.random.chance(30);
    // The kind of prize sets the unit: a roll of 3 gives 15 ingots or 1500 coins.
    const int amount = context.random.between(1, 6) * (ingots ? 5 : 500);
    earn(account, ingots ? Currency::Ingot : Currency::Coin, amount);
    return object(
        {{"type", ingots ? kIngots : kCoins}, {"val", amount}, {"player_data", playerJson(context)}});
}

// The task list is built after the gift is sent, so the answer reflects the account as it is then.
Json::Value answerWithGift(Account& account, const std::string& title, const Reward& gift) {
    sendGift(account, title, "获得" + describe(gift), gift);
    return object({{"task_data", tasksJson(account)}});
}

Json::Value claimActivityGift(Context& context) {
    // The exchange sets the flag and returns its old value, so checking and marking are one step
    // and a second claim finds it set.
    require(!std::exchange(context.account.events.giftClaimed, true), "礼包已经领取过了");
    return answerWithGift(context.account, "活动礼包", kActivityGift);
}

Json::Value redeemGiftCode(Context& context) {
    // The code is checked before the flag is touched, so a wrong code doesn't use up the one
    // redemption.
    require(context.request.text("code") == kGiftCode, fmt::format("礼包码无效,试试{}", kGiftCode));
    require(!std::exchange(context.account.events.codeRedeemed, true), "该礼包码已经使用过了");
    return answerWithGift(context.account, "兑换礼包", kCodeGift);
}

Json::Value enterInvitationCode(Context& context) {
    Account& account = context.account;
    const std::string code = context.request.text("code");
    // No index of codes is kept: each account's code is worked out and compared until one matches.
    const auto owner = std::ranges::find_if(context.world.accounts, [&code](const auto& entry) {
        return invitationCodeOf(entry.second) == code;
    });
    require(owner != context.world.accounts.end(), "邀请码不存在");
    // A reference into the same draft world, so the changes to both accounts take effect together
    // or not at all.
    Account& inviter = owner->second;
    require(inviter.id != account.id, "不能输入自己的邀请码");
    // The flag belongs to the invited player, who can accept one invitation in all. The inviter
    // has only a count, so any number of players may use the same code.
    require(!std::exchange(account.events.wasInvited, true), "您已经接受过邀请了");

    ++inviter.events.invited;
    sendGift(inviter, "邀请有礼", account.nickname + "接受了你的邀请", kInvitationGift);
    return answerWithGift(account, "邀请有礼", kInvitationGift);
}

/// The first spin comes with the flip.
int spinPrice(const WheelBoard& board) {
    // Each spin wins exactly one new slot, so the slots won count the spins since the flip. The
    // price goes 0, 10, 20 and so on.
    return kSpinPriceStep * static_cast<int>(board.won.size());
}

Json::Value wheelStanding(const Context& context) {
    const WheelBoard& board = context.account.events.wheel;
    return object({
        {"player_data", playerJson(context)},
        {"times", static_cast<int>(board.won.size())},
        {"next_ingot", spinPrice(board)},
    });
}

Json::Value readWheel(Context& context) {
    // With 600 seconds left the answer says 600. At 0 it says -1, in step with spinWheel, which
    // treats that same second as expired.
    const Time left = context.account.events.wheel.until - context.now;
    return with(wheelStanding(context), {{"delay_time", left > 0 ? static_cast<int>(left) : -1},
                                         {"turntable_data", wheelJson(context.account)}});
}

Json::Value flipWheel(Context& context) {
    spend(context.account, Currency::Ingot, kFlipPrice);
    // Replaces the whole board even if it was still open, which frees all slots and brings the
    // spin price back to zero.
    context.account.events.wheel = {.until = context.now + kBoardSeconds, .won = {}};
    return readWheel(context);
}

// Every slot not yet won puts in as many lots as its percentage. If slots of 50, 30 and 20 are on
// the wheel and the first is won, the second holds 30 of the remaining 50 lots. The percentages
// therefore needn't add up to 100.
int pickSlot(const WheelBoard& board, Random& random) {
    const std::vector<Drop>& prizes = catalogue().rewards.wheel;
    std::vector<int> lots;
    for (int slot = 0; slot < std::ssize(prizes); ++slot) {
        if (!board.won.contains(slot)) lots.insert(lots.end(), prizes[slot].percent, slot);
    }
    // Once everything is won there is nothing to pick from, and only a new flip helps.
    require(!lots.empty(), "抽奖已完毕,请重新翻牌");
    return random.pick(lots);
}

Json::Value spinWheel(Context& context) {
    Account& account = context.account;
    WheelBoard& board = account.events.wheel;
    // An expired board gets a regular answer and costs nothing. A player who has never flipped
    // lands here too, since the time then is 0.
    if (board.until <= context.now) return with(wheelStanding(context), {{"type", kExpired}});

    // The order counts here. Picking first refuses an empty wheel before anything is charged, and
    // paying comes before the slot is recorded because the price depends on the number of slots
    // won: the other way round, the free first spin would cost 10.
    const int slot = pickSlot(board, context.random);
    spend(account, Currency::Ingot, spinPrice(board));
    board.won.insert(slot);
    // The slot is an index into the catalogue's wheel, the same list that pickSlot went through.
    const Reward& prize = catalogue().rewards.wheel[slot].reward;
    sendGift(account, "幸运转盘", "抽中" + describe(prize), prize);
    // Built after the slot is recorded, so it already quotes the next spin: after the first,
    // "times" is 1 and "next_ingot" 10.
    return with(wheelStanding(context), {
                                            {"type", kWon},
                                            {"turntable_data", wheelJson(account)[slot]},
                                            {"task_data", tasksJson(account)},
                                        });
}

}  // namespace

// These numbers must not occur in another family, or building the common table throws.
CommandFamily activityCommands() {
    return {
        {"10066", worshipForWarWill},   {"10067", worshipForStamina}, {"10068", drawLucky},
        {"10069", enterInvitationCode}, {"10073", claimActivityGift}, {"10074", flipWheel},
        {"10075", redeemGiftCode},      {"10076", spinWheel},         {"10081", readWheel},
    };
}

}  // namespace sandbox
