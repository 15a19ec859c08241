/*
 * Checks the sorted hero lists of the store against slow reference versions in `definition`, which
 * spell out each order as scans and swaps. Random lists full of ties go through both, and the
 * results must hold the same hero objects in the same places. The swaps decide where tied heroes
 * land, so the references must keep their exact scan order and may not be replaced by a stable
 * sort. Two further tests use fixed heroes and fixed ids, and so do not depend on the references.
 */
#include <functional>
#include <random>

#include "StoreTest.h"

namespace vaskor {
namespace {

using Heroes = Records<HeroData>;
using HeroOrders = StoreTest;

// The orders in their defining form, as plain scans. The store has to reach the same lists faster.
namespace definition {

using Beats = std::function<bool(const HeroData& candidate, const HeroData& best)>;

int rarity(const HeroData& hero) {
    return GameData::getUncommonPower(hero.uncommon);
}

// Selection sort on a copy of the list. With `teamStays`, places held by a hero with `inteam` 1
// are passed over, but the inner scan does not skip such heroes, so the team has to stand in front
// already.
Heroes select(Heroes list, const Beats& beats, bool teamStays = true) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (teamStays && list[i]->inteam == 1) continue;
        std::size_t best = i;
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            // The comparisons are strict, so the earliest of several equals is taken.
            if (beats(*list[j], *list[best])) best = j;
        }
        // The displaced hero goes to the place of the chosen one, which can reverse ties: powers
        // 50a, 50b, 10 in ascending order become 10, 50b, 50a.
        std::swap(list[i], list[best]);
    }
    return list;
}

// A leader beats anyone who is not one, and of two leaders the current best stays. The team comes
// next, then rarity, then level. An `inteam` of 2 is treated unevenly: as candidate against a 1 it
// goes on to rarity and level, but as best it loses to a 1 outright. The outcome thus depends on
// the direction of the scan.
bool ranksHigher(const HeroData& candidate, const HeroData& best) {
    if (best.is_leader == 1 || candidate.is_leader == 1) return best.is_leader != 1;
    if (best.inteam == 1 && candidate.inteam == 0) return false;
    if (best.inteam != 1 && candidate.inteam == 1) return true;
    return std::pair(rarity(candidate), candidate.level) > std::pair(rarity(best), best.level);
}

// The search for a hero of the type starts at the front each time and also finds those already
// placed, so they wander backwards. Take heroes 1 (肉盾型), 3 (近战型) and 6 (素材型): the pass for 近战型
// gives 3 1 6, then 1 3 6, then 1 6 3; the pass for 肉盾型 gives 6 1 3, then 6 3 1. Types handled
// later therefore end up further back.
Heroes regroup(Heroes list) {
    for (const char* type : {"近战型", "肉盾型", "远程型", "法师型", "强化型", "恢复型"}) {
        for (auto& hero : list) {
            if (hero->inteam == 1 || hero->type == type) continue;
            const auto first = std::ranges::find_if(
                list, [&](const auto& other) { return other->inteam != 1 && other->type == type; });
            if (first != list.end()) std::swap(hero, *first);
        }
    }
    return list;
}

Heroes order(Heroes list, int kind) {
    if (kind == SORT_BY_NAME) {
        // Two sorts in a row: the first ranks everybody and moves the team forward, the second
        // orders only the others by name. Its ties depend on the ranking and on the swaps of both.
        return select(select(list, ranksHigher, false),
                      [](auto& c, auto& b) { return c.hero_name < b.hero_name; });
    }
    // Brings the team to the front in place, as `select` needs it. The function belongs to the
    // code under test, so only the fixed ids in `WorkedExample` check its effect independently.
    HeroData::getHeroListInTeam(list);
    switch (kind) {
        case SORT_BY_CLASS: return regroup(list);
        case SORT_BY_TIME: return select(list, [](auto& c, auto& b) { return c.id > b.id; });
        case SORT_BY_POWER_ASC:
            return select(list, [](auto& c, auto& b) { return c.attack + c.hp < b.attack + b.hp; });
        case SORT_BY_POWER_DESC:
            return select(list, [](auto& c, auto& b) { return c.attack + c.hp > b.attack + b.hp; });
        case SORT_BY_RARITY_ASC: return select(list, [](auto& c, auto& b) { return rarity(c) < rarity(b); });
        default: return select(list, [](auto& c, auto& b) { return rarity(c) > rarity(b); });
    }
}

}  // namespace definition

// Few distinct values, so that ties are everywhere; also teams that no server should send.
Heroes randomHeroes(std::mt19937& random) {
    const auto pick = [&]<class T>(std::initializer_list<T> values) {
        return values.begin()[random() % values.size()];
    };
    Heroes heroes(random() % 30);
    for (auto& hero : heroes) {
        hero = std::make_shared<HeroData>();
        hero->id = static_cast<int>(random() % 40);
        hero->hero_name = pick({"甲", "乙", "丙", "Z"});
        hero->type = pick({"近战型", "肉盾型", "远程型", "法师型", "强化型", "恢复型", "素材型"});
        hero->uncommon = pick({"1", "5", "7", ""});
        hero->level = pick({1, 2});
        hero->attack = pick({10, 20});
        hero->hp = pick({10, 20});
        hero->inteam = pick({0, 0, 0, 0, 0, 0, 1, 1, 2});
        // Drawn independently of `inteam`, so a list can have several leaders, or one outside the
        // team.
        hero->is_leader = random() % 25 == 0;
    }
    return heroes;
}

TEST_F(HeroOrders, EveryOrderEqualsItsDefinitionTiesIncluded) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        // Both lists share the same hero objects, and the comparison below is by pointer, so two
        // heroes with equal fields still count as different.
        const Heroes heroes = gameData.heroList = randomHeroes(random);
        for (int kind = SORT_BY_NAME; kind <= SORT_BY_RARITY_DESC; ++kind) {
            ASSERT_EQ(GameData::getHeroListSortedBy(kind), definition::order(heroes, kind))
                << "round " << round << ", order " << kind;
        }
        // Asking for an order must not rearrange the store's own list.
        ASSERT_EQ(gameData.heroList, heroes);
    }
}

// A spoilt answer can bring the largest figures there are; their sum must not wrap round to the weakest.
TEST_F(HeroOrders, PowerCountsHugeFiguresInFull) {
    gameData.addHeroList(json(R"([{"id":21, "attack":1, "hp":1},
        {"id":22, "attack":2147483647, "hp":2147483647}, {"id":23, "attack":-2147483648, "hp":-2147483648}])"));

    // The sums are 2, 4294967294 and -4294967296. Wrapped to 32 bits they would be 2, -2 and 0,
    // and the order would be 21, 23, 22.
    EXPECT_THAT(ids(HeroData::getHeroListSortByPowerDesc()), ElementsAre(22, 21, 23));
    EXPECT_THAT(ids(HeroData::getHeroListSortByPowerAsc()), ElementsAre(23, 21, 22));
}

TEST_F(HeroOrders, WorkedExample) {
    gameData.addHeroList(json(R"([
        {"id":1, "hero_name":"B", "type":"肉盾型", "uncommon":"3", "hp":50},
        {"id":2, "hero_name":"Y", "type":"法师型", "uncommon":"5", "level":10, "inteam":1},
        {"id":3, "hero_name":"B", "type":"近战型", "uncommon":"3", "hp":20, "attack":30},
        {"id":4, "hero_name":"Z", "type":"法师型", "uncommon":"1", "inteam":1, "is_leader":1},
        {"id":5, "hero_name":"X", "type":"法师型", "uncommon":"5", "level":20, "inteam":1},
        {"id":6, "hero_name":"A", "type":"素材型", "uncommon":"?", "hp":10}])"));

    // With the team swapped to the front, the others start as 1, 3, 6.
    EXPECT_THAT(ids(gameData.getHeroListSort()), ElementsAre(4, 5, 2, 6, 3, 1));
    // Hero 2 stands before 5 here, because the team is only moved to the front; the list above
    // ranks it too and puts level 20 before level 10.
    EXPECT_THAT(ids(HeroData::getHeroListSortByType()), ElementsAre(4, 2, 5, 6, 3, 1));
    EXPECT_THAT(ids(HeroData::getHeroListSortByTime()), ElementsAre(4, 2, 5, 6, 3, 1));
    // Heroes 1 and 3 tie at 50. Hero 6 with 10 swaps places with 1, which lands behind 3; in
    // descending order nothing moves and 1 stays first.
    EXPECT_THAT(ids(HeroData::getHeroListSortByPowerAsc()), ElementsAre(4, 2, 5, 6, 3, 1));
    EXPECT_THAT(ids(HeroData::getHeroListSortByPowerDesc()), ElementsAre(4, 2, 5, 1, 3, 6));
    EXPECT_THAT(ids(HeroData::getHeroListSortByUncommonAsc()), ElementsAre(4, 2, 5, 6, 3, 1));
    EXPECT_THAT(ids(HeroData::getHeroListSortByUncommonDesc()), ElementsAre(4, 2, 5, 1, 3, 6));
}

}  // namespace
}  // namespace vaskor
