// The "type" of an exploration step's answer. Any other value is only a message.
#pragma once

namespace vaskor {

enum ExploreEvent : int {
    EXPLORE_EVENT_ENCOUNTER = 2,
    EXPLORE_EVENT_CARD = 5,
    EXPLORE_EVENT_EQUIPMENT = 6,
    EXPLORE_EVENT_ARMOUR = 7,
    EXPLORE_EVENT_MOUNT = 8,
    EXPLORE_EVENT_MANUAL = 9,
    EXPLORE_EVENT_MINIGAME = 10,
    EXPLORE_EVENT_PLAYER = 11,
    EXPLORE_EVENT_STAGE_BOSS = 13,  // beating it completes the stage
    EXPLORE_EVENT_FRAGMENT = 14,
    EXPLORE_EVENT_BOSS = 101,
};

// The "gameid" of a mini-game's "game_data".
enum MiniGame : int { MINIGAME_CHESTS = 1, MINIGAME_DODGE = 2 };

}  // namespace vaskor
