/*
 * Fills a stage list from one area and takes a tapped stage through the entry checks to the ally
 * choice. addStages() must run first, because diffMenuSelect() picks from the `stages` that it
 * stores.
 */
#include "BattleStageList.h"

#include "Answer.h"
#include "EntryChecks.h"
#include "FightHeroView.h"
#include "GameData.h"
#include "GameKit.h"
#include "HubLayers.h"

namespace vaskor {

void BattleStageList::addStages(int areaId, const NavButton& back, PageTurn turn) {
    createInfo(titleText, back);
    // For an unknown area `stages` stays empty and the list has no rows.
    if (const auto area = findById(gameData.dupList, areaId)) stages = area->dup;
    addList(stages.size(), turn);
}

void BattleStageList::diffMenuSelect(int index, int& chosenId, std::string& chosenName) {
    if (index < 0 || index >= std::ssize(stages)) return;
    const DupItem& stage = *stages[index];
    if (stage.state == STAGE_LOCKED) return;

    chosenName = stage.name;
    gameData.battleSceneFilesign = stage.scene_filesign;
    gameData.battleTitle = stage.name;
    // The checks stop at the first refusal, and the id is handed over only after all have passed.
    if (!mayEnter(*this, tag()) || !hasWarWill(stage.phy_strength) || stage.id == 0) return;
    chosenId = stage.id;
    setScene();
}

void BattleStageList::setScene() {
    closedViewEnabled();
    // The list passes its own tag, by which the ally choice finds and wakes it on the way back.
    viewLayer.add(FightHeroView::create(tag(), false));
}

void BattleStageList::returnButton() {
    GetOut();
    GameKit::playClickSound();
}

void BattleStageList::LoadFan(const Answer& answer) {
    if (!answer.ok()) return log("LoadFightFanFail!!");
    gameData.createFrightingFriend(answer["friend"]);
    setScene();
}

}  // namespace vaskor
