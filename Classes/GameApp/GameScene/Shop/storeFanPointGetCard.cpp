/*
 * Gives the shared draw screen its look for friendship points and writes the price, the points
 * owned and the number of draws they pay for.
 */
#include "storeFanPointGetCard.h"

#include "GameData.h"

namespace vaskor {
namespace {

constexpr CardDrawView::Look kLook{
    .bannerAt = {320, 605}, .buttonY = 230, .infoPicture = "基友点抽奖信息.png", .infoAt = {320, 355}};
constexpr Point kPriceAt{360, 386};
constexpr Point kPointsAt{450, 353};
constexpr Point kAffordableAt{393, 320};

}  // namespace

Ref<storeFanPointGetCard> storeFanPointGetCard::create() {
    return makeScreen<storeFanPointGetCard>(VIEW_FRIENDSHIP_DRAW);
}

storeFanPointGetCard::storeFanPointGetCard() : CardDrawView(DRAW_KIND_FRIEND_POINTS, kLook) {}

void storeFanPointGetCard::addFigures() {
    const int price = gameData.sysData.friend_one_card;
    const int points = gameData.playerData.friends_point;
    addFigure(price, kPriceAt);
    addFigure(points, kPointsAt);
    // Without a positive price there is nothing to divide by, so the figure is left out. 250
    // points at 100 a draw show 2.
    if (price > 0) addFigure(points / price, kAffordableAt);
}

}  // namespace vaskor
