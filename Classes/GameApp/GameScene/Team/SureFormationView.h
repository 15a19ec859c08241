// The formation board, which stands between every entry screen and the battle, except for the world boss. The
// player arranges the cards and confirms; the board sends the fight request that fits the battle kind and
// makes way for the battle.
//
//     replaceWith(SureFormationView::create({.dupMainId = gameData.dup_main_id,
//                                            .dupId = gameData.dup_id,
//                                            .eventId = opponentId,
//                                            .fightType = FIGHT_TYPE_ARENA,
//                                            .battleKind = BATTLE_KIND_ARENA}));
#pragma once

#include "BattleScene.h"
#include "GlobalView.h"

namespace vaskor {

class FormationCards;
class GLSprite;

class SureFormationView : public GlobalView {
public:
    // The finished board; the battle receives `values` as they are. The board hides the hub's bottom bar. A
    // fight on the road (BATTLE_KIND_EXPLORE_BOSS, BATTLE_KIND_EXPLORE_PLAYER) has no back button until its
    // request is refused, or when no hero of the player's is on the board; then back leads to the road.
    static Ref<SureFormationView> create(const BattleValues& values, Ref<FightingFriend> ally = nullptr);

    SureFormationView(const BattleValues& values, Ref<FightingFriend> lentHero);

    bool GetIn() override;
    // Also shows the hub's bottom bar again.
    void GetOut() override;

    // The confirm button.
    void ConfirmBattle();

private:
    void addFrame();
    void addButtons();
    void addFormationPanel();
    void addSummary();

    void showtroopslayer();
    void returnSel();
    void sendFightRequest();
    void ConfirmBattleFin(const Answer& answer);

    BattleValues values_;
    Ref<FightingFriend> ally;
    Ref<FormationCards> cards;
    Ref<Node> formationPanel;
    Ref<GLSprite> formationButton;
};

}  // namespace vaskor
