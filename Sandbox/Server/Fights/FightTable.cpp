/*
 * Maps each kind of fight to its set of functions through a table built on the first call and kept
 * afterwards; a kind without an entry is refused before the lookup.
 */
#include "FightRules.h"

namespace sandbox {

FightRules rulesOf(FightKind kind) {
    static const std::map<FightKind, FightRules> kTable{
        {FightKind::Battlefield, battlefieldFight()},
        {FightKind::Arena, arenaFight()},
        {FightKind::WorldBoss, worldBossFight()},
        {FightKind::Activity, activityFight()},
        {FightKind::Exploration, explorationFight()},
        {FightKind::Wayfarer, wayfarerFight()},
        {FightKind::Duel, duelFight()},
        {FightKind::Gate, gateFight()},
    };
    require(kTable.contains(kind), "该战斗尚未开放");
    return kTable.at(kind);
}

}  // namespace sandbox
