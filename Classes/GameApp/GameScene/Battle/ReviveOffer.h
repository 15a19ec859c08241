// Buying a fallen hero back between two waves. The server only charges, more for each revive of a battle;
// which card returns is decided here.
#pragma once

#include <functional>

#include "Common.h"

namespace vaskor {

class Answer;
class BattleBoard;

class ReviveOffer {
public:
    /// `inTime` tells whether a revived hero would still join the next wave.
    ReviveOffer(Node& layer, BattleBoard& board, std::function<bool()> inTime);

    /// Asks whether to revive the card at that position.
    void fuhuodialog(int position);

private:
    void fuhuoClick();
    void loadfuhuoFin(const Answer& answer);

    Node& layer_;
    BattleBoard& board_;
    std::function<bool()> inTime_;
    int reviveCount = 0;
    int reviveIndex = 0;
};

}  // namespace vaskor
