// The layer on which a battle is replayed. The server has computed the fight; this layer plays its script
// wave by wave, asks for the further waves and for the result, and hands the result to the hub.
//
//     void View::ConfirmBattleFin(const Answer& answer) {
//         if (!answer.ok()) return showRefusal(answer);
//         BattleScene::takeOver(*this, answer, {.bossId = id, .fightType = ..., .battleKind = ...});
//     }
#pragma once

#include "GlobalView.h"

namespace vaskor {

struct FightingFriend;

/// What a battle was asked for with. Its later requests repeat these values.
struct BattleValues {
    int dupMainId = 0;
    int dupId = 0;
    int eventId = 0;
    int bossId = 0;
    int fightType = 0;   ///< a FightType
    int battleKind = 0;  ///< a BattleKind
};

class BattleScene : public GlobalView {
public:
    /// The whole hand-over after a successful fight request: merges the answer's "player_data", puts a new
    /// battle into the hub's content layer and removes `caller` from it. The battle hides the bottom bar.
    static Ref<BattleScene> takeOver(Node& caller, const Answer& fight, const BattleValues& values,
                                     Ref<FightingFriend> ally = nullptr);

    /// The battle's time unit in seconds. Every timing reads it when it starts.
    static float getDur1();
};

}  // namespace vaskor
