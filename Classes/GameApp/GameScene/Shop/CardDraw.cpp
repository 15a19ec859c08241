/*
 * Sends a draw by kind and count and, once the caller holds a successful answer, books its cost in
 * takeOverDrawCost, which must be given the same kind as the request.
 */
#include "CardDraw.h"

#include "DataRobot.h"
#include "GameData.h"
#include "MainFrameScene.h"
#include "Widgets.h"

namespace vaskor {

Ref<GLSprite> drawButton(std::string caption, Point captionAt, Handler handler, int captionZ) {
    auto button = GLSprite::create(kGreenButton, std::move(handler));
    button->add(shadowLabel(std::move(caption), 34, kWhite, kLowerLeft), captionAt, captionZ);
    return button;
}

void requestDraw(DrawKind kind, DrawCount count, const Callback<const Answer&>& reply) {
    DataRobot& robot = DataRobot::shareDataRobot();
    // The enum's values are the numbers of cards, 1 and 10, so the cast yields the count to send.
    // The good chosen below has to agree with it.
    const int times = static_cast<int>(count);
    const bool single = count == DrawCount::One;
    if (kind == DRAW_KIND_INGOTS) {
        robot.MoneyGetCard(times, single ? GOOD_INGOT_DRAW_ONE : GOOD_INGOT_DRAW_TEN, reply);
    } else {
        robot.FanPointGetCard(times, single ? GOOD_FRIEND_DRAW_ONE : GOOD_FRIEND_DRAW_TEN, reply);
    }
}

void takeOverDrawCost(DrawKind kind, const Answer& answer) {
    MainFrameScene::updatePlayerData(answer["player_data"], true);
    // For a draw with friend points, property_data is not read.
    if (kind == DRAW_KIND_INGOTS) gameData.updateProperty(answer["property_data"]);
}

}  // namespace vaskor
