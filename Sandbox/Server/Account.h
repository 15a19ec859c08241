// All that the server remembers of one player. This is plain data: the rules that change it are in
// Inventory.h and Progress.h. A member is saved by naming it in its struct's SANDBOX_FIELDS.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "Kinds.h"

namespace sandbox {

/// Seconds since 1970.
using Time = std::int64_t;

inline constexpr int kNotInTeam = -1;

struct Hero {
    int id = 0;
    int kind = 0;
    int rarity = 1;
    int level = 1;
    int exp = 0;     ///< within the level
    int breaks = 0;  ///< each raises the level limit
    int activeSkillLevel = 1;
    int leaderSkill = 0;
    int leaderSkillLevel = 1;
    std::array<int, kEquipmentSlots> worn{};  ///< equipment record ids; 0: none
    int place = kNotInTeam;                   ///< the board position: 0, 2, ... 10
    SANDBOX_FIELDS(id, kind, rarity, level, exp, breaks, activeSkillLevel, leaderSkill, leaderSkillLevel,
                   worn, place)

    bool inTeam() const { return place != kNotInTeam; }
};

struct Equipment {
    int id = 0;
    int kind = 0;
    int strengthening = 0;
    SANDBOX_FIELDS(id, kind, strengthening)
};

/// Items of one kind, or fragments of one hero kind.
struct Stack {
    int id = 0;
    int kind = 0;
    int count = 0;
    SANDBOX_FIELDS(id, kind, count)
};

/// Stamina or war will. It regenerates up to its limit; refills may take it beyond.
struct Gauge {
    int value = 0;
    Time since = 0;  ///< when the point now regenerating began
    SANDBOX_FIELDS(value, since)
};

/// What starts afresh at local midnight.
struct Daily {
    int staminaBuys = 0;
    int warWillBuys = 0;
    int staminaWorships = 0;
    int warWillWorships = 0;
    int luckyDraws = 0;
    int arenaFights = 0;
    int arenaBuys = 0;
    std::map<int, int> stageEntries;  ///< by activity stage
    std::set<int> staminaGivenTo;
    std::set<int> stoneGivenTo;
    SANDBOX_FIELDS(staminaBuys, warWillBuys, staminaWorships, warWillWorships, luckyDraws, arenaFights,
                   arenaBuys, stageEntries, staminaGivenTo, stoneGivenTo)
};

/// The days on which the player has played.
struct Attendance {
    int lastDay = 0;  ///< days since 1970, local time
    int streak = 0;
    int total = 0;
    SANDBOX_FIELDS(lastDay, streak, total)
};

struct ExplorationEvent {
    int type = 0;      ///< the protocol's event type
    int miniGame = 0;  ///< for type 10: 1 the chests, 2 the dodge game
    SANDBOX_FIELDS(type, miniGame)
};

struct Exploration {
    int stage = 0;  ///< 0: none is in progress
    int step = 0;
    std::vector<ExplorationEvent> queued{};  ///< met before any random event
    int lastEvent = 0;         ///< the type of the latest step's event, until its fight is settled
    int wayfarer = 0;          ///< the player met last
    int dodgeStake = 0;        ///< the coins that ride on an open dodge game
    std::string lastAnswer{};  ///< of the latest step, in case it is asked for again
    SANDBOX_FIELDS(stage, step, queued, lastEvent, wayfarer, dodgeStake, lastAnswer)
};

/// The sets and keys are player ids.
struct Social {
    std::set<int> friends;
    std::set<int> requestsFrom;
    std::set<int> staminaFrom;
    std::map<int, int> stonesFrom;  ///< the latest stone kind that waits to be collected; the list shows it
    std::map<int, std::vector<int>> stonesBehind;  ///< earlier kinds of the same givers, collected with it
    std::array<int, 3> wishes{};                   ///< stone kinds; 0: none
    bool unreadChat = false;
    SANDBOX_FIELDS(friends, requestsFrom, staminaFrom, stonesFrom, stonesBehind, wishes, unreadChat)
};

/// The leader skill that was rolled last and waits to be learnt.
struct RolledSkill {
    int id = 0;  ///< 0: none
    int level = 0;
    SANDBOX_FIELDS(id, level)
};

struct ArenaRecord {
    int wins = 0;
    int losses = 0;
    int exploit = 0;
    std::set<int> beatenBy{};  ///< the players on whom revenge is owed
    SANDBOX_FIELDS(wins, losses, exploit, beatenBy)
};

struct Order {
    std::string id;
    int offer = 0;
    bool paid = false;
    SANDBOX_FIELDS(id, offer, paid)
};

struct Payments {
    int totalRmb = 0;
    std::vector<Order> orders;
    SANDBOX_FIELDS(totalRmb, orders)
};

/// The prize wheel as it was flipped last.
struct WheelBoard {
    Time until = 0;
    std::set<int> won;  ///< slots, from 0
    SANDBOX_FIELDS(until, won)
};

/// The player's standing in the events of the activity hub.
struct Events {
    std::set<int> issuedMilestones;
    bool sawActivityPage = false;
    bool giftClaimed = false;
    bool codeRedeemed = false;
    bool wasInvited = false;
    int invited = 0;
    WheelBoard wheel;
    SANDBOX_FIELDS(issuedMilestones, sawActivityPage, giftClaimed, codeRedeemed, wasInvited, invited, wheel)
};

/// The subject of the first three is a stage, of the next three a player, of the last two the boss and the
/// gate.
SANDBOX_ENUM(FightKind, Battlefield, Activity, Exploration, Wayfarer, Arena, Duel, WorldBoss, Gate)

struct Prize {
    int coin = 0;
    int exp = 0;
    std::vector<Reward> loot;  ///< heroes, fragments and equipment; the result has no place for items
    SANDBOX_FIELDS(coin, exp, loot)
};

struct WaveOutcome {
    bool won = false;
    int fallen = 0;  ///< of the player's side
    int damage = 0;  ///< dealt to the enemies
    SANDBOX_FIELDS(won, fallen, damage)
};

/// By wave, from 1: the player's places whose heroes fall to the enemy's first blow.
using Ambushes = std::map<int, std::set<int>>;

/// The fight that the player began last. Later requests name it unreliably, so they always mean this one.
struct Fight {
    FightKind kind = FightKind::Battlefield;
    int subject = 0;
    int ally = 0;  ///< a player; 0: none
    int seed = 0;
    int waveCount = 1;
    Prize prize;
    Ambushes ambushes;
    std::vector<WaveOutcome> waves;  ///< those fought so far
    int revives = 0;
    /// Whether the client has asked for a wave after the first, even in vain.
    bool laterWaveAsked = false;
    std::string result;  ///< the answer that settled it; empty until then
    SANDBOX_FIELDS(kind, subject, ally, seed, waveCount, prize, ambushes, waves, revives, laterWaveAsked,
                   result)

    bool over() const { return !waves.back().won || std::ssize(waves) == waveCount; }
    bool won() const { return over() && waves.back().won; }
};

struct Account {
    int id = 0;
    std::string nickname;
    bool computer = false;
    bool inTutorial = false;
    int lastRecordId = 0;
    int level = 1;
    int exp = 0;  ///< within the level
    int coin = 0;
    int ingot = 0;
    int friendPoints = 0;
    Gauge stamina;
    Gauge warWill;

    std::vector<Hero> heroes;
    std::vector<Equipment> equipment;
    std::vector<Stack> items;
    std::vector<Stack> fragments;
    int universalFragments = 0;
    std::set<int> synthesisOffer;           ///< the hero kinds of which the player may choose a fragment
    std::array<int, kStoneKinds> stones{};  ///< of kind 1 first
    int boughtHeroPlaces = 0;
    int boughtEquipmentPlaces = 0;
    std::set<int> handbook;  ///< hero kinds ever owned
    int freeSkillLessons = 0;
    RolledSkill rolledSkill;

    int leader = 0;  ///< a hero's record id
    int allyPlace = 0;
    int formation = 0;                   ///< the one in use
    std::map<int, int> formationLevels;  ///< of the opened ones

    std::map<int, int> stars;  ///< by cleared stage, of the battlefield and the exploration alike
    std::vector<Task> tasks;
    std::map<Goal, int> deeds;

    Daily daily;
    Attendance attendance;
    Exploration exploration;
    Social social;
    ArenaRecord arena;
    Payments payments;
    Events events;
    std::optional<Fight> fight;
    Ambushes ambushes;  ///< for the next fight; only tests lay them

    SANDBOX_FIELDS(id, nickname, computer, inTutorial, lastRecordId, level, exp, coin, ingot, friendPoints,
                   stamina, warWill, heroes, equipment, items, fragments, universalFragments, synthesisOffer,
                   stones, boughtHeroPlaces, boughtEquipmentPlaces, handbook, freeSkillLessons, rolledSkill,
                   leader, allyPlace, formation, formationLevels, stars, tasks, deeds, daily, attendance,
                   exploration, social, arena, payments, events, fight, ambushes)

    /// Of the current session. It is never saved, so a restart of the server ends every session.
    std::string secureKey;
};

}  // namespace sandbox
