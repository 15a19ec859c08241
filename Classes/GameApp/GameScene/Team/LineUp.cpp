/*
 * Clears the team marks of the whole hero list, then writes back those of the heroes that the
 * answer names.
 */
#include "LineUp.h"

#include "Answer.h"
#include "GameData.h"

namespace vaskor {

void adoptLineUp(const Answer& answer) {
    for (const auto& hero : gameData.heroList) {
        hero->inteam = 0;
        hero->pos = -1;
        hero->is_leader = 0;
    }
    for (const JsonView place : answer["hero"]) {
        const auto hero = findById(gameData.heroList, place["id"].integer());
        // An id that the hero list lacks is passed over.
        if (!hero) continue;
        hero->inteam = place["inteam"].integer();
        hero->pos = place["pos"].integer();
        hero->is_leader = place["is_leader"].integer();
    }
    gameData.playerData.fight_val = answer["player_data"]["fight_val"].integer();
    gameData.updatePlayerFightForm();
}

}  // namespace vaskor
