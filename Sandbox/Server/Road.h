// The events of an exploration step. A stage and a dimension gate are both a `Road`; their commands charge
// the stamina, count the steps and decide when the boss comes.
#pragma once

#include "CommandTable.h"

namespace sandbox {

/// The protocol's event types. 0, 1, 3, 4 and 12 are only a message.
enum EventType {
    kMessageEvent = 0,
    kEncounterEvent = 2,
    kCardEvent = 5,
    kWeaponEvent = 6,  ///< then one per equipment slot, up to 9
    kMiniGameEvent = 10,
    kPlayerEvent = 11,
    kStageBossEvent = 13,
    kFragmentEvent = 14,
    kRoadBossEvent = 101,
};

enum MiniGame { kChestGame = 1, kDodgeGame = 2 };

struct Road {
    int coin = 0;  ///< per step
    int exp = 0;
    int boss = 0;               ///< a hero kind
    std::vector<int> monsters;  ///< hero kinds; not empty
    std::vector<Drop> finds;    ///< their chances play no part here
    /// Whether players and lesser bosses turn up. Their fights lead back to the stage in progress.
    bool fights = true;
};

Road roadOf(const Stage& stage);

/// Stages the account's next queued event, else the boss if `atEnd`, else a random one; in the tutorial only
/// messages are random. Pays the step out and notes the event in `account.exploration`. Gives the whole
/// answer of a step but for "dup_id", "step" and "finish_rate".
Json::Value takeStep(Context& context, const Road& road, bool atEnd);

}  // namespace sandbox
