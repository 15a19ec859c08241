// Exploring a stage: entering it, a step, the dodge game, and the fights that begin on the road.
#include "Fights/FightRules.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"
#include "Road.h"
#include "Serialisation.h"

namespace sandbox {
namespace {

/// A fight pays as much as this many steps.
constexpr int kStepsPerFight = 3;
/// The "dup_main_id" that makes "dup_id" a dimension gate.
constexpr int kGateArea = -10001;

const Stage& stageInProgress(const Account& account) {
    return found(catalogue().findStage(account.exploration.stage), "没有进行中的探险");
}

void restartAt(Exploration& exploration, int stage) {
    exploration = {.stage = stage, .queued = std::move(exploration.queued)};
}

Json::Value withPosition(Json::Value answer, const Account& account) {
    const Stage& stage = stageInProgress(account);
    const int step = account.exploration.step;
    return with(
        std::move(answer),
        {{"dup_id", stage.id}, {"step", step}, {"finish_rate", std::min(100, step * 100 / stage.steps)}});
}

Json::Value enterStage(Context& context) {
    if (context.request.number("dup_main_id") == kGateArea) return enterGate(context);
    Account& account = context.account;
    const Area& area =
        found(catalogue().exploration.find(context.request.number("dup_main_id")), "探险区域不存在");
    // Without a stage, as after the last one of an area, the area is explored from its beginning.
    const int wanted = context.request.number("dup_id");
    const Stage& stage =
        wanted > 0 ? found(findById(area.stages, wanted), "关卡不存在") : area.stages.front();
    require(hasReached(account, catalogue().exploration, stage.id), "请先通过前面的关卡");
    require(account.level >= stage.minLevel, "达到" + std::to_string(stage.minLevel) + "级才能进入");
    if (account.exploration.stage != stage.id) restartAt(account.exploration, stage.id);
    return withPosition(
        object({{"dup_main_id", area.id}, {"step_count", stage.steps}, {"scene_filesign", stage.scene}}),
        account);
}

Json::Value step(Context& context) {
    Account& account = context.account;
    Exploration& exploration = account.exploration;
    const Stage& stage = stageInProgress(account);
    require(context.request.number("dup_id") == stage.id, "探险进度错误");
    // A client that is one step behind never got the last answer, and has paid for it.
    if (context.request.number("step") == exploration.step - 1 && !exploration.lastAnswer.empty()) {
        return with(parseJson(exploration.lastAnswer).value(), {{"player_data", playerJson(context)}});
    }
    spend(account, Currency::Stamina, stage.cost);
    const bool atEnd = ++exploration.step >= stage.steps;
    Json::Value answer = withPosition(takeStep(context, roadOf(stage), atEnd), account);
    exploration.lastAnswer = writeJson(answer);
    return answer;
}

Json::Value dodge(Context& context) {
    Account& account = context.account;
    const int stake = std::exchange(account.exploration.dodgeStake, 0);
    require(stake > 0, "没有需要闪避的暗箭");
    const int coin = context.request.flag("result") ? stake : -std::min(stake, account.coin);
    account.coin += coin;
    return object({{"coin", coin}, {"player_data", playerJson(context)}});
}

Prize fightPrize(const Account& account) {
    const Stage& stage = stageInProgress(account);
    return {.coin = stage.coin * kStepsPerFight, .exp = stage.exp * kStepsPerFight, .loot = {}};
}

void admitToBoss(Context& context, Fight& fight) {
    const Account& account = context.account;
    const int event = account.exploration.lastEvent;
    require(
        fight.subject == account.exploration.stage && (event == kStageBossEvent || event == kRoadBossEvent),
        "这里没有敌人");
    fight.prize = fightPrize(account);
    // The tutorial counts on a bag that holds only what it has handed out.
    if (!account.inTutorial) fight.prize.loot = roll(stageOf(fight).drops, context.random);
}

Json::Value settleBoss(Context& context, Fight& fight) {
    Account& account = context.account;
    const int event = std::exchange(account.exploration.lastEvent, kMessageEvent);
    if (!fight.won() || event != kStageBossEvent) return object();

    int& stars = account.stars[fight.subject];
    stars = std::max(stars, starsEarned(fight));
    recordDeed(account, Goal::ExplorationsFinished);
    // Only a stage that the player may enter, at the level that the prize will bring, is named as the next
    // one: the client goes on to it without asking. At the last stage that the level allows it hears of
    // none, as after the last stage of all, and shows the area's stages.
    Account rewarded = account;
    gainExp(rewarded, fight.prize.exp);
    const Stage* next = stageAfter(catalogue().exploration, fight.subject);
    if (next && rewarded.level < next->minLevel) next = nullptr;
    restartAt(account.exploration, next ? next->id : fight.subject);
    return object({{"explore_dup_data", next ? stageInAreaJson(rewarded, *next) : object()}});
}

void admitToWayfarer(Context& context, Fight& fight) {
    const Exploration& exploration = context.account.exploration;
    require(exploration.lastEvent == kPlayerEvent && exploration.wayfarer == fight.subject, "对方已经走远了");
    fight.prize = fightPrize(context.account);
}

Json::Value settleWayfarer(Context& context, Fight&) {
    context.account.exploration.lastEvent = kMessageEvent;
    return object();
}

}  // namespace

FightRules explorationFight() {
    return {admitToBoss, stageMonsters, settleBoss};
}

FightRules wayfarerFight() {
    return {admitToWayfarer, playerTeam, settleWayfarer};
}

CommandFamily exploreCommands() {
    return {{"10018", enterStage}, {"10019", step}, {"10038", dodge}};
}

}  // namespace sandbox
