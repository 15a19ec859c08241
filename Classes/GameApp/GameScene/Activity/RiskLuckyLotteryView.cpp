/*
 * Draws a prize on request and rolls the winnings over the screen. A tap sends the request, and
 * its answer refreshes the player's data, announces the prize and rewrites the sentence about free
 * draws. That sentence is built from the shared gameData, both on opening and after a draw.
 */
#include "RiskLuckyLotteryView.h"

#include <fmt/core.h>

#include "DataRobot.h"
#include "GLPngFont.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Sheets.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr Point kDrawAt{520, 223};
// At the height of kSentenceAt, so that the number falls into the gap left in the sentence.
constexpr Point kCountAt{294, 123};
constexpr float kAmountGap = 10;
constexpr Color kCongratulationColour{0, 228, 255};

// The "type" of a draw's answer.
enum PrizeType { kCoins, kIngots };

// The node is widened to take in the digits, while its height stays that of the picture. Coins get
// digits centred on the picture's height; ingots get them one digit height plus the gap above its
// lower edge.
Ref<Node> prizeNotice(bool coins, int amount) {
    loadSheet(coins ? "res.explore" : "res.list");
    auto notice = picture(coins ? "大铜钱.png" : "大元宝.png");
    const auto digits = GLPngFont::createSprite(fmt::format("+{}", amount), "等级大字符");
    const float y = coins ? (notice->height() - digits->height()) / 2 : digits->height() + kAmountGap;
    notice->add(digits, {.at = Point{notice->width() + kAmountGap, y}, .anchor = kLowerLeft});
    notice->setSize({notice->width() + digits->width() + kAmountGap, notice->height()});
    return notice;
}

}  // namespace

bool RiskLuckyLotteryView::GetIn() {
    addTopPanel();
    const auto backdrop = addBackdrop("活动-幸运大抽奖.jpg");
    backdrop->add(roundButton(kRoundRedButton, "抽奖", {this, &RiskLuckyLotteryView::Lottery}), kDrawAt);
    info_ = backdrop->add(shadowLabel("", 26), kSentenceAt);
    count_ = backdrop->add(shadowLabel("", 26, kYellow), kCountAt);
    showFreeDraws(fmt::format("今天的免费抽奖已用完,每次抽奖花费 {}元宝", gameData.sysData.lucky_draw_ingot));
    return true;
}

void RiskLuckyLotteryView::Lottery() {
    GameKit::playClickSound();
    DataRobot::shareDataRobot().Lottery({this, &RiskLuckyLotteryView::Lotteryfin});
}

void RiskLuckyLotteryView::Lotteryfin(const Answer& answer) {
    if (refusedTooLate(answer)) return;
    if (!answer.ok()) {
        offerRecharge(answer);
        return;
    }
    // This comes before showFreeDraws, which reads the number of free draws from
    // gameData.playerData. A success is handled even if the tab has gone.
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    announce(answer["type"].integer(), answer["val"].integer());
    showFreeDraws(fmt::format("今天的免费抽奖已用完,每次抽奖花费{}元宝", gameData.sysData.lucky_draw_ingot));
}

void RiskLuckyLotteryView::showFreeDraws(const std::string& costSentence) {
    const int left = gameData.playerData.pd_luckdraw_times;
    if (left <= 0) loadSheet("res.list");
    info_->SetText(left > 0 ? "你今天还有    次免费抽奖机会" : costSentence);
    count_->SetText(std::to_string(left));
    count_->setVisible(left > 0);
}

void RiskLuckyLotteryView::announce(int type, int amount) {
    // An unknown type is passed over without a message.
    if (type != kCoins && type != kIngots) return;
    MessageBox::RollMsg(*this, prizeNotice(type == kCoins, amount), 1.5f);
    MessageBox::RollMsg(*this, "恭喜你!你抽中了", 0.5f, kCongratulationColour);
}

}  // namespace vaskor
