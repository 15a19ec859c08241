/*
 * Runs the entry checks one after another and reports a failure to the tutorial once, whichever
 * check it was. A full bag also records where the screens offered by its dialog have to return to.
 */
#include "EntryChecks.h"

#include "GameData.h"
#include "Guide.h"
#include "MainFrameScene.h"
#include "ReturnPaths.h"

namespace vaskor {
namespace {

// The dialog is already open when the return ids are written, which is in time because its buttons
// are tapped later. Feeding is offered for heroes alone, hence the extra id.
bool bagHasRoom(BagKind kind, int returnViewId, bool inGate) {
    if (MainFrameScene::CheckBag(kind)) return true;
    preViewIDForMoney = returnViewId;
    preViewIDForSale = returnViewId;
    if (kind == BAG_KIND_HEROES) preViewIDForUpgradeHero = returnViewId;
    preViewIDForCheDimen = inGate ? 1 : 0;
    return false;
}

}  // namespace

bool mayEnter(Node& screen, int returnViewId, bool inGate) {
    const bool passed = bagHasRoom(BAG_KIND_HEROES, returnViewId, inGate) &&
                        bagHasRoom(BAG_KIND_EQUIPMENT, returnViewId, inGate) &&
                        MainFrameScene::Checkwitchcraft(screen);
    if (!passed) Guide::actionFailed();
    return passed;
}

bool hasWarWill(int cost) {
    if (cost <= gameData.playerData.war_will) return true;
    MainFrameScene::nonefightval();
    Guide::actionFailed();
    return false;
}

}  // namespace vaskor
