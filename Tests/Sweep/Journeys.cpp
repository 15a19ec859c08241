/*
 * Keeps the sweep's journeys as one constant table of scripts and prepares the server for those
 * that need a state taps cannot bring about. The sweep replays a script once as it is, notes which
 * commands it sent, and may then replay it for each of them with a fault in the answers. Each
 * replay puts the world back, runs the preparation, launches the game and performs the script line
 * by line, stopping at the first step that fails. So a preparation can run many times, and the
 * game is not yet up when it does.
 */
#include "Journeys.h"

#include <algorithm>

#include "Catalogue/Catalogue.h"
#include "Server/Road.h"
#include "Server/Server.h"

namespace sweep {
namespace {

/// Seconds from the start of a replay to the war-will point that comes by itself, while the hub shows.
constexpr int kSecondsToWarWill = 20;

// The flag belongs to the whole world and not to one player, so the user goes unnamed. It has to
// be set anew for each replay, because the world is put back just before.
void showNotices(sandbox::Server& server, const std::string&) {
    server.editWorld([](sandbox::World& world) { world.showNotices = true; });
}

/// The first hero of the team falls to the first blow, which leaves one to revive between the waves.
void fallInTheFirstWave(sandbox::Server& server, const std::string& user) {
    server.editAccount(user, [](sandbox::Account& account) {
        // The leader is kept as a hero's id and not as a position in the list, so the hero has to
        // be looked up before its place is known.
        const auto leader = std::ranges::find(account.heroes, account.leader, &sandbox::Hero::id);
        // The assignment drops whatever ambushes the account had and leaves this one. The battle
        // script counts on it: its press on 点击復活 waits 10 seconds for that button and, if it does
        // not show, fails and ends the journey there.
        account.ambushes = {{1, {leader->place}}};
    });
}

// One event is queued, though the explore script goes on to tap at 320 76 four times; nothing is
// fixed here for the later taps.
void dodgeOnTheFirstStep(sandbox::Server& server, const std::string& user) {
    server.queueExplorationEvents(user, {{.type = sandbox::kMiniGameEvent, .miniGame = sandbox::kDodgeGame}});
}

/// The war will is one point short, and the point is due soon.
void warWillComesSoon(sandbox::Server& server, const std::string& user) {
    server.editAccount(user, [](sandbox::Account& account) {
        // Both changes are relative to what the account holds, so they rely on the reset before
        // each replay. Made twice on the same state, they would take two points and move the start
        // back twice.
        account.warWill.value -= 1;
        // Moves the start of the current wait back until 20 seconds of it are left. With a wait of
        // 600 seconds, a start at the present moment would move back by 580. The team script lasts
        // long enough to see the point arrive: its waits add up to 18 seconds, and its twelve
        // presses settle for half a second each, 24 in all.
        account.warWill.since -= sandbox::catalogue().settings.warWillSeconds - kSecondsToWarWill;
    });
}

// Indentation and blank lines are skipped, and the argument is all that follows the first space,
// so "press 关 闭" keeps its inner space. A press doubles as a check that the right screen is up,
// while a tap at a point goes ahead whatever shows there; "maybe" suits dialogs that come only at
// times. A "type" fails unless an edit box has the focus, so the field is tapped or pressed first.
// An unknown verb or a missing number, as in "tap 320", throws a logic error that `perform` does
// not catch, instead of counting as a failed step.
constexpr Journey kJourneys[] = {
    {"home", "veteran", R"(
        enter
        away 3
        wait 20
        press 地图-奖励图标
        wait 1
        tap 323 232
        wait 1
        maybe =确定
        press 一键领取按钮
        wait 3
        tap 320 480
        maybe =确定
        press 返回按钮
        open bind-account
        wait 1
        tap 432 530
        type 百战老兵
        tap 432 450
        type abc123456
        tap 432 370
        type abc123456
        press 重新绑定
        wait 2
    )",
     showNotices},
    {"battle", "veteran", R"(
        enter
        stage
        wait 2
        tap 320 700
        press 确认战斗按钮
        press 点击復活
        press =确定
        wait 60
        tap 320 480
        wait 3
        tap 320 480
    )",
     fallInTheFirstWave},
    {"explore", "veteran", R"(
        enter
        press 探险按钮
        wait 1
        press 桃花溪
        wait 1
        press 溪畔小路
        wait 1
        press 探险按钮1
        wait 2
        tap 320 76
        wait 3
        tap 320 76
        wait 3
        tap 320 76
        wait 3
        tap 320 76
        wait 3
        press 探险_返回按钮
    )",
     dodgeOnTheFirstStep},
    {"arena", "veteran", R"(
        enter
        press 擂台1
        wait 2
        press 独步天下
        maybe =确定
        wait 1
        press 确认战斗按钮
        maybe =确定
        wait 60
        tap 320 480
        wait 3
        maybe 返回按钮
        press 擂台奖励按钮
        wait 1
        press 返回按钮
    )"},
    {"paid", "veteran", R"(
        tired
        enter
        wait 5
        press 擂台1
        wait 2
        press 独步天下
        press =确定
        wait 2
        maybe =确定
        maybe =取消
        wait 1
        tap 319 78
        wait 2
        stage
        wait 2
        press =购买
        wait 2
        maybe =确定
    )"},
    {"contest", "veteran", R"(
        enter
        press 争霸按钮
        press 争霸-挑战BOSS
        wait 5
        tap 320 480
        press 返回按钮
        press 争霸-次元之门
        wait 1
        tap 321 628
        wait 2
        press 返回按钮
        wait 1
        maybe 争霸-次元之门
        press 创建按钮
        wait 1
        tap 320 600
        press 添加图标
        wait 2
        tap 534 565
        tap 534 460
        press 确认黄按钮
        wait 1
        press 开战绿按钮
        wait 2
        maybe =确定
        tap 320 76
        wait 3
        tap 320 76
        wait 3
        maybe 探险_返回按钮
    )"},
    {"team", "veteran", R"(
        enter
        press 队伍按钮
        wait 1
        tap 86 670
        wait 2
        tap 534 530
        wait 1
        maybe 选择队员小框-确定
        wait 1
        press 改变阵法
        press 流水阵
        press 新阵法_开启按钮
        wait 1
        maybe =确定
        press 流水阵
        wait 1
        press 使用按钮
        wait 1
        maybe =确定
        press 返回按钮
        press 技能学习
        wait 2
        press 技能学习-选择英雄
        wait 2
        tap 330 542
        wait 2
        press =技能重置(免费)
        wait 2
        press 确定学习
        wait 2
        maybe =确定
        press 返回按钮
    )",
     warWillComesSoon},
    {"heroes", "veteran", R"(
        enter
        tap 171 62
        press 背包-英雄按钮
        wait 2
        tap 330 647
        wait 2
        press 英雄详细-进化按钮
        wait 1
        maybe 开始进化按钮
        wait 3
        press 返回按钮
        wait 1
        maybe 返回按钮
        tap 171 62
        press 背包-英雄按钮
        wait 2
        tap 330 542
        wait 2
        press 英雄详细-升级按钮
        wait 1
        press 筛选按钮
        press 升级UI-确定按钮
        wait 3
        tap 320 480
        press 返回按钮
        wait 1
        maybe 返回按钮
        tap 171 62
        press 背包-出售英雄按钮
        wait 1
        press 筛选按钮
        press 出售按钮
        press =确定
        wait 2
    )"},
    {"bag", "veteran", R"(
        enter
        tap 171 62
        press 背包-装备按钮
        wait 2
        tap 330 647
        wait 1
        press =强化
        wait 2
        press 一键强化
        wait 2
        maybe =确定
        press 卸下按钮
        wait 1
        tap 171 62
        press 背包-英雄按钮
        wait 2
        tap 330 647
        wait 2
        tap 109 432
        wait 2
        tap 330 647
        wait 2
        press 返回按钮
        wait 1
        tap 171 62
        press 背包-出售装备按钮
        wait 2
        tap 534 550
        press 出售按钮
        press =确定
        wait 2
        maybe 返回按钮
        tap 171 62
        press 背包-道具按钮
        wait 2
        press 体力恢复药水(小)
        press =确定
        wait 2
        maybe =确定
        tap 171 62
        press 背包-碎片按钮
        wait 2
        tap 330 455
        wait 2
        press 合成按钮
        wait 2
        tap 318 670
        wait 2
        tap 330 652
        wait 2
        tap 554 438
        wait 2
        tap 330 547
        wait 2
        tap 318 214
        wait 2
        tap 330 442
        wait 2
        tap 83 438
        wait 2
        tap 330 337
        wait 2
        press 确认合成按钮
        wait 4
        tap 181 470
        wait 2
        press =确定
        wait 2
        maybe =确定
    )"},
    {"social", "veteran", R"(
        enter
        press 社交按钮
        press 社交-添加好友
        wait 1
        press 同意按钮
        wait 1
        maybe =确定
        press 拒绝按钮
        wait 1
        maybe =确定
        press friend_input
        type 18000905
        press 搜索按钮
        wait 1
        maybe 加为好友
        maybe =确定
        press 返回按钮
        press 社交按钮
        press 社交-好友列表
        wait 1
        press 青衫旧
        wait 1
        press 赠送体力
        wait 1
        maybe =确定
        press 青衫旧
        wait 1
        press =领取体力
        wait 1
        maybe =确定
        press 青衫旧
        wait 1
        press 删除好友
        maybe =确定
        wait 1
        press 社交按钮
        press 社交-聊天
        press 聊天上框内框
        type 大家好
        press 聊天发送按钮
        wait 2
        press 社交按钮
        press 社交-赠送
        wait 1
        press 阵法石添加框
        wait 1
        press 离火石
        press 确认黄按钮
        wait 1
        tap 331 333
        wait 1
        maybe =确定
        maybe 一键领取黄按钮
        wait 1
        maybe =确定
        press 赠送按钮
        wait 2
        press 赠送红按钮
        wait 1
        maybe =确定
    )"},
    {"shop", "veteran", R"(
        enter
        press 商店按钮
        press 商店元宝抽奖按钮
        press =抽一次
        wait 3
        tap 320 480
        wait 2
        tap 320 480
        press 关 闭
        press 商店按钮
        press 商店基友点抽奖按钮
        press =十连抽
        wait 5
        press 关 闭
        press 商店按钮
        press 商店商城按钮
        wait 1
        press 药水(小)
        press =确定
        wait 1
        maybe =确定
        press 超级抽奖宝玉
        press =确定
        wait 1
        maybe =确定
        press 商店按钮
        press 商店充值按钮
        wait 1
        tap 320 700
        wait 2
        maybe =确定
        press 返回按钮
    )"},
    {"events", "veteran", R"(
        tired
        enter
        press 活动按钮
        wait 2
        press 活动选择-参拜体力诸神
        wait 1
        press =参拜
        wait 2
        maybe =确定
        press 活动选择-参拜战斗圣佛
        wait 1
        press =参拜
        wait 2
        maybe =确定
        press 活动选择-幸运抽奖
        wait 1
        press 圆弧按钮红
        wait 6
        maybe =确定
        drag 500 865 300 865
        wait 1
        press 活动选择-邀请有礼
        wait 1
        press 请输入邀请码
        type 18000905
        press =确定
        wait 2
        maybe =确定
        press 活动选择-活动礼包
        wait 1
        press =领取
        wait 2
        maybe =确定
        press 活动选择-领取礼包
        wait 1
        press 请输入礼包码
        type VASKOR
        press =领取
        wait 2
        maybe =确定
        drag 500 865 100 865
        wait 1
        press 活动选择-幸运转盘
        wait 2
        press 翻牌按钮
        wait 2
        maybe =确定
        press 抽奖按钮
        wait 8
        maybe =确定
    )"},
    {"newcomer", "newcomer", R"(
        press 进入游戏按钮
        press 跳过动画按钮
        press 选人确定按钮
        press input.png
        type 子龙
        press 注册-进入按钮
        guide
    )"},
};

}  // namespace

// The span and the pointers from `findJourney` refer to the constant table itself, so they stay
// valid for the whole run.
std::span<const Journey> journeys() {
    return kJourneys;
}

const Journey* findJourney(const std::string& name) {
    // The view makes this a comparison of characters rather than of pointers. The whole name has
    // to match, case included.
    const auto journey = std::ranges::find(kJourneys, std::string_view(name), &Journey::name);
    // The array's iterators are plain pointers, so a hit can be returned as it is; just the end
    // has to be turned into null.
    return journey == std::end(kJourneys) ? nullptr : journey;
}

}  // namespace sweep
