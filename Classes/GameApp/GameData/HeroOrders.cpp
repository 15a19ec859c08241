// The seven orders of the hero list. Each is defined as a series of swaps, which also decides where equal
// heroes end up, so a library sort would show a different list. The swaps are found without rescanning the
// list, because a list of a thousand heroes has to open as fast as a short one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>
#include <set>
#include <utility>

#include "GameData.h"

namespace vaskor {
namespace {

using Heroes = Records<HeroData>;
using Position = std::size_t;

constexpr const char* kTypeOrder[] = {HERO_TYPE_MELEE, HERO_TYPE_TANK, HERO_TYPE_RANGED,
                                      HERO_TYPE_MAGE,  HERO_TYPE_BUFF, HERO_TYPE_HEAL};

bool isLeader(const HeroData& hero) {
    return hero.is_leader == 1;
}

bool inTeam(const HeroData& hero) {
    return hero.inteam == 1;
}

// The sort keys are 64 bits wide, so that adding and negating them cannot overflow.
std::int64_t power(const HeroData& hero) {
    return std::int64_t{hero.attack} + hero.hp;
}

std::int64_t rarity(const HeroData& hero) {
    return GameData::getUncommonPower(hero.uncommon);
}

std::pair<std::int64_t, std::int64_t> strongestFirst(const HeroData& hero) {
    return {-rarity(hero), -std::int64_t{hero.level}};
}

// A selection sort from `first` on: each position that holds no team member is swapped with the earliest of
// the remaining heroes that have the smallest key.
template <class KeyOf>
void selectionSort(Heroes& heroes, Position first, KeyOf keyOf) {
    using Entry = std::pair<decltype(keyOf(*heroes.front())), Position>;
    std::set<Entry> remaining;
    for (Position at = first; at < heroes.size(); ++at) remaining.emplace(keyOf(*heroes[at]), at);

    for (Position at = first; at < heroes.size(); ++at) {
        const Position best = inTeam(*heroes[at]) ? at : remaining.begin()->second;
        auto displaced = remaining.extract({keyOf(*heroes[at]), at});
        if (best == at) continue;

        std::swap(heroes[at], heroes[best]);
        remaining.erase(remaining.begin());
        displaced.value().second = best;
        remaining.insert(std::move(displaced));
    }
}

Heroes teamFirst() {
    Heroes heroes = gameData.heroList;
    HeroData::getHeroListInTeam(heroes);
    return heroes;
}

template <class KeyOf>
Heroes teamFirstThenBy(KeyOf keyOf) {
    Heroes heroes = teamFirst();
    selectionSort(heroes, 0, keyOf);
    return heroes;
}

// Swaps each hero of another type, from the front, with the earliest hero of `type`. The team stays in place.
void carryToBack(Heroes& heroes, std::string_view type) {
    std::priority_queue<Position, std::vector<Position>, std::greater<>> ofType;
    for (Position at = 0; at < heroes.size(); ++at) {
        if (!inTeam(*heroes[at]) && heroes[at]->type == type) ofType.push(at);
    }
    if (ofType.empty()) return;

    for (Position at = 0; at < heroes.size(); ++at) {
        if (inTeam(*heroes[at]) || heroes[at]->type == type) continue;
        std::swap(heroes[at], heroes[ofType.top()]);
        ofType.pop();
        ofType.push(at);
    }
}

bool outranks(const HeroData& candidate, const HeroData& best) {
    if (isLeader(candidate)) return true;
    if (inTeam(best) && candidate.inteam == 0) return false;
    if (!inTeam(best) && inTeam(candidate)) return true;
    return strongestFirst(candidate) < strongestFirst(best);
}

// Swaps the highest-ranking hero forward until the whole team is placed, and gives the position after it.
Position rankTeam(Heroes& heroes) {
    const auto belongsToTeam = [](const auto& hero) { return isLeader(*hero) || inTeam(*hero); };
    auto next = heroes.begin();
    for (; std::any_of(next, heroes.end(), belongsToTeam); ++next) {
        auto best = next;
        for (auto candidate = next + 1; candidate != heroes.end() && !isLeader(**best); ++candidate) {
            if (outranks(**candidate, **best)) best = candidate;
        }
        std::iter_swap(next, best);
    }
    return static_cast<Position>(next - heroes.begin());
}

}  // namespace

Heroes& HeroData::getHeroListInTeam(Heroes& heroes) {
    const Position slots = std::min<Position>(heroes.size(), kTeamSize);
    for (Position slot = 0; slot < slots; ++slot) {
        const auto fits = slot == 0 ? isLeader : inTeam;
        Position found = slot;
        while (found < heroes.size() && !fits(*heroes[found])) ++found;
        if (found < heroes.size()) std::swap(heroes[slot], heroes[found]);
    }
    return heroes;
}

Heroes HeroData::getHeroListSortByType() {
    Heroes heroes = teamFirst();
    for (const char* heroType : kTypeOrder) carryToBack(heroes, heroType);
    return heroes;
}

Heroes HeroData::getHeroListSortByTime() {
    return teamFirstThenBy([](const HeroData& hero) { return -std::int64_t{hero.id}; });
}

Heroes HeroData::getHeroListSortByPowerAsc() {
    return teamFirstThenBy(power);
}

Heroes HeroData::getHeroListSortByPowerDesc() {
    return teamFirstThenBy([](const HeroData& hero) { return -power(hero); });
}

Heroes HeroData::getHeroListSortByUncommonAsc() {
    return teamFirstThenBy(rarity);
}

Heroes HeroData::getHeroListSortByUncommonDesc() {
    return teamFirstThenBy([](const HeroData& hero) { return -rarity(hero); });
}

Heroes GameData::getHeroListSort() const {
    Heroes heroes = heroList;
    // Ranking the others as well is not wasted: it decides the order among heroes of the same name.
    selectionSort(heroes, rankTeam(heroes), strongestFirst);
    selectionSort(heroes, 0, [](const HeroData& hero) { return std::string_view(hero.hero_name); });
    return heroes;
}

Heroes GameData::getHeroListSortedBy(int kind) {
    switch (kind) {
        case SORT_BY_CLASS: return HeroData::getHeroListSortByType();
        case SORT_BY_TIME: return HeroData::getHeroListSortByTime();
        case SORT_BY_POWER_ASC: return HeroData::getHeroListSortByPowerAsc();
        case SORT_BY_POWER_DESC: return HeroData::getHeroListSortByPowerDesc();
        case SORT_BY_RARITY_ASC: return HeroData::getHeroListSortByUncommonAsc();
        case SORT_BY_RARITY_DESC: return HeroData::getHeroListSortByUncommonDesc();
        default: return gameData.getHeroListSort();
    }
}

}  // namespace vaskor
