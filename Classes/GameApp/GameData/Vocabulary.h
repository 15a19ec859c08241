// The fixed words and numbers that the client shares with the game server. The enumerations are unscoped
// because their values travel as plain integers in records, requests and tags.
#pragma once

#include "HeroTypes.h"

namespace vaskor {

// Records carry a rarity (`uncommon`) as a text; GameData::getUncommonPower gives its number.
constexpr int RARITY_MIN = 1;
constexpr int RARITY_MAX = 7;

// The kind of a reward. A task numbers them from 0 in the order of kRewardWords.
inline constexpr char REWARD_COIN[] = "金币";
inline constexpr char REWARD_EXP[] = "经验";
inline constexpr char REWARD_CARD[] = "卡片";
inline constexpr char REWARD_EQUIP[] = "装备";
inline constexpr char REWARD_CHIP[] = "碎片";
inline constexpr char REWARD_ITEM[] = "道具";
inline constexpr char REWARD_INGOT[] = "元宝";
inline constexpr char REWARD_FRIEND_POINT[] = "友情点";
inline constexpr const char* kRewardWords[] = {REWARD_COIN, REWARD_EXP,  REWARD_CARD,  REWARD_EQUIP,
                                               REWARD_CHIP, REWARD_ITEM, REWARD_INGOT, REWARD_FRIEND_POINT};

// The orders of a hero list; also the tags of the sort popup's buttons.
enum HeroSortKind : int {
    SORT_BY_NAME = 0,
    SORT_BY_CLASS = 1,
    SORT_BY_TIME = 2,
    SORT_BY_POWER_ASC = 3,
    SORT_BY_POWER_DESC = 4,
    SORT_BY_RARITY_ASC = 5,
    SORT_BY_RARITY_DESC = 6,
};

// An item's `equip_type`. A hero wears at most one item per slot.
enum EquipSlot : int { EQUIP_WEAPON = 0, EQUIP_ARMOUR = 1, EQUIP_MOUNT = 2, EQUIP_BOOK = 3 };
inline constexpr EquipSlot kEquipSlots[] = {EQUIP_WEAPON, EQUIP_ARMOUR, EQUIP_MOUNT, EQUIP_BOOK};

enum EquipState : int { EQUIP_STATE_FREE = 0, EQUIP_STATE_WORN = 1 };
enum StageState : int { STAGE_LOCKED = -1, STAGE_OPEN = 0, STAGE_CLEARED = 1 };
enum TaskState : int { TASK_NOT_DONE = -1, TASK_CLAIMABLE = 0 };
enum FriendState : int { FRIEND_STATE_REQUEST = 0, FRIEND_STATE_FRIEND = 1 };
enum GateState : int { GATE_STATE_FINISHED = -1, GATE_STATE_EXPLORING = 0, GATE_STATE_BOSS = 1 };

// An item's `property_id`. Stamina, war will and coins each have two restorers.
enum ItemId : int {
    ITEM_PHY_A = 1,
    ITEM_PHY_B = 2,
    ITEM_WAR_A = 3,
    ITEM_WAR_B = 4,
    ITEM_DRAW_TICKET = 5,
    ITEM_COIN_A = 8,
    ITEM_COIN_B = 9,
    ITEM_DIMENSION_KEY = 13,
};

// A shop good's `good_id`.
enum GoodId : int {
    GOOD_PHY_REFILL = 2,
    GOOD_WAR_REFILL = 4,
    GOOD_HERO_BAG = 6,
    GOOD_EQUIP_BAG = 7,
    GOOD_INGOT_DRAW_TEN = 8,
    GOOD_INGOT_DRAW_ONE = 9,
    GOOD_FRIEND_DRAW_TEN = 10,
    GOOD_FRIEND_DRAW_ONE = 11,
    GOOD_COIN_REFILL = 14,
};

// Where a battle was entered, which decides the screen that it returns to.
enum BattleKind : int {
    BATTLE_KIND_EXPLORE_BOSS = 0,
    BATTLE_KIND_DUNGEON = 1,
    BATTLE_KIND_ACTIVITY = 2,
    BATTLE_KIND_ARENA = 4,
    BATTLE_KIND_EXPLORE_PLAYER = 5,
    BATTLE_KIND_WORLD_BOSS = 6,
    BATTLE_KIND_GATE = 7,
    BATTLE_KIND_FRIEND_DUEL = 8,
};

// The "fight_type" of a fight request.
enum FightType : int {
    FIGHT_TYPE_WITH_ALLY = 0,
    FIGHT_TYPE_NO_ALLY = 1,
    FIGHT_TYPE_ARENA = 2,
    FIGHT_TYPE_WORLD_BOSS = 3,
    FIGHT_TYPE_GATE = 4,
    FIGHT_TYPE_DUEL = 5,
};

// The board's positions: the player has the even ones (0, 2, 4 in front, 6, 8, 10 behind), the enemy the odd.
constexpr int kBoardPositions = 12;
// The `id` of a HeroForm that is not one of the player's heroes.
constexpr int FORM_ID_ALLY = -1;
constexpr int FORM_ID_EMPTY = 0;

// The leader and four members.
constexpr int kTeamSize = 5;
constexpr int BOSS_TEAM_SIZE = 9;
constexpr int FORMATION_MAX_LEVEL = 10;
// Formation stones come in the kinds 1 to 5.
constexpr int kStoneKinds = 5;

// GameData::exploreGateMode while a dimension gate is explored.
constexpr int EXPLORE_GATE_MODE = -10001;
// Players see and type their ids with this added.
constexpr int PLAYER_ID_SHOWN_OFFSET = 18000000;

}  // namespace vaskor
