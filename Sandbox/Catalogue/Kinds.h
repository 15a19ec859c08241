// The rows of the catalogue. Each mirrors one file of Data/, whose keys are the member names.
// A `sign` is the stem from which the client builds picture names; the comments give the names.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Fields.h"

namespace sandbox {

inline constexpr int kMaxRarity = 7;
inline constexpr int kMaxHeroLevel = 100;
inline constexpr int kMaxFormationLevel = 10;
inline constexpr int kEquipmentSlots = 4;
inline constexpr int kStoneKinds = 5;
inline constexpr int kBoardPlaces = 6;

/// `hit`, `avoid` and `crit` are chances in percent.
struct Stats {
    int hp = 0;
    int attack = 0;
    int phyDef = 0;
    int magicDef = 0;
    int hit = 0;
    int avoid = 0;
    int crit = 0;
    SANDBOX_FIELDS(hp, attack, phyDef, magicDef, hit, avoid, crit)
};

Stats operator+(const Stats& left, const Stats& right);
Stats operator*(const Stats& stats, int factor);

/// In the order of the protocol's reward numbers.
SANDBOX_ENUM(RewardKind, Coin, Exp, Hero, Equipment, Fragment, Item, Ingot, FriendPoint)

struct Reward {
    RewardKind kind = RewardKind::Coin;
    int count = 1;
    int id = 0;  ///< the hero (also of a fragment), equipment or item kind
    SANDBOX_FIELDS(kind, count, id)
};

/// A reward that is won by luck.
struct Drop {
    Reward reward;
    int percent = 0;
    SANDBOX_FIELDS(reward, percent)
};

SANDBOX_ENUM(SkillSlot, Normal, Active, Passive, Leader)
SANDBOX_ENUM(SkillAction, Damage, Heal, Buff, Bonus)

/// The ids of the client's battle effects: on the actor, in flight, and on the target.
struct SkillEffect {
    int myself = 0;
    int bullet = 0;
    int adv = 0;
    SANDBOX_FIELDS(myself, bullet, adv)
};

struct Skill {
    int id = 0;
    std::string name;
    std::string intro;
    SkillSlot slot = SkillSlot::Normal;
    SkillAction action = SkillAction::Bonus;
    int targets = 1;  ///< kBoardPlaces reaches a whole side
    int power = 100;  ///< in percent of the actor's attack
    SkillEffect effect;
    Stats bonus;  ///< of a buff, passive or leader skill, all in percent
    SANDBOX_FIELDS(id, name, intro, slot, action, targets, power, effect, bonus)
};

struct HeroKind {
    int id = 0;
    std::string name;
    std::string shortName;
    /// "hero_<sign>_card.png", "hero_<sign>_icon.png". The hero sale takes a leading "10" for a common hero.
    std::string sign;
    std::string type;  ///< "近战型", "肉盾型", "远程型", "法师型", "强化型", "恢复型" or "素材型"
    std::string element;  ///< "金", "木", "水", "火" or "土"
    int rarity = 1;       ///< of a new card; evolution raises it up to `maxRarity`
    int maxRarity = 1;
    Stats stats;  ///< `hp` and `attack` are the bases that grow with the level
    int speed = 0;
    int normalSkill = 0;
    int activeSkill = 0;
    int passiveSkill = 0;  ///< 0: none
    int leaderSkill = 0;   ///< 0: none
    int foodExp = 0;       ///< of a material card; 0 takes the rarity's
    bool monster = false;  ///< only ever an enemy: not in the handbook, never drawn
    std::string intro;
    SANDBOX_FIELDS(id, name, shortName, sign, type, element, rarity, maxRarity, stats, speed, normalSkill,
                   activeSkill, passiveSkill, leaderSkill, foodExp, monster, intro)
};

struct Rarity {
    int id = 0;  ///< the number of stars
    int levelLimit = 0;
    double growth = 0;  ///< the share of the base values gained per level
    int leadership = 0;
    int sellPrice = 0;
    int foodExp = 0;
    int fragments = 0;           ///< that make one hero
    int universalFragments = 0;  ///< how many of those may be universal ones
    SANDBOX_FIELDS(id, levelLimit, growth, leadership, sellPrice, foodExp, fragments, universalFragments)
};

/// A way from `fromRarity` to the next one.
struct Evolution {
    int id = 0;
    int fromRarity = 0;
    int hero = 0;                ///< 0: open to every hero below its highest rarity
    int becomes = 0;             ///< 0: the hero keeps its kind
    std::vector<int> equipment;  ///< the kinds that it uses up, five at most
    SANDBOX_FIELDS(id, fromRarity, hero, becomes, equipment)
};

struct EquipmentKind {
    int id = 0;
    std::string name;
    std::string sign;  ///< "<sign>.png"
    int slot = 0;      ///< 0 weapon, 1 armour, 2 mount, 3 book
    int grade = 1;     ///< the badge "<grade>j.png"
    Stats stats;
    int sellPrice = 0;
    int strengthenCoin = 0;
    std::string intro;
    std::string source;
    SANDBOX_FIELDS(id, name, sign, slot, grade, stats, sellPrice, strengthenCoin, intro, source)
};

struct Suit {
    int id = 0;
    std::string name;
    std::array<int, kEquipmentSlots> pieces{};
    Stats bonus;
    SANDBOX_FIELDS(id, name, pieces, bonus)
};

/// What using an item does. Tickets and keys have `None`: other commands spend them.
SANDBOX_ENUM(ItemEffect, None, Stamina, WarWill, Coin, HeroBag, EquipmentBag, Equipment)

inline constexpr int kDrawTicketItem = 5;
inline constexpr int kGateKeyItem = 13;

struct ItemKind {
    int id = 0;
    std::string name;
    std::string sign;  ///< "<sign>.png"
    ItemEffect effect = ItemEffect::None;
    int amount = 0;  ///< for `Equipment`, the grade of the piece
    std::string intro;
    SANDBOX_FIELDS(id, name, sign, effect, amount, intro)
};

struct Stone {
    int id = 0;  ///< 1 to kStoneKinds
    std::string name;
    std::string sign;  ///< "<sign>.png"
    std::string element;
    std::string intro;
    SANDBOX_FIELDS(id, name, sign, element, intro)
};

/// Bonus and costs are those of level 1; level n has n times as much.
struct Formation {
    int id = 0;
    std::string name;
    std::string sign;  ///< "formation_<sign>.png", "阵法图_a<sign>.png", "列表-阵法<sign>.png"
    int minLevel = 1;
    std::array<std::string, kBoardPlaces> places;  ///< the element wanted on each place, or empty
    Stats bonus;
    int coin = 0;
    std::array<int, kStoneKinds> stones{};
    SANDBOX_FIELDS(id, name, sign, minLevel, places, bonus, coin, stones)
};

/// A battlefield, exploration or activity stage.
struct Stage {
    int id = 0;
    std::string name;
    int minLevel = 1;
    int cost = 0;       ///< war will per battle; in an exploration, stamina per step
    std::string scene;  ///< the battle background "scene_<scene>.jpg"
    int monsterLevel = 1;
    std::vector<std::vector<int>> waves;  ///< hero kinds; the first of the last wave is the boss
    int coin = 0;                         ///< per battle; in an exploration, per step
    int exp = 0;
    std::vector<Drop> drops;
    int steps = 0;       ///< of an exploration
    std::string story;   ///< of an exploration
    int dailyLimit = 0;  ///< of an activity stage; 0: none
    SANDBOX_FIELDS(id, name, minLevel, cost, scene, monsterLevel, waves, coin, exp, drops, steps, story,
                   dailyLimit)

    int boss() const { return waves.back().front(); }
};

/// A battlefield area, an exploration area or an activity.
struct Area {
    int id = 0;
    std::string name;
    std::string backdrop;  ///< of an exploration: "tx_<backdrop>.jpg", "tx_<backdrop>s.png"
    std::string banner;    ///< of an activity: "<banner>.png"
    std::string intro;
    std::vector<Stage> stages;
    SANDBOX_FIELDS(id, name, backdrop, banner, intro, stages)
};

/// A row of the shop. It has its item's name and picture, and one of the three prices.
struct Good {
    int id = 0;
    int item = 0;
    int ingot = 0;
    int coin = 0;
    int friendPoint = 0;
    SANDBOX_FIELDS(id, item, ingot, coin, friendPoint)
};

struct RechargeOffer {
    int id = 0;
    int rmb = 0;
    int ingot = 0;
    std::string remark;
    SANDBOX_FIELDS(id, rmb, ingot, remark)
};

struct Advert {
    int id = 0;
    std::string picture;  ///< a whole file name, in "res.ad.rzp"
    std::string type;
    std::string caption;
    SANDBOX_FIELDS(id, picture, type, caption)
};

/// What a task counts. `None` is a gift, which can be claimed at once.
SANDBOX_ENUM(Goal, None, Level, Friends, StagesWon, StepsExplored, ExplorationsFinished, HeroesFed,
             HeroesEvolved, EquipmentStrengthened, CardsDrawn, ArenaFights, BossFights)

/// In the catalogue, a task that every player starts with; in an account, one that is not claimed yet.
struct Task {
    int id = 0;
    std::string title;
    std::string intro;
    Goal goal = Goal::None;
    int target = 0;
    Reward reward;
    SANDBOX_FIELDS(id, title, intro, goal, target, reward)
};

/// A reward for reaching `step`: a level, a number of days, or a number of recharges.
struct Milestone {
    int id = 0;  ///< unique over all tables
    int step = 0;
    Reward reward;
    SANDBOX_FIELDS(id, step, reward)
};

struct RankBand {
    std::string name;
    int lastRank = 0;
    std::vector<Reward> rewards;
    SANDBOX_FIELDS(name, lastRank, rewards)
};

struct RewardTables {
    std::vector<Milestone> levels;
    std::vector<Milestone> loginStreak;
    std::vector<Milestone> loginTotal;
    std::vector<Milestone> firstWeek;  ///< seven rows; the last is a hero
    std::vector<Milestone> firstRecharge;
    std::vector<RankBand> arena;
    std::vector<Drop> wheel;  ///< twelve rows whose chances add up to 100
    SANDBOX_FIELDS(levels, loginStreak, loginTotal, firstWeek, firstRecharge, arena, wheel)
};

struct VipLevel {
    int id = 0;  ///< the level, from 0
    int rmb = 0;
    int hero = 0;
    int suit = 0;  ///< 0: none, since the VIP tab has no room for one beside many privileges
    int coin = 0;
    int refillBuys = 0;  ///< per day, of stamina and of war will each
    int worships = 0;    ///< likewise
    int arenaBuys = 0;
    bool quickStrengthen = false;
    int strengthenMax = 1;  ///< levels that one strengthening may give
    SANDBOX_FIELDS(id, rmb, hero, suit, coin, refillBuys, worships, arenaBuys, quickStrengthen, strengthenMax)
};

struct CardGroup {
    int id = 0;
    std::string name;
    std::vector<int> heroes;
    SANDBOX_FIELDS(id, name, heroes)
};

struct WorldBoss {
    int id = 0;
    int hero = 0;
    std::string sign;  ///< "<sign>.jpg"; its hero's own, since the ranking shows the card of this sign
    int hp = 0;
    int attack = 0;
    int exp = 0;
    int coin = 0;
    SANDBOX_FIELDS(id, hero, sign, hp, attack, exp, coin)
};

struct GateKind {
    int id = 0;
    std::string name;
    std::string difficulty;  ///< "简单", "中等", "困难" or "地狱"
    int boss = 0;            ///< a hero kind
    int bossLevel = 1;
    int bossHp = 0;
    int keys = 1;
    int steps = 0;
    int exploreCost = 0;
    int fightCost = 0;
    int exp = 0;
    int coin = 0;
    std::vector<Reward> rewards;
    SANDBOX_FIELDS(id, name, difficulty, boss, bossLevel, bossHp, keys, steps, exploreCost, fightCost, exp,
                   coin, rewards)
};

struct ComputerPlayer {
    std::string name;
    int level = 1;
    int rmb = 0;
    std::vector<int> team;  ///< hero kinds, the leader first
    SANDBOX_FIELDS(name, level, rmb, team)
};

struct ArenaTitle {
    std::string name;  ///< also the picture "<name>.png" of the fight sheet
    int exploit = 0;
    SANDBOX_FIELDS(name, exploit)
};

struct Prices {
    int ingotDrawOne = 0;
    int ingotDrawTen = 0;
    int friendDrawOne = 0;
    int friendDrawTen = 0;
    int leaderSkill = 0;
    int arenaChallenge = 0;
    int luckyDraw = 0;
    int sureStrengthen = 0;
    int bossRevive = 0;
    SANDBOX_FIELDS(ingotDrawOne, ingotDrawTen, friendDrawOne, friendDrawTen, leaderSkill, arenaChallenge,
                   luckyDraw, sureStrengthen, bossRevive)
};

struct Settings {
    Prices prices;
    int staminaSeconds = 0;  ///< per regenerated point
    int warWillSeconds = 0;
    int arenaChallenges = 0;  ///< free ones per day
    int luckyDrawHours = 0;
    std::vector<int> startingHeroes;
    std::vector<int> startingMembers;
    std::vector<std::string> activityTabs;
    std::vector<ArenaTitle> arenaTitles;
    std::vector<std::string> notices;
    std::vector<std::string> idleTalk;
    std::vector<std::string> forbiddenNames;
    std::string firstRechargeText;
    std::string invitationText;
    std::vector<std::string> invitationRewards;
    std::string tenDrawTip;
    std::string arenaSeasonText;
    std::string giftText;
    std::string giftPicture;  ///< a whole file name, in "res.activity.rzp"
    SANDBOX_FIELDS(prices, staminaSeconds, warWillSeconds, arenaChallenges, luckyDrawHours, startingHeroes,
                   startingMembers, activityTabs, arenaTitles, notices, idleTalk, forbiddenNames,
                   firstRechargeText, invitationText, invitationRewards, tenDrawTip, arenaSeasonText,
                   giftText, giftPicture)
};

}  // namespace sandbox
