// The numbers that follow from an account and the catalogue. Nothing here changes anything.
#pragma once

#include "Account.h"
#include "Catalogue.h"

namespace sandbox {

inline constexpr int kMaxPlayerLevel = 100;
inline constexpr int kMaxTeamSize = 5;
inline constexpr int kLevelsPerBreak = 5;
inline constexpr int kFreeLuckyDraws = 3;

struct Limits {
    int exp = 0;  ///< that takes the player to the next level
    int stamina = 0;
    int warWill = 0;
    int leadership = 0;
    int heroes = 0;
    int equipment = 0;
    int friends = 0;
};

Limits limitsOf(const Account& account);
const VipLevel& vipOf(const Account& account);
int arenaChallengesLeft(const Account& account);

const HeroKind& kindOf(const Hero& hero);
const Rarity& rarityOf(const Hero& hero);
const EquipmentKind& kindOf(const Equipment& piece);

/// A hero that nobody owns (yet): a monster, or what a fragment or an evolution would give.
Hero makeHero(int kind, int level = 1);
int maxLevelOf(const Hero& hero);
/// The experience that the hero gives when it is fed to another.
int foodExpOf(const Hero& hero);
int sellPriceOf(const Hero& hero);

/// The hero's own values, by the formula of the client's feeding preview.
Stats statsOf(const Hero& hero);
Stats statsOf(const Equipment& piece);
/// `stats` with a skill's bonus: its chances are added, its other values are percentages.
Stats boosted(const Stats& stats, const Stats& bonus);
/// What an owned hero fights with: its own values, equipment, suit, formation, passive and leader skill.
Stats battleStatsOf(const Account& account, const Hero& hero);
/// By how many percent a formation's bonus grows on a place that holds the element it wants.
int formationRate(int level);
/// The stones, of kind 1 first, that raise a formation to that level.
std::array<int, kStoneKinds> formationPrice(const Formation& formation, int level);
/// 0 for a formation that is not opened.
int formationLevel(const Account& account, int formation);

const Hero& leaderOf(const Account& account);
/// The leader first.
std::vector<const Hero*> teamOf(const Account& account);
int fightValueOf(const Account& account);
/// The hero that wears the piece, or null.
const Hero* wearerOf(const Account& account, const Equipment& piece);
/// How many of a kind `stacks` (items or fragments) hold.
int countOf(const std::vector<Stack>& stacks, int kind);

/// The stage after `stageId` in `areas`, across their borders; null after the last.
const Stage* stageAfter(const Table<Area>& areas, int stageId);
/// Whether every stage before this one is cleared. Only such stages are shown to the player.
bool hasReached(const Account& account, const Table<Area>& areas, int stageId);

}  // namespace sandbox
