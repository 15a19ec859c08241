// What sets one kind of fight apart from the others, and the pieces that several kinds are made of.
// Commands/FightCommands.cpp does all that they share: the waves, the drops, the revives, paying out, and
// repeated requests.
#pragma once

#include "CommandTable.h"
#include "Simulation.h"

namespace sandbox {

struct Opposition {
    std::vector<Side> waves;
    int formation = 0;  ///< shown under an opposing player's team
    int rounds = kMaxRounds;
    bool flees = false;  ///< a lost fight is shown as the boss's escape
};

struct FightRules {
    /// Runs once, when the fight begins: refuses or charges, and sets `fight.prize`.
    void (*admit)(Context&, Fight&);
    /// Runs for every wave, and must give the same each time.
    Opposition (*enemies)(const Context&, const Fight&);
    /// Runs once, when the result is asked for; gives the keys to add to the answer, or to its "player_data".
    /// The prize is paid afterwards. That of a lost fight has been emptied, and may be set again here.
    Json::Value (*settle)(Context&, Fight&);
};

/// Refuses a kind that has no rules.
FightRules rulesOf(FightKind kind);

FightRules battlefieldFight();
FightRules arenaFight();
FightRules worldBossFight();
FightRules activityFight();
FightRules explorationFight();
FightRules wayfarerFight();
FightRules duelFight();
FightRules gateFight();

/// The stage that is the fight's subject.
const Stage& stageOf(const Fight& fight);
/// The stage's coins and experience, and the drops that luck gives.
Prize prizeOf(const Stage& stage, Random& random);
/// The `enemies` of a fight whose subject is a stage.
Opposition stageMonsters(const Context& context, const Fight& fight);
/// The `enemies` of a fight whose subject is a player.
Opposition playerTeam(const Context& context, const Fight& fight);
/// One boss whose wounds last from fight to fight, and who flees after a few rounds.
Opposition loneBoss(int heroKind, int level, int fullHealth, int health);
/// Three for a victory without losses, down to one; none for a defeat.
int starsEarned(const Fight& fight);

}  // namespace sandbox
