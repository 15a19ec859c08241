// Plays the steps of a wave's script on the board, one action with each tick of its timer.
#pragma once

#include <functional>

#include "BattleEffects.h"
#include "Common.h"
#include "FightScript.h"

namespace vaskor {

class BattleBoard;
class BattleTopBar;
class CardSprite;

class Replay {
public:
    Replay(Node& layer, const BattleBoard& board, BattleTopBar& topBar);

    /// `onEnd` is called in the tick of the last step. The script must stay as it is until then.
    void start(const FightScript& script, std::function<void()> onEnd);
    /// A replay under way takes the new battle speed.
    void retime();

private:
    void schfunc();
    /// The next step, which then counts as played, if it is of that kind.
    template <class Step>
    const Step* take();

    void play(const FightAttack& attack);
    void playBuff(CardSprite& actor, const FightAttack& attack);
    void playOnTarget(CardSprite& actor, const FightAttack& attack, const FightTarget& target);
    void ShowBlood(int value, Point at, bool damage, bool critical);

    Node& layer_;
    BattleEffects effects_;
    const BattleBoard& board_;
    BattleTopBar& topBar_;
    /// Null while no replay runs.
    const FightScript* script_ = nullptr;
    std::size_t actionIndex = 0;
    std::function<void()> onEnd_;
};

}  // namespace vaskor
