/*
 * Lays the outcome of a finished world boss fight onto a panel that the caller owns, in one pass
 * and with nothing kept afterwards. The entry point at the bottom draws the frame and the boss,
 * then places attackers through one shared helper, so that their rows differ only in content and
 * height. The player's own row and rewards hang on `player_info` being in the answer.
 */
#include "BossRankingBoard.h"

#include <fmt/core.h>

#include "CardSprite.h"
#include "GameData.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kFrameAt{320, 330};
constexpr Point kBossNameAt{140, 580};
constexpr Point kBossCardAt{140, 410};

constexpr float kTextSize = 22;
constexpr float kLinePitch = 30;
constexpr float kBestY = 567;
constexpr float kOwnY = 257;
constexpr float kFinalBlowY = 212;
constexpr Point kAbsentAt{295, kOwnY};
constexpr Point kFirstRewardAt{65, 120};

// From the left end of a row's middle line.
constexpr Point kRankAt{298, -15};
constexpr Point kNameAt{410, 0};
constexpr Point kDamageAt{550, 0};

void addBoss(Node& panel, JsonView boss) {
    const CardFace face{.picture = GameData::getCardFilename(boss["filesign"].text()),
                        .name = boss["card_name"].text(),
                        .rarity = boss["uncommon"].text(),
                        .type = boss["type"].text(),
                        .element = boss["five_e"].text(),
                        .breaks = boss["break_level_times"].integer()};
    panel.add(label(face.name, 28), kBossNameAt);
    panel.add(CardSprite::create(face, kBossCardAt));
}

// The row is an empty node at the left end of its middle line, so the column offsets fit at
// whatever height the caller asks for.
void addAttacker(Node& panel, JsonView attacker, float y) {
    const auto row = panel.add(make<Node>(), Point{0, y});
    row->add(shadowLabel(std::to_string(attacker["pos"].integer()), kTextSize, kWhite, kLowerLeft), kRankAt);
    row->add(label(attacker["player_name"].text(), kTextSize), kNameAt);
    row->add(label(std::to_string(attacker["attack_val"].integer()), kTextSize), kDamageAt);
}

// `at` moves down only when a line is drawn: with both rewards the final blow's line stands at y
// 90, and without coins for the rank it takes the first place at 120.
void addRewards(Node& panel, JsonView state) {
    Point at = kFirstRewardAt;
    const auto addLine = [&](const std::string& reason, JsonView coin, JsonView exp) {
        // The coins alone decide, so experience without coins draws no line.
        if (coin.integer() < 1) return;
        const auto text = fmt::format("{}: {}铜钱 {}经验", reason, coin.integer(), exp.integer());
        panel.add(shadowLabel(text, kTextSize, kWhite, kMiddleLeft), at);
        at.y -= kLinePitch;
    };
    addLine(fmt::format("总伤害排名第 {} 额外奖励", state["player_info"]["pos"].integer()),
            state["reward_kill_coin"], state["reward_kill_exp"]);
    addLine("致命一击奖励", state["reward_fill_coin"], state["reward_fill_exp"]);
}

}  // namespace

void addBossRankingBoard(Node& panel, JsonView state) {
    panel.add(picture("战斗结算排行框.png"), kFrameAt);
    addBoss(panel, state["boss_data"]);
    if (state.has("player_info")) {
        addAttacker(panel, state["player_info"], kOwnY);
        addRewards(panel, state);
    } else {
        panel.add(label("无", kTextSize), kAbsentAt);
    }
    addAttacker(panel, state["last_attack_info"], kFinalBlowY);

    float y = kBestY;
    for (const JsonView attacker : state["top10_info"]) {
        if (attacker.has("player_name")) addAttacker(panel, attacker, y);
        // The step is taken for an entry without a name too, which keeps later places at their own
        // height: the third entry stands at 567 - 2 * 30 = 507 even if the second is blank. A
        // tenth would stand at 297, still above the player's row at 257.
        y -= kLinePitch;
    }
}

}  // namespace vaskor
