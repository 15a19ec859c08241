// The numbers of the game commands. They are texts, because that is how "cmd" travels.
#pragma once

namespace vaskor {

// Battles and exploration
constexpr char CMD_ALLY_LIST[] = "10004";
// Shared by getFightList and getPVPFightList, whose requests differ in their fields: a contest
// sends "fight_player_id" and has no "dup_main_id".
constexpr char CMD_FIGHT[] = "10005";
constexpr char CMD_FIGHT_RESULT[] = "10006";
constexpr char CMD_REVIVE[] = "10044";
constexpr char CMD_EXPLORE_BEGIN[] = "10018";
constexpr char CMD_EXPLORE_STEP[] = "10019";
constexpr char CMD_MINI_GAME_RESULT[] = "10038";

// Contests and dimension gates
constexpr char CMD_ARENA_LIST[] = "10024";
// Carries "type", 11 or 12, plus ten empty texts "v1" to "v10", so Useingotpvp builds the request
// by hand.
constexpr char CMD_PAY_FOR_FIGHT[] = "10058";
constexpr char CMD_WORLD_BOSS_STATE[] = "10072";
constexpr char CMD_GATE_LIST[] = "10077";
constexpr char CMD_GATE_OFFERS[] = "10078";
constexpr char CMD_GATE_CREATE[] = "10079";
constexpr char CMD_GATE_STATE[] = "10080";
// Sent without a wait layer, like CMD_GATE_TALK and CMD_EXPLORE_STEP, so the screen stays
// uncovered until the answer comes.
constexpr char CMD_GATE_STEP[] = "10089";
constexpr char CMD_GATE_TALK[] = "10092";

// Heroes and team
constexpr char CMD_HERO_SELL[] = "10010";
constexpr char CMD_HERO_UPGRADE[] = "10011";
constexpr char CMD_EVOLUTION_PATHS[] = "10033";
constexpr char CMD_EVOLVE[] = "10036";
constexpr char CMD_LEADER_SKILL_OFFERS[] = "10042";
constexpr char CMD_LEADER_SKILL_SET[] = "10043";
constexpr char CMD_SET_LEADER[] = "10015";
// Takes "hero_id" as CMD_SET_LEADER does, but as a text list that begins with -1, where the
// leader's is a single number.
constexpr char CMD_SET_MEMBERS[] = "10016";
constexpr char CMD_FORMATION_UPGRADE[] = "10012";
constexpr char CMD_FORMATION_USE[] = "10013";

// Equipment, items and fragments
constexpr char CMD_EQUIP_WEAR[] = "10028";
constexpr char CMD_EQUIP_TAKE_OFF[] = "10040";
constexpr char CMD_EQUIP_UPGRADE[] = "10063";
constexpr char CMD_EQUIP_UPGRADE_FULLY[] = "10064";
constexpr char CMD_EQUIP_SELL[] = "10031";
constexpr char CMD_ITEM_USE[] = "10021";
constexpr char CMD_CHIP_COMBINE[] = "10030";
constexpr char CMD_CHIP_COMPOSE_OFFERS[] = "10084";
// Here "chip_id" is the fragment wanted, while in CMD_CHIP_COMBINE the same key holds the id of an
// owned stack.
constexpr char CMD_CHIP_COMPOSE[] = "10085";

// Friends, chat and stones
constexpr char CMD_FRIEND_LIST[] = "10026";
constexpr char CMD_FRIEND_REQUESTS[] = "10047";
// Its "friend_id" is the number shown to players. The commands from CMD_FRIEND_ADD to
// CMD_STAMINA_GIVE put a friend's id under the same key.
constexpr char CMD_FRIEND_FIND[] = "10046";
constexpr char CMD_FRIEND_ADD[] = "10007";
constexpr char CMD_FRIEND_ACCEPT[] = "10008";
constexpr char CMD_FRIEND_REJECT[] = "10032";
constexpr char CMD_FRIEND_REMOVE[] = "10035";
constexpr char CMD_STAMINA_RECEIVE[] = "10034";
constexpr char CMD_STAMINA_GIVE[] = "10009";
constexpr char CMD_CHAT_READ[] = "10082";
constexpr char CMD_CHAT_SEND[] = "10083";
constexpr char CMD_STONE_SENDERS[] = "10093";
constexpr char CMD_STONE_WISH[] = "10086";
constexpr char CMD_STONE_GIVE[] = "10087";
constexpr char CMD_STONE_COLLECT[] = "10088";

// Shop and payment
constexpr char CMD_BUY[] = "10029";
constexpr char CMD_BUY_AND_USE[] = "10045";
constexpr char CMD_INGOT_DRAW[] = "10017";
constexpr char CMD_FRIENDSHIP_DRAW[] = "10023";
constexpr char CMD_PAY_ORDER_CREATE[] = "10055";
constexpr char CMD_PAY_ORDER_CHECK[] = "10056";

// Events
constexpr char CMD_ACTIVITY_LIST[] = "10051";
constexpr char CMD_WORSHIP_WAR_WILL[] = "10066";
constexpr char CMD_WORSHIP_STAMINA[] = "10067";
constexpr char CMD_LUCKY_DRAW[] = "10068";
constexpr char CMD_INVITE_CODE[] = "10069";
constexpr char CMD_GIFT_BAG[] = "10073";
constexpr char CMD_GIFT_CODE[] = "10075";
constexpr char CMD_WHEEL_READ[] = "10081";
// Sent by getTurnTableList to deal new prizes, whereas CMD_WHEEL_READ leaves the wheel as it
// stands. Swapping the two would redeal a wheel that the player merely opened.
constexpr char CMD_WHEEL_DEAL[] = "10074";
constexpr char CMD_WHEEL_SPIN[] = "10076";

// Account, hub and tasks
constexpr char CMD_CREATE_PLAYER[] = "10002";
constexpr char CMD_BIND_ACCOUNT[] = "10059";
constexpr char CMD_STAMINA_TICK[] = "10039";
constexpr char CMD_WAR_WILL_TICK[] = "10050";
constexpr char CMD_BADGE_POLL[] = "10090";
constexpr char CMD_COMEBACK[] = "10049";
constexpr char CMD_NOTICES_SEEN[] = "10054";
constexpr char CMD_TASK_CLAIM[] = "10027";
constexpr char CMD_TASK_CLAIM_ALL[] = "10061";
constexpr char CMD_TUTORIAL_END[] = "10048";

}  // namespace vaskor
