/*
 * Shows the outcome of a finished gate, all of it taken from the one answer it was made with.
 * bindData reads that answer into infoData for the boss, the figures and the gains, while
 * addRewards goes back to the raw answer for its reward rows. The ranking button passes the same
 * answer on.
 */
#include "cheDimenBattleEndView.h"

#include "GateParts.h"
#include "Sheets.h"
#include "Widgets.h"
#include "cheDimenBattleEndRankingView.h"

namespace vaskor {
namespace {

constexpr Point kPanelAt{320, 426.5};
constexpr Point kNameAt{142.9, 672.3};
constexpr Point kBossAt{145, 529};
constexpr Point kDifficultyAt{501, 670};  // the figures follow below it
constexpr float kFigurePitch = 43.85f;
constexpr float kFigureScale = 0.8f;
constexpr Point kExpAt{60, 320};
constexpr Point kCoinsAt{320, 320};
constexpr Point kGainFromCaption{110, 0};
constexpr Color kCaptionColour{255, 213, 69};
constexpr Point kRewardsCaptionAt{320, 290};
constexpr RewardRow kRewardRow{.firstAt = {123, 226}, .pitch = 130};

}  // namespace

Ref<cheDimenBattleEndView> cheDimenBattleEndView::create(const Answer& answer) {
    return makeScreen<cheDimenBattleEndView>(VIEW_GATE_RESULT, answer);
}

bool cheDimenBattleEndView::GetIn() {
    createInfo("战斗结算title.png", backTo(VIEW_GATE_LIST),
               navButton("排名按钮", {this, &cheDimenBattleEndView::goRankingView}));
    loadSheet("res.fight");
    add(picture("战斗结算大框.png"), kPanelAt);
    bindData();
    return true;
}

void cheDimenBattleEndView::bindData() {
    infoData.read(answer_.json());
    addBoss();
    addFigures();
    addGain("获得经验", infoData.exp, kExpAt);
    addGain("获得铜钱", infoData.coin, kCoinsAt);
    addRewards();
}

void cheDimenBattleEndView::addBoss() {
    add(outlinedLabel(infoData.gate_name, 30), kNameAt);
    addGateBossCard(*this, infoData, kBossAt);
    // Added after the card and at the same point, so that the stamp lies over the boss.
    add(picture("大击破印章.png"), kBossAt);
}

void cheDimenBattleEndView::addFigures() {
    Point at = kDifficultyAt;
    // The difficulty is shown as it comes in the answer, without the gateDifficulty lookup that
    // the status screen uses.
    add(outlinedLabel(infoData.difficulty, 20, kYellow), at);
    // The order must fit the captions drawn in the panel picture. Each figure is lowered before it
    // is placed, so the first is at y 626.15, one pitch below the difficulty at 670, and the fifth
    // at 450.75.
    for (const int figure : {infoData.join_count, infoData.explore_step_count, infoData.explore_ranking,
                             infoData.boss_attack_hp, infoData.boss_ranking}) {
        at.y -= kFigurePitch;
        addGateFigure(*this, figure, at, kFigureScale);
    }
}

// The amount starts 110 to the right of the caption's left edge, whatever the caption's length:
// for the experience at x 60 it starts at 170.
void cheDimenBattleEndView::addGain(const std::string& caption, int amount, Point at) {
    add(outlinedLabel(caption, 24, kCaptionColour), {.at = at, .anchor = kLowerLeft});
    add(outlinedLabel(std::to_string(amount), 24), {.at = at + kGainFromCaption, .anchor = kLowerLeft});
}

void cheDimenBattleEndView::addRewards() {
    add(picture("获得战利品文字.png"), kRewardsCaptionAt);
    std::vector<CountedReward> rewards;
    for (const JsonView row : answer_["reward"]) {
        // The reference holds only until the next emplace_back, which may move the elements, so
        // each row is filled completely within its own pass.
        CountedReward& counted = rewards.emplace_back();
        counted.reward.read(row);
        counted.num = row["num"].integer();
    }
    addGateRewards(*this, rewards, kRewardRow);
}

void cheDimenBattleEndView::goRankingView() {
    replaceWith(cheDimenBattleEndRankingView::create(answer_));
}

}  // namespace vaskor
