// How every wave begins: the ground scrolls under the walking cards, then the formations and the wave's
// banner appear.
#pragma once

#include <string>
#include <vector>

#include "BattleEffects.h"
#include "Common.h"

namespace vaskor {

class BattleBoard;
struct FightScript;

class WaveEntry {
public:
    /// Adds the battle's ground to the layer.
    WaveEntry(Node& layer, const BattleBoard& board);

    /// The title of a wave; empty when it keeps the one before.
    static std::string titleOf(int waveArea, const FightScript& script);

    /// Starts the four steps of the walk-in.
    void BeginMove();
    /// Ends the walk-in with the formations, the banner and the formation's bonus.
    void HeroMoveDone(int waveArea, const FightScript& script);
    /// Fades the formations out at the end of a wave.
    void StopAllTroops();
    /// A walk under way takes the new battle speed.
    void retime();

private:
    void HeromoveSch();
    void takeStep(float units, const char* sound);
    void showFormations(const FightScript& script);
    /// `appear` fades the disc in while it grows.
    void addFormation(const std::string& sign, Point at, const Action& appear, int lastingOpacity);
    void showBanner(int waveArea);
    void showFormationBonus();

    Node& layer_;
    BattleEffects effects_;
    const BattleBoard& board_;
    Ref<Node> background;
    /// The discs of the current wave, until they fade.
    std::vector<Ref<Node>> formations_;
    float backgroundY = 0;
    int walkStep = 0;
    bool isWalking = false;
};

}  // namespace vaskor
