/*
 * Taps through the battlefield lists to a stage's board and on into its battle, waiting at each
 * list for the row it needs.
 */
#include "StageBattle.h"

#include "GameData.h"
#include "ViewIds.h"

namespace driver {

using namespace vaskor;

void pressRow(Driver& driver, const Target& row, Caller caller) {
    driver.expect(row, Driver::kPatience, caller);
    // The row can be found before it has come to rest, so it is given a second to reach its place.
    driver.wait(1);
    driver.press(row, caller);
}

void openStageBoard(Driver& driver, const char* stage, Caller caller) {
    driver.press("战场按钮", caller);
    pressRow(driver, "青石古道", caller);
    pressRow(driver, stage, caller);
    // front() below needs a list that is not empty.
    driver.waitUntil([] { return !gameData.fightingFriendList.empty(); }, Driver::kPatience, caller);
    pressRow(driver, gameData.fightingFriendList.front()->player_nickname, caller);
}

void enterThreeWaveStage(Driver& driver, Caller caller) {
    openStageBoard(driver, "断桥伏兵", caller);
    driver.press("确认战斗按钮", caller);
    driver.waitUntil([&] { return driver.view(VIEW_BATTLE) != nullptr; }, Driver::kPatience, caller);
}

}  // namespace driver
