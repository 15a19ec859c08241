/*
 * Lists the heroes with the present leader ticked and sends the tapped one to the server as the
 * new leader. A tap clears canSelect, which holds off further taps until the answer. A refusal
 * restores the ticks and allows another try; success takes over the line-up and opens a new team
 * overview.
 */
#include "SelectLeaderView.h"

#include "DataRobot.h"
#include "GameData.h"
#include "HeroData.h"
#include "MainFrameScene.h"
#include "MainHeroView.h"
#include "SelectorRow.h"

namespace vaskor {

Ref<SelectLeaderView> SelectLeaderView::create() {
    return makeScreen<SelectLeaderView>(VIEW_SELECT_LEADER);
}

bool SelectLeaderView::GetIn() {
    createInfo("队长title.png", backButton({this, &SelectLeaderView::returnSel}));
    addHeroList({this, &SelectLeaderView::selectHeroItem});
    return true;
}

void SelectLeaderView::dressRow(SelectorRow& row, const HeroData& hero) {
    row.setSelect(hero.is_leader == 1);
}

void SelectLeaderView::setViewEnabled(bool enabled) {
    setTouchesEnabled(enabled);
    setbelowMenuVisible(enabled);
    setUpMenuEnabled(enabled);
}

void SelectLeaderView::returnSel() {
    GetOut();
    if (const auto overview = viewLayer.childByTag(VIEW_TEAM)) overview->setVisible(true);
}

void SelectLeaderView::selectHeroItem(Node& row) {
    if (!canSelect) return;
    canSelect = false;
    // The tick moves before the server has agreed. The hero records stay as they were, so that
    // submitFinish can restore the ticks from them.
    for (const auto& other : pageRows()) other->setSelect(other.get() == &row);
    submitSetLeader(*heroOfRow(row));
}

void SelectLeaderView::submitSetLeader(const HeroData& hero) {
    DataRobot::shareDataRobot().setLeader(hero.id, {this, &SelectLeaderView::submitFinish});
}

void SelectLeaderView::submitFinish(const Answer& answer) {
    if (!answer.ok() && !running()) return;
    if (!answer.ok()) {
        for (const auto& row : pageRows()) dressRow(*row, *heroOfRow(*row));
        canSelect = true;
        return showRefusal(answer);
    }
    // Done even if this screen is gone, since the server has already changed the team.
    gameData.adoptLineUp(answer.json());
    // Replaced from outside while the leader was asked for: the player is elsewhere now.
    if (!running()) return;
    MainFrameScene::setContentVIew(MainHeroView::create());
}

}  // namespace vaskor
