// The view ids. A screen's id is its node tag, by which screens find, remove and return to each other, and
// the bottom tabs, the home map's buttons and the system button carry the id of the screen they open as their
// tag. The numbers are fixed: the driver reports the screens by them. Not every screen has an id: the
// activity tabs and the world boss keep the base screen's TAG_VIEW_DEFAULT. Nor every id a screen:
// VIEW_ACTIVITY_LIST only names the way back to the activity stages, and VIEW_ACHIEVEMENTS and
// VIEW_BAG_CHOOSE tag nothing.
#pragma once

namespace vaskor {

// Hub and system menu
constexpr int VIEW_MAIN = 20025;
constexpr int VIEW_TASKS = 20029;
constexpr int VIEW_PROFILE = 20067;
constexpr int VIEW_SYSTEM = 20033;
constexpr int VIEW_SETTINGS = 20041;
constexpr int VIEW_HELP = 20039;
constexpr int VIEW_FAQ = 20037;
constexpr int VIEW_STRATEGY = 20040;
constexpr int VIEW_BIND_ACCOUNT = 20055;
constexpr int VIEW_OLD_ITEM_LIST = 20019;
constexpr int VIEW_OLD_EQUIP_LIST = 20020;

// Battle
constexpr int VIEW_BATTLE = 20018;

// Heroes, equipment and the bag
constexpr int VIEW_BAG = 20017;
constexpr int VIEW_BAG_LIST = 20003;
constexpr int VIEW_BAG_CHOOSE = 20049;
constexpr int VIEW_HERO_DETAIL = 20022;
constexpr int VIEW_HERO_UPGRADE = 20005;
constexpr int VIEW_UPGRADE_HERO_CHOICE = 20060;
constexpr int VIEW_HERO_EVOLVE = 20006;
constexpr int VIEW_HERO_SELL = 20016;
constexpr int VIEW_HANDBOOK = 20062;
constexpr int VIEW_LEARN_SKILL = 20051;
constexpr int VIEW_LEARN_SKILL_HERO = 20052;
constexpr int VIEW_EQUIP_DETAIL = 20050;
constexpr int VIEW_EQUIP_SELECT = 20043;
constexpr int VIEW_EQUIP_SELL = 20046;
constexpr int VIEW_FRAGMENTS = 20083;
constexpr int VIEW_COMPOUND = 20082;
constexpr int VIEW_COMPOUND_CHOOSE = 20080;
constexpr int VIEW_COMPOUND_SURE = 20081;

// Team, formations and stage entry
constexpr int VIEW_TEAM = 20002;
constexpr int VIEW_ACHIEVEMENTS = 20021;
constexpr int VIEW_SELECT_LEADER = 20045;
constexpr int VIEW_SELECT_MEMBER = 20001;
constexpr int VIEW_FORMATIONS = 20077;
constexpr int VIEW_FORMATION_DETAIL = 20078;
constexpr int VIEW_FORMATION_UPGRADE = 20079;
constexpr int VIEW_OLD_FORMATIONS = 20014;
constexpr int VIEW_FORMATION_CONFIRM = 20009;
constexpr int VIEW_ALLY_CHOICE = 20036;
constexpr int VIEW_BATTLEFIELD = 20007;
constexpr int VIEW_BATTLEFIELD_STAGES = 20008;
constexpr int VIEW_ELITE = 20064;
constexpr int VIEW_ELITE_STAGES = 20065;

// Exploration
constexpr int VIEW_EXPLORE = 20004;
constexpr int VIEW_EXPLORE_AREAS = 20024;
constexpr int VIEW_EXPLORE_STAGES = 20023;

// Contests, arena and dimension gates
constexpr int VIEW_CONTEST = 20066;
constexpr int VIEW_ARENA = 20026;
constexpr int VIEW_ARENA_REWARDS = 20061;
constexpr int VIEW_TEAM_BOSS_LIST = 20056;
constexpr int VIEW_TEAM_BOSS_READY = 20057;
constexpr int VIEW_TEAM_BOSS_HEROES = 20058;
constexpr int VIEW_TEAM_BOSS_RECORDS = 20059;
constexpr int VIEW_GATE_LIST = 20068;
constexpr int VIEW_GATE_CREATE = 20069;
constexpr int VIEW_GATE_CREATE_SURE = 20084;
constexpr int VIEW_GATE_FRIENDS = 20071;
constexpr int VIEW_GATE_STATUS = 20087;
constexpr int VIEW_GATE_RESULT = 20085;
constexpr int VIEW_GATE_RANKING = 20086;

// Social
constexpr int VIEW_SOCIAL = 20073;
constexpr int VIEW_FRIENDS = 20034;
constexpr int VIEW_FRIEND_MENU = 20047;
constexpr int VIEW_FRIEND_ADD = 20048;
constexpr int VIEW_CHAT = 20072;
constexpr int VIEW_STONE_GIVE = 20074;
constexpr int VIEW_STONE_RECEIVED = 20075;
constexpr int VIEW_STONE_WISH = 20076;

// Shop and activities
constexpr int VIEW_STORE = 20011;
constexpr int VIEW_ITEM_SHOP = 20010;
constexpr int VIEW_INGOT_DRAW = 20012;
constexpr int VIEW_FRIENDSHIP_DRAW = 20013;
constexpr int VIEW_DRAW_RESULT = 20053;
constexpr int VIEW_RECHARGE = 20044;
constexpr int VIEW_ACTIVITIES = 20063;
constexpr int VIEW_ACTIVITY_LIST = 20027;
constexpr int VIEW_ACTIVITY_STAGES = 20028;

// Buttons of the home map whose tags lie in the range of the view ids without being a screen's tag.
constexpr int MAIN_BUTTON_WORLD_BOSS = 20030;
constexpr int MAIN_BUTTON_CHAT = 20031;
constexpr int MAIN_BUTTON_GATE = 20032;

}  // namespace vaskor
