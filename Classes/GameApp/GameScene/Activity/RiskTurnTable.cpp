/*
 * Runs a board of twelve cards, from dealing it to the draws and the popup about a prize. Opening
 * the tab fetches the current board and a flip asks for a new one; both answers end in showBoard.
 * A draw starts the highlight before the server has replied, and the reply gives the slot where it
 * must stop. The flag ready_ keeps both buttons idle until the first board has come and again
 * during a draw. Slot numbers tie the parts together: they index the positions, the prize list and
 * the highlight's path.
 */
#include "RiskTurnTable.h"

#include <algorithm>
#include <array>

#include "DataRobot.h"
#include "GLBMFont.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "TimeText.h"
#include "Widgets.h"

namespace vaskor {
namespace {

// On the board. The slots run clockwise from the upper left corner.
constexpr int kSlots = 12;
constexpr std::array<Point, kSlots> kSlotAt{{{151, 495},
                                             {261, 495},
                                             {371, 495},
                                             {481, 495},
                                             {481, 385},
                                             {481, 275},
                                             {481, 165},
                                             {371, 165},
                                             {261, 165},
                                             {151, 165},
                                             {151, 275},
                                             {151, 385}}};
constexpr Point kFlipAt{160, 73};
constexpr Point kDrawAt{480, 73};
constexpr Point kIngotsAt{290, 610};
constexpr Point kCountdownAt{465, 610};
// Prizes and stamps are added out of sight here, until their actions move them to a slot.
constexpr Point kOffstage{-1000, -1000};
constexpr int kCardZ = 4;
constexpr int kStampZ = 5;

constexpr Point kPriceAt{20, -2};
constexpr Color kPriceColour{255, 240, 0};

// The prize popup, and in its frame
constexpr int kPopupZ = 100;
constexpr Color kPopupDim{0, 0, 0, 150};
constexpr Point kCloseAt{320, 340};
constexpr Point kPrizeNameAt{205, 290};
constexpr Point kPrizeIconAt{130, 280};
constexpr Point kPrizeInfoAt{52, 153};
constexpr TextBox kPrizeInfoBox{{430, 126}, Align::Left};

constexpr int kObtained = 1;       // a prize's "state"
constexpr int kBoardExpired = -1;  // a draw's "type"

constexpr char kSpinTimer[] = "spin";
constexpr char kCountdownTimer[] = "countdown";
// Makes a move, scale or fade act as a jump inside a sequence.
constexpr float kInstant = 0.001f;

// The seconds between two steps of the highlight, by the steps made since the answer. It stops only at the
// last pace.
struct Pace {
    int fromStep;
    float interval;
};
// The first pace is the one that Lottery starts with. The others begin when the step count equals
// their fromStep, so the numbers must be ones that the count reaches. Past step 41 the highlight
// needs at most eleven more steps to reach any slot, so it rests between steps 41 and 52.
constexpr std::array<Pace, 5> kPaces{{{0, 0.01f}, {20, 0.1f}, {27, 0.3f}, {36, 0.5f}, {41, 0.8f}}};

Point getpoint(int slot) {
    return kSlotAt.at(slot);
}

int prizesOnBoard() {
    // A longer list is cut to the ring; a shorter one leaves the last slots without a prize.
    return std::min(static_cast<int>(gameData.turnTableList.size()), kSlots);
}

std::optional<int> slotOfPrize(int id) {
    // Searches from the end, so if slots 3 and 8 held the same id, the answer would be 8.
    for (int slot = prizesOnBoard() - 1; slot >= 0; --slot) {
        if (gameData.turnTableList[slot]->id == id) return slot;
    }
    return std::nullopt;
}

// Shows a node in its slot just as the card's back has turned.
Action appearIn(int slot) {
    return act::sequence({act::hide(), act::moveTo(kInstant, getpoint(slot)), act::delay(0.6f), act::show()});
}

void removeAll(std::vector<Ref<Node>>& nodes) {
    for (const auto& node : nodes) node->removeFromParent();
    nodes.clear();
}

}  // namespace

// The board

bool RiskTurnTable::GetIn() {
    addTopPanel();
    board_ = addBackdrop("转盘.png");
    addPricedButton({"翻牌按钮1.png", "翻牌按钮2.png"}, "10", {this, &RiskTurnTable::GetTurnTableCard},
                    kFlipAt);
    drawCost_ =
        addPricedButton({"抽奖按钮1.png", "抽奖按钮2.png"}, "0", {this, &RiskTurnTable::Lottery}, kDrawAt);
    ingots_ = board_->add(GLBMFont::create(gameData.playerData.ingot, "whilefont.fnt"),
                          {.at = kIngotsAt, .anchor = kMiddleRight});
    countdown_ = board_->add(bitmapLabel(hoursText(0)), kCountdownAt);
    // Lays the cards face down at once, so the ring is not empty while the board is on its way.
    showcardsp();
    fetchBoard();
    return true;
}

Ref<GLLabelShadow> RiskTurnTable::addPricedButton(const ButtonArt& art, std::string price, Handler handler,
                                                  Point at) {
    // Returns the price label, not the button, so that the draw's price can be changed later.
    return board_->add(GLSprite::create(art, std::move(handler)), at)
        ->add(shadowLabel(std::move(price), 32, kPriceColour), kPriceAt);
}

void RiskTurnTable::fetchBoard() {
    DataRobot::shareDataRobot().RefreshTurnTable({this, &RiskTurnTable::GetTurnTableCardfin});
}

void RiskTurnTable::GetTurnTableCardfin(const Answer& answer) {
    // The late refusal is tested first, because offerRecharge would put up its question. Other
    // refusals leave the board as it is.
    if (refusedTooLate(answer) || offerRecharge(answer) || !answer.ok()) return;
    ready_ = true;
    // The board may already have been drawn from, so the count comes from the server; a flip
    // starts again at 0.
    drawsMade_ = answer["times"].integer();
    showBoard(answer);
}

// The old board stays until the answer: a refused flip must not take away what is paid for.
void RiskTurnTable::GetTurnTableCard() {
    if (ready_) DataRobot::shareDataRobot().getTurnTableList({this, &RiskTurnTable::refreshTurnTableCardfin});
}

void RiskTurnTable::refreshTurnTableCardfin(const Answer& answer) {
    if (refusedTooLate(answer) || offerRecharge(answer) || !answer.ok()) return;
    drawsMade_ = 0;
    showBoard(answer);
}

void RiskTurnTable::showBoard(const Answer& answer) {
    showcardsp();
    updatePlayer(answer);
    drawCost_->SetText(std::to_string(answer["next_ingot"].integer()));
    remainingSeconds_ = answer["delay_time"].integer();
    // Without time left there is no board to deal, and the cards stay face down.
    if (remainingSeconds_ <= 0) return;

    ShowCard();
    gameData.createTurnTableList(answer["turntable_data"]);
    for (int slot = 0; slot < prizesOnBoard(); ++slot) addPrize(gameData.turnTableList[slot], slot);
    schedule(kCountdownTimer, 1, &RiskTurnTable::timelabelsch);
}

// Clears the ring and lays twelve cards face down.
void RiskTurnTable::showcardsp() {
    removeAll(prizesAndStamps_);
    removeAll(cardBacks_);
    for (const Point at : kSlotAt) cardBacks_.push_back(board_->add(picture("牌底1.png"), at, kCardZ));
}

void RiskTurnTable::ShowCard() {
    const auto turn =
        act::sequence({act::delay(0.2f), act::animate(numberedFrames("牌底", 1, 3), 0.15f), act::hide()});
    // The turn ends with the back hidden, which uncovers the prize that appearIn shows in the same
    // slot.
    for (const auto& back : cardBacks_) back->run(turn);
}

void RiskTurnTable::addPrize(const Ref<TurnTableData>& prize, int slot) {
    const auto face = board_->add(GLSprite::create(getIcon(prize->asReward()), &RiskTurnTable::BounsDetail),
                                  kOffstage, kCardZ);
    // BounsDetail is static and finds its prize through this user data.
    face->setUserData(prize);
    face->run(appearIn(slot));
    prizesAndStamps_.push_back(face);
    if (prize->state == kObtained) addStamp()->run(appearIn(slot));
}

Ref<Node> RiskTurnTable::addStamp() {
    // Stamps are kept in one list with the prizes, so showcardsp clears both when a new board is
    // laid.
    return prizesAndStamps_.emplace_back(
        board_->add(picture("已获得.png"), {.at = kOffstage, .z = kStampZ, .scale = 0.9f}));
}

void RiskTurnTable::updatePlayer(const Answer& answer) {
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    ingots_->setString(gameData.playerData.ingot);
}

void RiskTurnTable::timelabelsch() {
    const int shown = std::max(remainingSeconds_, 0);
    countdown_->setText(hoursText(shown));
    // Goes one below the time shown. From 2 the label reads 2, 1, 0 and the field ends at -1,
    // which stops the timer and is what Lottery takes for an expired board.
    remainingSeconds_ = shown - 1;
    if (remainingSeconds_ < 0) unschedule(kCountdownTimer);
}

// The draw

void RiskTurnTable::Lottery() {
    GameKit::playClickSound();
    if (!ready_) return;
    if (remainingSeconds_ < 0) return MessageBox::ConMsg("提示", "请先翻牌!");
    if (drawsMade_ >= kSlots) return MessageBox::ConMsg("提示", "抽奖已完毕，请重新翻牌");

    if (highlight_) highlight_->removeFromParent();
    // Empties winningSlot, so schfunc circles without counting steps until the answer comes.
    spin_ = {};
    highlight_ = board_->add(picture("转盘小方框.png"), getpoint(spin_.slot));
    schedule(kSpinTimer, kPaces.front().interval, &RiskTurnTable::schfunc);
    // Ignores further taps on either button until finishSpin or abortSpin sets it again.
    ready_ = false;
    DataRobot::shareDataRobot().getTurnTableResult({this, &RiskTurnTable::Lotteryfin});
}

void RiskTurnTable::Lotteryfin(const Answer& answer) {
    // The timers and actions stopped when the tab was removed.
    if (refusedTooLate(answer)) return;
    if (!answer.ok()) {
        // The highlight would circle for ever without an answer to stop it, so it is ended before
        // any question or box appears.
        abortSpin();
        if (!offerRecharge(answer)) showRefusal(answer);
        return;
    }
    updatePlayer(answer);
    gameData.editTaskList(answer["task_data"]);
    drawsMade_ = answer["times"].integer();
    // Kept until finishSpin, so the new price does not show before the highlight rests.
    spin_.nextCost = answer["next_ingot"].integer();

    if (answer["type"].integer() == kBoardExpired) {
        MessageBox::RollMsg(*this, "抽奖已过期，请重新翻牌", 0.1f, kRed);
        showcardsp();
        return abortSpin();
    }
    // From here on schfunc counts its steps and slows down.
    spin_.winningSlot = slotOfPrize(answer["turntable_data"]["id"].integer());
    if (!spin_.winningSlot) {
        // The server's board is not the one that is shown.
        abortSpin();
        fetchBoard();
    }
}

void RiskTurnTable::schfunc() {
    // If the answer comes with the highlight on slot 5 and the prize is in slot 2, step 41 lands
    // on slot 10, since 46 % 12 is 10. Four steps later, at step 45, it reaches slot 2 and stops.
    spin_.slot = (spin_.slot + 1) % kSlots;
    highlight_->setPosition(getpoint(spin_.slot));
    if (!spin_.winningSlot) return;

    const int step = ++spin_.stepsSinceAnswer;
    const auto pace = std::ranges::find(kPaces, step, &Pace::fromStep);
    // Steps that are not listed in kPaces leave the timer at its present interval.
    if (pace != kPaces.end()) schedule(kSpinTimer, pace->interval, &RiskTurnTable::schfunc);
    if (step >= kPaces.back().fromStep && spin_.slot == spin_.winningSlot) finishSpin();
}

void RiskTurnTable::finishSpin() {
    unschedule(kSpinTimer);
    // The stamp waits unseen at five times its size, then shrinks on to the card after a second,
    // just as the highlight swells and fades. The buttons work again at once, without waiting for
    // this.
    addStamp()->run(act::sequence({act::hide(), act::scaleTo(kInstant, 5), act::fadeOut(kInstant),
                                   act::moveTo(kInstant, getpoint(spin_.slot)), act::delay(1), act::show(),
                                   act::spawn({act::scaleTo(0.2f, 0.7f), act::fadeIn(0.2f)})}));
    highlight_->run(act::sequence({act::delay(1), act::spawn({act::fadeOut(0.2f), act::scaleTo(0.2f, 3)})}));
    ready_ = true;
    drawCost_->SetText(std::to_string(spin_.nextCost));
}

void RiskTurnTable::abortSpin() {
    unschedule(kSpinTimer);
    // Lottery creates the highlight before it sends the request, so there is one to remove
    // whenever an answer arrives.
    highlight_->removeFromParent();
    ready_ = true;
}

// The prize popup

void RiskTurnTable::BounsDetail(Node& prizeButton) {
    const auto prize = prizeButton.userData<Ref<TurnTableData>>();
    if (!prize) return;
    const auto popup =
        _MainFrameView.add(make<GLModeLayer>(kPopupDim), {.z = kPopupZ, .tag = DIALOG_WHEEL_PRIZE});
    const auto frame = popup->add(picture("转盘_奖品详细框.png"), kScreenCentre);
    frame->add(shadowLabel(prize->name, 28, kWhite, kMiddleLeft), kPrizeNameAt, 6);
    frame->add(getIcon(prize->asReward()), kPrizeIconAt);
    frame->add(label(prize->info, 30, kPrizeInfoBox), {.at = kPrizeInfoAt, .anchor = kMiddleLeft});
    popup->addSubMenu()->add(captionButton(kGreenButton, "关闭", &RiskTurnTable::RemoveBounsDetail),
                             {.at = kCloseAt, .tag = DIALOG_WHEEL_PRIZE});
}

void RiskTurnTable::RemoveBounsDetail() {
    _MainFrameView.removeChildByTag(DIALOG_WHEEL_PRIZE);
}

}  // namespace vaskor
