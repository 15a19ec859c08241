/*
 * Works out what feeding heroes to a target would bring, and lists the heroes that can be fed.
 * previewFeeding totals the cost and experience, then lets climbLevels find the new level, and
 * growStats derives the new figures from that level, so their order matters. It reads the tables
 * in gameData and changes neither them nor the heroes.
 */
#include "Feeding.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "GameData.h"

namespace vaskor {
namespace {

constexpr int kCoinsPerLevel = 100;
constexpr int kLevelsPerBreak = 5;
constexpr int kMaxBreaks = 4;

// Towards zero, and within the range of an int whatever the server's numbers were.
int truncated(double value) {
    // The check for NaN comes first because clamp would let it through, and casting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

// With three breaks made and two twins among the foods, one break is left, so the cap rises by 5
// and not by 10.
int capRiseOf(const HeroData& target, const Records<HeroData>& foods) {
    const int twins =
        std::ranges::count_if(foods, [&](const auto& food) { return isSameHero(*food, target); });
    // Each twin counts while the breaks so far, its own among them, stay within the four.
    const std::int64_t breaksLeft =
        std::max<std::int64_t>(0, kMaxBreaks - std::int64_t{target.break_level_times});
    return kLevelsPerBreak * static_cast<int>(std::min<std::int64_t>(twins, breaksLeft));
}

// Pays for one level after another out of the pooled experience, and relies on table rows in
// ascending order of level. At level 3 with 20 exp and a gain of 150, limits of 100 and 120 leave
// 70 of 120 on level 4, shown as 58 per cent. At max_level, or when the table runs out, percent
// stays at 100.
void climbLevels(const HeroData& target, FeedingPreview& preview) {
    std::int64_t total = std::int64_t{preview.expGain} + target.exp;
    preview.level = target.level;
    preview.percent = 100;
    for (const auto& row : gameData.cardUpgradeExpList) {
        if (row->level < target.level) continue;
        preview.level = std::min(row->level, target.max_level);
        if (row->level >= target.max_level) return;
        if (total < row->exp_limit) {
            const float share = row->exp_limit > 0 ? static_cast<float>(total) / row->exp_limit : 0;
            preview.percent = truncated(share * 100);
            return;
        }
        total -= row->exp_limit;
    }
}

// Falls back to the table's last row when the lookup found none; the result is null only if there
// is no such row either.
template <class Row>
std::shared_ptr<Row> orLast(std::shared_ptr<Row> row, const Records<Row>& table) {
    return row || table.empty() ? row : table.back();
}

void growStats(const HeroData& target, FeedingPreview& preview) {
    preview.hp = target.hp;
    preview.attack = target.attack;
    const auto& rarities = gameData.uncommonLevelList;
    const auto rarity = orLast(findBy(rarities, &UncommonLevelData::uncommon, target.uncommon), rarities);
    const auto card = orLast(findById(gameData.baseHeroList, target.hero_id), gameData.baseHeroList);
    // Without a new level the hero's present figures stand, as they do when a table is empty.
    if (preview.level == target.level || !rarity || !card) return;

    // The level before feeding picks the rate, while the level after it is multiplied: level 10 at
    // a rate of 0.5 gives a growth of 5, which turns a base of 200 into 1200.
    const float rate = target.level < rarity->lv_limit ? rarity->growth_rate : rarity->growth_rate_high;
    const float growth = static_cast<float>(preview.level) * rate;
    // In single precision and in this order, so that it truncates where the server does.
    const auto grown = [growth](float base) {
        const float gain = growth * base;
        return truncated(base + gain);
    };
    preview.hp = grown(static_cast<float>(card->hp));
    preview.attack = grown(static_cast<float>(card->attack));
}

struct RankedFood {
    std::shared_ptr<HeroData> hero;
    int material;
    int rarity;
};

// Either key wins by itself, so this is no ordering that std::sort could be given.
void sortBySelection(std::vector<RankedFood>& foods) {
    // The result depends on the incoming order. As (material, rarity), the foods (2,1), (1,5),
    // (3,3) end as (3,3), (2,1), (1,5): in the first pass (1,5) beats (2,1) on material, then
    // loses to (3,3) on rarity.
    for (auto place = foods.begin(); place != foods.end(); ++place) {
        auto pick = place;
        for (auto other = place + 1; other != foods.end(); ++other) {
            if (other->material < pick->material || other->rarity < pick->rarity) pick = other;
        }
        std::iter_swap(place, pick);
    }
}

}  // namespace

FeedingPreview previewFeeding(const HeroData& target, const Records<HeroData>& foods) {
    double exp = 0;
    for (const auto& food : foods) exp += food->mix_base;
    FeedingPreview preview{
        .coinCost = truncated(static_cast<double>(foods.size()) * kCoinsPerLevel * target.level),
        .expGain = truncated(exp),
        .capRise = capRiseOf(target, foods),
    };
    climbLevels(target, preview);
    growStats(target, preview);
    return preview;
}

bool isSameHero(const HeroData& one, const HeroData& other) {
    return one.hero_id == other.hero_id && one.uncommon == other.uncommon;
}

Records<HeroData> foodsFor(const HeroData* target) {
    std::vector<RankedFood> ranked;
    for (const auto& hero : gameData.getHeroListNoInteam()) {
        // A null target excludes nobody; otherwise the target itself may not be among its own
        // foods.
        if (target && hero->id == target->id) continue;
        ranked.push_back(
            {hero, GameData::getCardPower(hero->hero_name), GameData::getUncommonPower(hero->uncommon)});
    }
    sortBySelection(ranked);
    Records<HeroData> foods;
    for (RankedFood& food : ranked) foods.push_back(std::move(food.hero));
    return foods;
}

}  // namespace vaskor
