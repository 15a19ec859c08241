/*
 * Revives a hero in three steps: the question with its price, the request to the server, and the
 * card's return once the server agrees. The position is kept from the question until the answer,
 * since the request does not carry it.
 */
#include "ReviveOffer.h"

#include "BattleBoard.h"
#include "DataRobot.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "Payload.h"

namespace vaskor {
namespace {

constexpr int kPriceStep = 1000;

}  // namespace

ReviveOffer::ReviveOffer(Node& layer, BattleBoard& board, std::function<bool()> inTime)
    : layer_(layer), board_(board), inTime_(std::move(inTime)) {}

void ReviveOffer::fuhuodialog(int position) {
    reviveIndex = position;
    // The price grows by 1000 with each revive: 1000 for the first, 3000 for the third.
    MessageBox::AskMsg("复活英雄",
                       fmt::format("需要花费 {} 铜钱复活英雄?您当前还有 {} 铜钱",
                                   kPriceStep * (reviveCount + 1), gameData.playerData.coin),
                       {&layer_, [this] { fuhuoClick(); }});
}

void ReviveOffer::fuhuoClick() {
    // The battle goes on behind the question, so the next wave may have been asked for meanwhile.
    if (!inTime_()) return;
    DataRobot::shareDataRobot().reliveCard(reviveCount,
                                           {&layer_, [this](const Answer& answer) { loadfuhuoFin(answer); }});
}

void ReviveOffer::loadfuhuoFin(const Answer& answer) {
    logLine(Payload::forLog(answer.json().raw()));
    // The answer may arrive after the layer has left the stage.
    if (!layer_.running() || answer.connectionLost()) return;
    if (!answer.ok()) return MainFrameScene::nonecoin();
    MainFrameScene::updatePlayerData(answer["player_data"], false);
    // Counted only after success, so a refused revive does not raise the next price.
    ++reviveCount;
    board_.revive(reviveIndex);
}

}  // namespace vaskor
