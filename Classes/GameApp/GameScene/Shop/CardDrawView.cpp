/*
 * Lays out a draw screen from the Look its subclass gave it and carries a draw through to the
 * reveal. Both buttons end in requestDraw with the same reply, GetCardFin, which treats one card
 * and ten alike. kind_ goes to the request, the reveal and the cost, which keeps the three in
 * agreement.
 */
#include "CardDrawView.h"

#include "Answer.h"
#include "GameKit.h"
#include "HubLayers.h"
#include "PullCardView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

constexpr float kDrawOneX = 215;
constexpr float kDrawTenX = 435;
constexpr Point kCaptionAt{-48, -22};
constexpr Point kInfoPanelAt{320, 325};

}  // namespace

bool CardDrawView::GetIn() {
    GameKit::playClickSound();
    addFrame(backToShopHub());
    addBanner(look_.bannerAt);
    add(drawButton("抽一次", kCaptionAt, {this, &CardDrawView::GetOneCard}), {kDrawOneX, look_.buttonY}, 2);
    add(drawButton("十连抽", kCaptionAt, {this, &CardDrawView::GetTenCard}), {kDrawTenX, look_.buttonY}, 2);
    add(picture("抽奖信息底框.png"), kInfoPanelAt);
    add(picture(look_.infoPicture), look_.infoAt);
    addFigures();
    return true;
}

void CardDrawView::addFigure(std::int64_t value, Point at) {
    add(shadowLabel(std::to_string(value), 24, kGreen), at, 5);
}

void CardDrawView::GetOneCard() {
    requestDraw(kind_, DrawCount::One, {this, &CardDrawView::GetCardFin});
}

void CardDrawView::GetTenCard() {
    requestDraw(kind_, DrawCount::Ten, {this, &CardDrawView::GetCardFin});
}

void CardDrawView::GetCardFin(const Answer& answer) {
    // Replaced from outside while the draw was asked for: what it brought and cost is taken in, unseen.
    if (!running()) {
        // There is no running screen to show a refusal on, and a refused draw has nothing to
        // store.
        if (!answer.ok()) return;
        PullCardView::storeUnseen(answer);
        return takeOverDrawCost(kind_, answer);
    }
    if (!answer.ok()) return showDrawRefusal(answer);
    const auto reveal = makeScreen<PullCardView>(VIEW_DRAW_RESULT);
    // The reveal needs its answer before replaceWith, because its show starts by itself shortly
    // after onEnter.
    reveal->SetCard(answer, kind_);
    setbelowMenuVisible(false);
    setUpMenuEnabled(false);
    replaceWith(reveal);
    takeOverDrawCost(kind_, answer);
}

}  // namespace vaskor
