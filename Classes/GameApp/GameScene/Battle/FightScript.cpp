/*
 * Turns the server's answer for one wave into a `FightScript` that `Replay` can step through.
 * Flags and enemies are read first, then the actions in their order up to the end entry. Entries
 * of an unknown kind are dropped, so the replay only meets attacks and rounds.
 */
#include "FightScript.h"

#include "GameData.h"

namespace vaskor {
namespace {

/// Of no health at all, nothing is left.
float percentOf(double health, int most) {
    // 50 of 200 gives 25. The check keeps a maximum of zero from dividing, which would give
    // infinity or no number at all.
    return most == 0 ? 0 : static_cast<float>(health / most * 100);
}

FightEnemy readEnemy(JsonView enemy) {
    const int blood = enemy["blood"].integer();
    return {.position = enemy["pos"].integer(),
            .blood = blood,
            .percent = percentOf(enemy["surplus_blood"].decimal(), blood),
            .boss = enemy["isboss"].flag(),
            .face = {.picture = GameData::getCardFilename(enemy["filesign"].text()),
                     .name = enemy["short_name"].text(),
                     .rarity = enemy["uncommon"].text(),
                     .type = enemy["type"].text(),
                     .element = enemy["five_e"].text(),
                     .breaks = enemy["break_level_times"].integer()}};
}

std::optional<FightDrop> readDrop(JsonView drops) {
    // Only the first drop of a target counts; an empty list or anything but an object there means
    // no drop.
    const JsonView drop = drops[0];
    if (!drop.isObject()) return std::nullopt;
    return FightDrop{.type = drop["type"].integer(), .gold = drop["gold"].integer()};
}

FightAttack readAttack(JsonView entry) {
    FightAttack attack{.actor = entry["attack_src_pos"].integer(),
                       .stype = entry["attack_stype"].integer(),
                       .effect = entry["attack_effect"].raw(),
                       .targets = {}};
    const JsonView targets = entry["attack_target"];
    // The area effect belongs to index 0 of the server's list, so that it plays once for each
    // attack and not once for each target. If that first entry is skipped, no other takes it over.
    for (int i = 0; i < targets.size(); ++i) {
        const JsonView target = targets[i];
        if (!target.isObject()) continue;
        attack.targets.push_back(
            {.position = target["pos"].integer(),
             .percent = percentOf(target["surplus_hp"].integer(), target["hp"].integer()),
             .value = target["val"].integer(),
             .critical = target["iscrit"].flag(),
             .dies = target["die"].integer() == 1,
             .carriesAreaEffect = i == 0 && entry["attack_all"].flag(),
             .drop = readDrop(target["drop"])});
    }
    return attack;
}

}  // namespace

FightScript FightScript::read(JsonView answer) {
    FightScript script;
    script.lastWave = answer["dup_end"].flag();
    script.formationBonus = answer["troops_up"].flag();
    script.bossFled = answer["run_away"].flag();
    // Without a sign the optional stays empty, which differs from an empty text.
    if (const JsonView sign = answer["fight_player_troops_filesign"]; !sign.isNull()) {
        script.enemyFormationSign = sign.text();
    }

    for (const JsonView enemy : answer["fight_enemy"]) {
        // Enemies hold the odd positions of the board; an entry with an even one or one off the
        // board is left out.
        if (isEnemyPosition(enemy["pos"].integer())) script.enemies.push_back(readEnemy(enemy));
    }
    for (const JsonView entry : answer["fight_ani"]) {
        switch (entry["type"].integer()) {
            case FIGHT_ACTION_ATTACK: script.steps.emplace_back(readAttack(entry)); break;
            case FIGHT_ACTION_ROUND: script.steps.emplace_back(FightRound{entry["bout"].integer()}); break;
            // Whatever follows the end entry is ignored. If the loop runs out without one, `won`
            // stays unset.
            case FIGHT_ACTION_END: script.won = entry["state"].flag(); return script;
            default: break;
        }
    }
    return script;
}

}  // namespace vaskor
