// The fights that need no state of their own: battlefield stages, activity stages and the duel of friends.
#include "FightRules.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

/// The "dup_type" of a result.
enum StageMap { kBattlefieldMap = 0, kActivityMap = 1 };

void enterStage(Context& context, Fight& fight) {
    const Stage& stage = stageOf(fight);
    require(context.account.level >= stage.minLevel, "等级不足");
    spend(context.account, Currency::WarWill, stage.cost);
    fight.prize = prizeOf(stage, context.random);
}

void admitToBattlefield(Context& context, Fight& fight) {
    require(hasReached(context.account, catalogue().battlefield, fight.subject), "请先通过前面的关卡");
    enterStage(context, fight);
}

Json::Value settleBattlefield(Context& context, Fight& fight) {
    if (!fight.won()) return object();
    Account& account = context.account;
    const Stage* next = stageAfter(catalogue().battlefield, fight.subject);
    const bool opensNext = next && !account.stars.contains(fight.subject);
    int& stars = account.stars[fight.subject];
    stars = std::max(stars, starsEarned(fight));
    recordDeed(account, Goal::StagesWon);
    return object({
        {"dup_type", kBattlefieldMap},
        {"dup_star", stars},
        // Of a stage that it knows, the client takes only the star count of the area.
        {"dup_data", stageInAreaJson(account, opensNext ? *next : stageOf(fight))},
    });
}

void admitToActivity(Context& context, Fight& fight) {
    const int limit = stageOf(fight).dailyLimit;
    const int entries = ++context.account.daily.stageEntries[fight.subject];
    require(limit == 0 || entries <= limit, "今日挑战次数已用完");
    enterStage(context, fight);
}

Json::Value settleActivity(Context& context, Fight&) {
    return object({{"dup_type", kActivityMap}, {"activity_data", activitiesJson(context.account)}});
}

void admitToDuel(Context& context, Fight& fight) {
    require(context.account.social.friends.contains(fight.subject), "对方不是您的好友");
}

}  // namespace

FightRules battlefieldFight() {
    return {admitToBattlefield, stageMonsters, settleBattlefield};
}

FightRules activityFight() {
    return {admitToActivity, stageMonsters, settleActivity};
}

FightRules duelFight() {
    return {admitToDuel, playerTeam, [](Context&, Fight&) { return object(); }};
}

}  // namespace sandbox
