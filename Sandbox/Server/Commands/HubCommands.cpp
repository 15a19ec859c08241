// The hub's commands: its polls and ticks, tasks, refills and the account binding.
#include <functional>

#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"
#include "Gates.h"
#include "Logins.h"
#include "Progress.h"
#include "WorldBoss.h"

namespace sandbox {
namespace {

/// The "type" of an item-use answer, which says what the client shows.
enum UseOutcome { kToast = 0, kEquipmentReveal = 1 };

// Adds no points itself; it reports the player as the account stands at this moment. Other
// handlers end with it after making their change.
Json::Value refreshPlayer(Context& context) {
    return object({{"player_data", playerJson(context)}});
}

Json::Value acknowledgeActivityPage(Context& context) {
    context.account.events.sawActivityPage = true;
    return refreshPlayer(context);
}

// Works the badges out afresh at each call and clears none of the social flags, so a repeated poll
// shows them again.
Json::Value pollBadges(Context& context) {
    const Social& social = context.account.social;
    // A live boss alone is not enough: below kBossOpenLevel the badge stays off.
    const bool bossIsLive = phaseOf(context.world.boss, context.now) == BossPhase::Live;
    return object({
        {"new_boss", context.account.level >= kBossOpenLevel && bossIsLive},
        {"new_ddr", hasGateToPlay(context.world, context.account)},
        {"new_task", true},
        {"task_data", tasksJson(context.account)},
        {"new_friend", !social.requestsFrom.empty()},
        {"new_chat", social.unreadChat},
        {"new_phy", !social.staminaFrom.empty()},
        {"new_stone", !social.stonesFrom.empty()},
    });
}

// Splits the tasks in one pass into rewards to pay and tasks to keep. Being chosen is not enough:
// with one claimable task and two others, claiming all pays one and keeps two. An unknown id, an
// unfinished task and an empty list all end in the same refusal, before the account is changed.
Json::Value claim(Context& context, const std::function<bool(const Task&)>& chosen) {
    Account& account = context.account;
    std::vector<Reward> rewards;
    std::vector<Task> remaining;
    for (const Task& task : account.tasks) {
        if (chosen(task) && isClaimable(account, task)) {
            rewards.push_back(task.reward);
        } else {
            remaining.push_back(task);
        }
    }
    require(!rewards.empty(), "没有可以领取的奖励");
    // Stored before the rewards are granted: the other way round, whatever grant might do to the
    // task list would be overwritten by this older selection.
    account.tasks = std::move(remaining);
    const Gains gains = grant(account, rewards);
    return with(gainsJson(account, gains), {{"player_data", playerJson(context)}});
}

Json::Value claimTask(Context& context) {
    const int id = context.request.number("task_id");
    return claim(context, [id](const Task& task) { return task.id == id; });
}

Json::Value claimAllTasks(Context& context) {
    return claim(context, [](const Task&) { return true; });
}

Json::Value useItem(Context& context) {
    Account& account = context.account;
    // The request names a stack by its record id, while taking and applying go by kind. The kind
    // is copied out first, since takeFrom works on the same list.
    const int kind = found(findById(account.items, context.request.number("property_id")), "道具不存在").kind;
    const Stack left = takeFrom(account.items, kind, 1);
    const Gains gains = applyItem(account, catalogue().items.get(kind), context.random);
    return with(gainsJson(account, gains), {
                                               {"type", gains.equipment.empty() ? kToast : kEquipmentReveal},
                                               {"property_data", itemJson(left)},
                                               {"player_data", playerJson(context)},
                                           });
}

void countRefill(Account& account, int& boughtToday) {
    // Counts first and compares after: with refillBuys at 2, the second purchase gives 2 <= 2 and
    // passes, while the third gives 3 and is refused.
    require(++boughtToday <= vipOf(account).refillBuys, "今日购买次数已用完,提升VIP等级可以增加次数");
}

Json::Value buyAndUse(Context& context) {
    Account& account = context.account;
    const Good& good = found(catalogue().goods.find(context.request.number("good_id")), "商品不存在");
    const ItemKind& item = catalogue().items.get(good.item);
    // This answer has no place for equipment, so the client would never learn of it.
    require(item.effect != ItemEffect::Equipment, "该商品不能直接使用");
    // Only stamina and war will have a daily count, each its own; other effects pass both lines
    // uncounted. The limit is tested before the payment.
    if (item.effect == ItemEffect::Stamina) countRefill(account, account.daily.staminaBuys);
    if (item.effect == ItemEffect::WarWill) countRefill(account, account.daily.warWillBuys);
    pay(account, good);
    applyItem(account, item, context.random);
    return refreshPlayer(context);
}

Json::Value bindAccount(Context& context) {
    const std::string password = context.request.text("pwd");
    // Compared before the login is looked up, so a mistyped password changes nothing.
    require(password == context.request.text("repwd"), "两次输入的密码不一致");
    Login& login = *std::ranges::find(context.world.logins, context.account.id, &Login::player);
    setCredentials(context.world, login, context.request.text("account"), password);
    return object();
}

}  // namespace

CommandFamily hubCommands() {
    return {
        {"10021", useItem},
        {"10027", claimTask},
        {"10039", refreshPlayer},  // a stamina point is due
        {"10045", buyAndUse},
        {"10049", refreshPlayer},  // back in the foreground
        {"10050", refreshPlayer},  // a war-will point is due
        {"10054", acknowledgeActivityPage},
        {"10059", bindAccount},
        {"10061", claimAllTasks},
        {"10090", pollBadges},
    };
}

}  // namespace sandbox
