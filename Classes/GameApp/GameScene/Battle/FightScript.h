// One wave as the server has computed it: the enemies, and everything that happens, in the order of play.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "CardFace.h"
#include "GLJson.h"
#include "Vocabulary.h"

namespace vaskor {

constexpr bool isHeroPosition(int position) {
    return position >= 0 && position < kBoardPositions && position % 2 == 0;
}

constexpr bool isEnemyPosition(int position) {
    return position >= 0 && position < kBoardPositions && position % 2 == 1;
}

enum FightActionType : int { FIGHT_ACTION_ATTACK, FIGHT_ACTION_ROUND, FIGHT_ACTION_END };

enum AttackStype : int { ATTACK_STYPE_DAMAGE, ATTACK_STYPE_HEAL, ATTACK_STYPE_BUFF };

struct FightEnemy {
    int position = 0;
    int blood = 0;  ///< the most health; 0 marks an empty position
    float percent = 0;
    bool boss = false;
    CardFace face;
};

struct FightDrop {
    int type = 0;
    int gold = 0;
};

struct FightTarget {
    int position = 0;
    float percent = 0;  ///< of its health, after the action
    int value = 0;      ///< the damage or the healing; 0 is a miss
    bool critical = false;
    bool dies = false;
    bool carriesAreaEffect = false;
    std::optional<FightDrop> drop;
};

/// What one card does: a blow, a healing or a buff.
struct FightAttack {
    int actor = 0;
    int stype = ATTACK_STYPE_DAMAGE;
    Json::Value effect;
    std::vector<FightTarget> targets;
};

struct FightRound {
    int bout = 0;
};

struct FightScript {
    /// Reads a fight answer of any shape; what makes no sense is left out.
    static FightScript read(JsonView answer);

    std::vector<FightEnemy> enemies;
    /// Everything before the end entry.
    std::vector<std::variant<FightAttack, FightRound>> steps;
    /// What the end entry says; a script without one does not tell.
    std::optional<bool> won;

    bool lastWave = false;
    bool formationBonus = false;
    bool bossFled = false;
    std::optional<std::string> enemyFormationSign;
};

}  // namespace vaskor
