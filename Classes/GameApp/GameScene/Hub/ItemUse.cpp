// Using and buying the restorers of the refill dialogs. The bag expansions and the profile buy the same way.
#include "ItemUse.h"

#include "DataRobot.h"
#include "GameData.h"
#include "GameKit.h"
#include "MainFrameScene.h"
#include "MessageBox.h"
#include "RechargeQuestion.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

// Shared by both branches of announceUse, which differ only in where the toast hangs.
constexpr char kUsedToast[] = "提示-使用成功.png";

// The "type" of the answer to using an item.
enum ItemOutcome { ITEM_OUTCOME_EFFECT, ITEM_OUTCOME_EQUIPMENT };

// The node that carries the wait layer.
Ref<Node> requester() {
    // During a battle the request hangs on the battle, otherwise on the hub's dialog layer.
    return preViewForBattle ? preViewForBattle.get() : msglayer.get();
}

// In a battle the dialog is a child of the battle itself and is removed by its tag, since clearing
// all children would tear the battle down. On the hub the whole dialog layer can be emptied.
void closeDialog() {
    if (preViewForBattle) return preViewForBattle.removeChildByTag(DIALOG_REFILL);
    msglayer.removeAllChildren();
}

void useItem(int recordId) {
    DataRobot::shareDataRobot().usestoregood(recordId, {requester(), &MainFrameScene::UserItemFin});
}

// The toast comes first, then the new values with a refresh of the gauges.
void announceUse(const Answer& answer) {
    if (const auto battle = preViewForBattle.get()) {
        MessageBox::showMsg(kUsedToast, *battle);
    } else {
        MessageBox::showMsg(kUsedToast);
    }
    MainFrameScene::updatePlayerData(answer["player_data"], true);
}

// A refill is no step of the tutorial, so unlike GlobalView::showRefusal this leaves the tutorial alone.
void reportRefusal(const Answer& answer) {
    MessageBox::ConMsg("提示", answer.msg());
}

// A battle cannot be left for the recharge screen.
void reportNoIngots() {
    const auto battle = preViewForBattle.get();
    if (!battle) return askToRecharge({.title = ""});
    MessageBox::ConMsg("提示", kNoIngotsText, {}, {}, battle.get());
}

}  // namespace

// The server's count replaces the local one. With 3 left the record is set to 3, and with 0 it is
// taken out of the list. An id that the player does not hold is ignored.
void takeOverRemainder(JsonView stack) {
    const int id = stack["id"].integer();
    const int left = stack["num"].integer();
    if (left < 1) {
        takeById(gameData.propertyList, id);
    } else if (const auto item = findById(gameData.propertyList, id)) {
        item->num = left;
    }
}

// An outcome of another type shows nothing.
void showItemOutcome(const Answer& answer) {
    switch (answer["type"].integer()) {
        case ITEM_OUTCOME_EFFECT: return announceUse(answer);
        case ITEM_OUTCOME_EQUIPMENT:
            return MainFrameScene::mainShowequ(REVEAL_EQUIPMENT, answer["equip_data"]);
    }
}

// The button's user data is the id of a stack the player owns, whereas in BuyPhyItem it is the
// number of a good.
void MainFrameScene::UsePhyItem(Node& button) {
    GameKit::playClickSound();
    closeDialog();
    useItem(button.userData<int>());
}

// Buys a good and uses it in a single request, so the good does not pass through propertyList. The
// question boxes for the bag expansions end here too.
void MainFrameScene::BuyPhyItem(Node& button) {
    closeDialog();
    DataRobot::shareDataRobot().usegoodquick(button.userData<int>(), {requester(), &UserItemQuickFin});
}

void MainFrameScene::CancelPhyItem() {
    GameKit::playClickSound();
    closeDialog();
}

void MainFrameScene::UserItemFin(const Answer& answer) {
    GameKit::playuseitem();
    if (!answer.ok()) return reportRefusal(answer);
    // The list is corrected before announceUse refreshes the screens.
    takeOverRemainder(answer["property_data"]);
    announceUse(answer);
}

// There is no remainder to take over, unlike after UserItemFin. Missing ingots get their own
// answer, which depends on whether a battle is running.
void MainFrameScene::UserItemQuickFin(const Answer& answer) {
    if (answer.ok()) {
        GameKit::playuseitem();
        announceUse(answer);
    } else if (answer.code() == REPLY_CODE_NO_INGOTS) {
        reportNoIngots();
    } else {
        reportRefusal(answer);
    }
}

// The path in two requests: the purchase is stored first, and then the first stack of the answer
// is used.
void MainFrameScene::BuyPhyItemFin(const Answer& answer) {
    if (!answer.ok()) {
        if (answer.code() == REPLY_CODE_NO_INGOTS) askToRecharge();
        return;
    }
    const JsonView stacks = answer["property_data"];
    for (const JsonView stack : stacks) {
        if (const auto item = findById(gameData.propertyList, stack["id"].integer())) {
            // The count is the new total and is not added: a player with 2 who receives "num" 3
            // ends with 3.
            item->num = stack["num"].integer();
        } else {
            gameData.addProperty(stack);
        }
    }
    updatePlayerData(answer["player_data"], true);
    if (!stacks.empty()) useItem(stacks[0]["id"].integer());
}

// The popup and the upgrade screen hang on the hub itself, so clearing the two layers does not
// reach them. MainIndex stays as it was; a later tap on that bottom tab brings its screen back
// through screenIsMissing.
void MainFrameScene::goStoreForNoCoin() {
    GameKit::playClickSound();
    viewLayer.removeAllChildren();
    msglayer.removeAllChildren();
    _MainFrameView.removeChildByTag(TAG_HUB_POPUP);
    _MainFrameView.removeChildByTag(VIEW_HERO_UPGRADE);
    setbelowMenuEnabled(true);
    setUpMenuEnabled(false);
    viewLayer.add(Routes::create(VIEW_ITEM_SHOP));
}

}  // namespace vaskor
