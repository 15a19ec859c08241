/*
 * Applies experience, deeds, payments and elapsed time to an account. Rewards are not credited
 * directly: they go through sendGift into account.tasks, and issuedMilestones remembers which
 * milestones were sent, so sendDueMilestones can be called after any change. catchUp brings the
 * gauges and the day up to now, and has to run before the seconds to the next point are asked for.
 */
#include "Progress.h"

#include <fmt/format.h>

#include <ctime>

#include "Figures.h"
#include "Inventory.h"

namespace sandbox {
namespace {

constexpr Time kDaySeconds = Time{24} * 60 * 60;
constexpr int kDailySkillLessons = 1;

// Level and friends are read live, so those goals can also fall back, for example when a friend is
// lost. Other goals use the counter, and one that was never recorded counts as 0.
int progressOf(const Account& account, Goal goal) {
    if (goal == Goal::Level) return account.level;
    if (goal == Goal::Friends) return static_cast<int>(account.social.friends.size());
    return account.deeds.contains(goal) ? account.deeds.at(goal) : 0;
}

void sendDue(Account& account, const std::vector<Milestone>& table, int reached, const char* title,
             const char* intro) {
    for (const Milestone& milestone : table) {
        // The step is tested first, because inserting an unreached milestone would mark it as
        // sent. One set serves all reward tables, so milestone ids must be unique across them. A
        // jump over several steps sends each of them.
        if (milestone.step <= reached && account.events.issuedMilestones.insert(milestone.id).second) {
            sendGift(account, title, fmt::format(fmt::runtime(intro), milestone.step), milestone.reward);
        }
    }
}

void sendVipGifts(Account& account, const VipLevel& level) {
    const std::string intro = fmt::format("成为VIP{}", level.id);
    sendGift(account, "VIP奖励", intro, {.kind = RewardKind::Hero, .id = level.hero});
    sendGift(account, "VIP奖励", intro, {.kind = RewardKind::Coin, .count = level.coin});
    // Suit 0 means that the level brings no equipment; hero and coin have been sent by then.
    if (level.suit == 0) return;
    for (const int piece : catalogue().suits.get(level.suit).pieces) {
        sendGift(account, "VIP奖励", intro, {.kind = RewardKind::Equipment, .id = piece});
    }
}

void regenerate(Gauge& gauge, int limit, int period, Time now) {
    if (gauge.value < limit && gauge.since <= now) {
        // The gain is capped at the free room before the cast to int, so a long absence cannot
        // overfill the gauge.
        const Time points = std::min<Time>((now - gauge.since) / period, limit - gauge.value);
        gauge.value += static_cast<int>(points);
        // Moves on by whole points only, which keeps the started one. With a period of 300 and 700
        // seconds gone, 2 points are added, since moves by 600, and 100 seconds still count.
        gauge.since += points * period;
    }
    // A full gauge saves up no time, so the first point spent later takes a whole period to
    // return. A start in the future, after the clock was set back, is also reset. A value above
    // the limit is left alone.
    if (gauge.value >= limit || gauge.since > now) gauge.since = now;
}

int secondsToNextPoint(const Gauge& gauge, int limit, int period, Time now) {
    // Relies on regenerate having run with the same now, which leaves less than one period since
    // the start. With 100 of 300 seconds gone the result is 200.
    return gauge.value >= limit ? 0 : period - static_cast<int>(now - gauge.since);
}

void beginDay(Account& account, int today) {
    Attendance& attendance = account.attendance;
    // After lastDay 100, day 101 extends the streak, while day 102 starts again at 1.
    attendance.streak = today == attendance.lastDay + 1 ? attendance.streak + 1 : 1;
    attendance.total += 1;
    attendance.lastDay = today;
    account.daily = {};
    // Tops up to the daily number without adding to what is left, so unused lessons do not pile up
    // and a larger stock is kept.
    account.freeSkillLessons = std::max(account.freeSkillLessons, kDailySkillLessons);
    // Comes last because the login rewards read the new streak and total.
    sendDueMilestones(account);
}

}  // namespace

void gainExp(Account& account, int exp) {
    account.exp += exp;
    while (account.level < kMaxPlayerLevel && account.exp >= limitsOf(account).exp) {
        // The cost belongs to the level being left, so it is taken off before the level rises. If
        // two levels cost 100 and 150, then 270 experience passes both and leaves 20.
        account.exp -= limitsOf(account).exp;
        ++account.level;
        // The larger value wins, so a gauge that is already above the new limit loses nothing.
        account.stamina.value = std::max(account.stamina.value, limitsOf(account).stamina);
        account.warWill.value = std::max(account.warWill.value, limitsOf(account).warWill);
        sendDueMilestones(account);
    }
    // Nothing is left to buy at the top level, so surplus experience is dropped.
    if (account.level == kMaxPlayerLevel) account.exp = 0;
}

void recordDeed(Account& account, Goal goal, int times) {
    account.deeds[goal] += times;
}

bool isClaimable(const Account& account, const Task& task) {
    return progressOf(account, task.goal) >= task.target;
}

void sendGift(Account& account, const std::string& title, const std::string& intro, const Reward& reward) {
    account.tasks.push_back({.id = newRecordId(account), .title = title, .intro = intro, .reward = reward});
}

void sendDueMilestones(Account& account) {
    // Returns before anything is marked as issued, so rewards held back here are still due on a
    // later call.
    if (account.inTutorial) return;
    const RewardTables& tables = catalogue().rewards;
    sendDue(account, tables.levels, account.level, "冲级奖励", "等级达到{}级");
    sendDue(account, tables.loginStreak, account.attendance.streak, "连续登录奖励", "连续登录{}天");
    sendDue(account, tables.loginTotal, account.attendance.total, "累计登录奖励", "累计登录{}天");
    sendDue(account, tables.firstWeek, account.attendance.total, "七日登录奖励", "登录第{}天");
    sendDue(account, tables.firstRecharge, account.payments.totalRmb, "首充奖励", "完成首次充值");
}

bool bookPayment(Account& account, const std::string& orderId) {
    const auto order = std::ranges::find(account.payments.orders, orderId, &Order::id);
    // An order that is already paid is turned away, so a repeated payment notice brings nothing
    // twice.
    if (order == account.payments.orders.end() || order->paid) return false;
    const RechargeOffer& offer = catalogue().offers.get(order->offer);
    // Read before the total grows, because the loop below sends the gifts of each level gained.
    // Going from VIP 1 to 3 sends those of 2 and 3.
    const int formerLevel = vipOf(account).id;
    order->paid = true;
    account.payments.totalRmb += offer.rmb;
    sendGift(account, "充值到账", fmt::format("获得{}元宝", offer.ingot), {RewardKind::Ingot, offer.ingot});
    sendDueMilestones(account);
    for (int level = formerLevel + 1; level <= vipOf(account).id; ++level) {
        sendVipGifts(account, catalogue().vip.get(level));
    }
    return true;
}

void catchUp(Account& account, Time now) {
    const Settings& settings = catalogue().settings;
    regenerate(account.stamina, limitsOf(account).stamina, settings.staminaSeconds, now);
    regenerate(account.warWill, limitsOf(account).warWill, settings.warWillSeconds, now);
    // Compares with greater-than, so a clock set back does not begin a day, and a second call on
    // the same day changes nothing here.
    if (dayOf(now) > account.attendance.lastDay) beginDay(account, dayOf(now));
}

int secondsToNextStamina(const Account& account, Time now) {
    return secondsToNextPoint(account.stamina, limitsOf(account).stamina, catalogue().settings.staminaSeconds,
                              now);
}

int secondsToNextWarWill(const Account& account, Time now) {
    return secondsToNextPoint(account.warWill, limitsOf(account).warWill, catalogue().settings.warWillSeconds,
                              now);
}

int dayOf(Time time) {
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    // Adding the offset of that moment makes the day change at local midnight. At UTC+8, 57,600 +
    // 28,800 = 86,400, so day 1 begins at 16:00 UTC.
    return static_cast<int>((time + local.tm_gmtoff) / kDaySeconds);
}

}  // namespace sandbox
