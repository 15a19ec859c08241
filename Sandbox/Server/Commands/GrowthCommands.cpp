// How a collection grows stronger: feeding, evolution, wearing and strengthening equipment, and the fragment
// synthesis. Costs and outcomes are those that the client shows beforehand.
#include "CommandTable.h"
#include "Figures.h"
#include "Forms.h"
#include "Progress.h"

namespace sandbox {
namespace {

// The refusal text in feed also names six, so both must change together.
constexpr std::size_t kMaxFoods = 6;
// Charged for each food at the level of the hero who eats: three foods for a level 10 hero cost
// 3000 coins.
constexpr int kFeedingCoinsPerLevel = 100;
constexpr int kMaxBreaks = 4;
// Grade 1 can be worn from level 1, grade 2 from level 6 and grade 3 from level 11.
constexpr int kLevelsPerGrade = 5;
constexpr int kCriticalPercent = 20;
constexpr std::size_t kSynthesisOffers = 2;

Json::Value idObjects(const std::vector<int>& ids) {
    return arrayOf(ids, [](int id) { return object({{"id", id}}); });
}

// Wraps a single hero in an array, the form in which both feeding and evolution report the changed
// hero.
Json::Value changedHeroJson(const Account& account, const Hero& hero) {
    return arrayOf(std::array{hero}, [&](const Hero& row) { return heroJson(account, row); });
}

// Feeding

/// What goes beyond the level limit is lost.
void gainHeroExp(Hero& hero, int exp) {
    hero.exp += exp;
    // Each pass pays the limit of the current level and then moves up one. If levels 1 and 2
    // needed 100 and 150, a fresh hero given 270 would reach level 3 with 20 left over.
    while (hero.level < maxLevelOf(hero) && hero.exp >= heroExpLimit(hero.level)) {
        hero.exp -= heroExpLimit(hero.level++);
    }
    if (hero.level >= maxLevelOf(hero)) hero.exp = 0;
}

// Coins are taken and foods removed one at a time, while the experience is added up and applied
// once at the end. The price per food therefore stays that of the level before feeding.
Json::Value feed(Context& context) {
    Account& account = context.account;
    const int heroId = context.request.number("hero_id");
    const std::vector<int> foods = context.request.ids("eat_hero_id");
    require(!foods.empty() && foods.size() <= kMaxFoods, "请选择一至六个英雄");

    int exp = 0;
    int twins = 0;
    for (const int id : foods) {
        require(id != heroId, "英雄不能吞食自己");
        // Looked up again on every pass, and once more after the loop, because removing a hero can
        // move the others and leave an older reference dangling.
        const Hero& hero = ownedHero(account, heroId);
        const Hero& food = ownedHero(account, id);
        spend(account, Currency::Coin, kFeedingCoinsPerLevel * hero.level);
        exp += foodExpOf(food);
        // A food of the same kind and rarity counts as a twin, and each twin adds one break.
        twins += food.kind == hero.kind && food.rarity == hero.rarity;
        removeHero(account, id);
    }

    Hero& hero = ownedHero(account, heroId);
    gainHeroExp(hero, exp);
    // Twins beyond the maximum are used up without effect: 3 breaks and 2 twins give 4.
    hero.breaks = std::min(hero.breaks + twins, kMaxBreaks);
    // One feeding is one deed, however many foods it used.
    recordDeed(account, Goal::HeroesFed);
    return object({
        {"hero_data", changedHeroJson(account, hero)},
        {"eat_card", idObjects(foods)},
        {"player_data", playerJson(context)},
    });
}

// Evolution

Hero evolved(Hero hero, const Evolution& path) {
    // Works on a copy and serves both the preview in pathJson and the evolution itself, so the
    // client is shown what it will get.
    ++hero.rarity;
    if (path.becomes != 0) hero.kind = path.becomes;
    // Comes after the change of kind, so a hero without a leader skill takes that of its new kind.
    // One that has a skill keeps it.
    if (hero.leaderSkill == 0) hero.leaderSkill = kindOf(hero).leaderSkill;
    return hero;
}

Json::Value pathJson(const Account& account, const Hero& hero, const Evolution& path) {
    const Hero result = evolved(hero, path);
    // The required piece is a blank of its kind and not one the player owns, so the kind stands in
    // for its id.
    const auto requirementJson = [&](int kind) {
        return with(equipmentJson(account, Equipment{.kind = kind}), {{"id", kind}});
    };
    return object({
        {"id", path.id},
        {"des_card_id", text(path.becomes)},
        {"des_filesign", kindOf(result).sign},
        {"uncommon", text(result.rarity)},
        {"five_e", kindOf(result).element},
        {"break_level_times", result.breaks},
        {"hero_data", with(heroJson(account, result), {{"maxLevel", maxLevelOf(result)}})},
        {"equip_data", arrayOf(path.equipment, requirementJson)},
    });
}

Json::Value listPaths(Context& context) {
    const Hero& hero = ownedHero(context.account, context.request.number("hero_id"));
    const auto write = [&](const Evolution* path) { return pathJson(context.account, hero, *path); };
    return object({{"evolution_data", arrayOf(catalogue().evolutionsOf(kindOf(hero), hero.rarity), write)}});
}

/// Takes the first free piece, which is the one that the client shows, and gives its id.
int useUpPiece(Account& account, int kind) {
    // Pieces that some hero wears do not count. A path that needs two of one kind needs two free
    // pieces, because evolve calls this anew after each removal.
    const auto piece = std::ranges::find_if(account.equipment, [&](const Equipment& owned) {
        return owned.kind == kind && !wearerOf(account, owned);
    });
    require(piece != account.equipment.end(), "缺少进化所需的装备");
    // The id is copied first, because the iterator is no longer valid once the piece is removed.
    const int id = piece->id;
    removeEquipment(account, id);
    return id;
}

Json::Value evolve(Context& context) {
    Account& account = context.account;
    Hero& hero = ownedHero(account, context.request.number("hero_id"));
    const Evolution* path = catalogue().evolutions.find(context.request.number("evo_id"));
    // The client may name an unknown path or one meant for another hero. Only a path among those
    // open to this hero's kind and rarity passes, which also keeps a null pointer from being used
    // below.
    require(std::ranges::count(catalogue().evolutionsOf(kindOf(hero), hero.rarity), path) > 0,
            "该英雄不能这样进化");
    require(hero.level >= rarityOf(hero).levelLimit, "英雄等级不足");

    std::vector<int> usedUp;
    // All the pieces are used up before the hero changes, so a missing one stops the evolution
    // first.
    for (const int kind : path->equipment) usedUp.push_back(useUpPiece(account, kind));
    hero = evolved(hero, *path);
    account.handbook.insert(hero.kind);
    recordDeed(account, Goal::HeroesEvolved);
    return object({{"hero_data", changedHeroJson(account, hero)},
                   {"equip_data", idObjects(usedUp)},
                   {"player_data", playerJson(context)}});
}

// Wearing

Json::Value putOn(Context& context) {
    Account& account = context.account;
    Hero& hero = ownedHero(account, context.request.number("hero_id"));
    const Equipment& piece = ownedEquipment(account, context.request.number("equip_id"));
    const EquipmentKind& kind = kindOf(piece);
    require(hero.level > kLevelsPerGrade * (kind.grade - 1), "英雄等级不足");

    Json::Value answer = object({
        {"equip_id", piece.id},
        {"equip_name", kind.name},
        {"equip_intro", kind.intro},
        {"equip_filesign", kind.sign},
        {"equip_level", kind.grade},
    });
    // A piece has one wearer at most, so it is taken off the other hero before this one puts it
    // on. That hero is found again by id because wearerOf gives it as const.
    if (const Hero* wearer = wearerOf(account, piece)) {
        require(wearer != &hero, "已经装备了这件装备");
        ownedHero(account, wearer->id).worn[kind.slot] = 0;
        answer = with(answer, {{"using_hero_id", wearer->id}, {"unset_equip_type", kind.slot}});
    }
    // The exchange puts the piece on and reports what was in the slot before, with 0 for an empty
    // slot.
    answer = with(answer, {{"unuse_equip_id", std::exchange(hero.worn[kind.slot], piece.id)}});
    // What a hero wears changes the team's fight value.
    return with(answer, {{"player_data", playerJson(context)}});
}

Json::Value takeOff(Context& context) {
    Hero& hero = ownedHero(context.account, context.request.number("hero_id"));
    // The range given to the request keeps the slot inside the array. The reference lets the
    // exchange below empty the slot in place.
    int& worn = hero.worn[context.request.number("type", 0, kEquipmentSlots - 1)];
    require(worn != 0, "该位置没有装备");
    const int piece = std::exchange(worn, 0);
    return object({{"equip_id", piece}, {"player_data", playerJson(context)}});
}

// Strengthening

int strengthenCostOf(const Equipment& piece) {
    // The price grows by a tenth of the base per level: a base of 200 costs 180 at level 0, 200 at
    // level 1 and 400 at level 11. Multiplying before dividing keeps the fraction from being lost
    // early.
    return kindOf(piece).strengthenCoin * (9 + piece.strengthening) / 10;
}

/// Pays for one attempt and gives the levels that it has won.
int attempt(Context& context, Equipment& piece, bool sure) {
    Account& account = context.account;
    // A piece may not be stronger than its owner's level, and this difference also caps a critical
    // gain.
    const int room = account.level - piece.strengthening;
    require(room > 0, "强化等级不能超过玩家等级");
    // Paid before the draw, so a failure costs the same coins. A sure attempt costs ingots on top
    // and skips the draw: at level 0 the draw cannot fail, and at level 40 it wins half the time.
    spend(account, Currency::Coin, strengthenCostOf(piece));
    if (sure) spend(account, Currency::Ingot, catalogue().settings.prices.sureStrengthen);
    // Forty chances in (forty + the level).
    if (!sure && context.random.between(1, 40 + piece.strengthening) > 40) return 0;

    const bool critical = context.random.chance(kCriticalPercent);
    // A critical gives the full maximum of the VIP level, as far as there is room: a maximum of 3
    // with room for 2 gives 2.
    const int gained = std::min(critical ? vipOf(account).strengthenMax : 1, room);
    piece.strengthening += gained;
    recordDeed(account, Goal::EquipmentStrengthened);
    return gained;
}

Json::Value outcomeJson(const Context& context, const Equipment& piece, int gained) {
    const Json::Value paid = object({{"player_data", playerJson(context)}});
    // Not a refusal, which would give the coins back.
    if (gained == 0) return with(paid, {{"state", false}, {"msg", "强化失败"}});
    return with(paid, {{"strengthen_level", gained}, {"equip_data", equipmentJson(context.account, piece)}});
}

Json::Value strengthen(Context& context) {
    Equipment& piece = ownedEquipment(context.account, context.request.number("equip_id"));
    // The attempt runs as an argument, so it is over before outcomeJson starts, and the answer
    // shows the new balance and the new level.
    return outcomeJson(context, piece, attempt(context, piece, context.request.flag("useIngot")));
}

Json::Value strengthenFully(Context& context) {
    Account& account = context.account;
    require(vipOf(account).quickStrengthen, "VIP等级不足");
    Equipment& piece = ownedEquipment(account, context.request.number("equip_id"));
    int gained = 0;
    // The first attempt is made without checking, so that a player with too low a level or too few
    // coins gets the proper refusal. Later ones start only if both suffice, so running out simply
    // ends the loop. Failed attempts cost coins too, and ingots are never used.
    do {
        gained += attempt(context, piece, false);
    } while (piece.strengthening < account.level && strengthenCostOf(piece) <= account.coin);
    return outcomeJson(context, piece, gained);
}

// Synthesis

Json::Value offerFragments(Context& context) {
    std::vector<int> kinds;
    for (const HeroKind& kind : catalogue().heroes) {
        // Leaves out monsters, heroes that serve as food and anything below rarity 3.
        if (!kind.monster && kind.foodExp == 0 && kind.rarity >= 3) kinds.push_back(kind.id);
    }
    std::set<int>& offer = context.account.synthesisOffer;
    // A new offer replaces the old one. The set ignores repeats, so drawing goes on until the
    // kinds differ, and the pool must hold at least as many kinds as are offered.
    offer.clear();
    while (offer.size() < kSynthesisOffers) offer.insert(context.random.pick(kinds));
    const auto write = [&](int kind) { return fragmentJson(context.account, {kind, kind, 1}); };
    return object({{"chip_data", arrayOf(offer, write)}});
}

Json::Value synthesize(Context& context) {
    Account& account = context.account;
    const int wanted = context.request.number("chip_id");
    // The offer is emptied as it is read, so it cannot be used for a second synthesis.
    require(std::exchange(account.synthesisOffer, {}).contains(wanted), "请重新合成");

    std::map<int, int> givenUp;  // copies by kind
    for (const char* key : {"chip_1", "chip_2", "chip_3", "chip_4"}) {
        const Stack& stack = found(findById(account.fragments, context.request.number(key)), "碎片不存在");
        // The four fields may name the same stack, so copies are counted per kind as they come: a
        // stack of 2 named three times is refused at the third.
        require(++givenUp[stack.kind] <= stack.count, "碎片不足");
    }
    // The client takes the four copies off by itself, after it has stored this count.
    const Json::Value won = fragmentJson(account, addFragments(account, wanted, 1));
    // Taken only after all four copies have been checked. If all 4 copies of the wanted kind are
    // given up for one more, the answer says 5 and the stack ends at 1.
    for (const auto& [kind, count] : givenUp) takeFrom(account.fragments, kind, count);
    return object({{"chip_data", won}});
}

}  // namespace

CommandFamily growthCommands() {
    return {
        {"10011", feed},       {"10028", putOn},      {"10033", listPaths},       {"10036", evolve},
        {"10040", takeOff},    {"10063", strengthen}, {"10064", strengthenFully}, {"10084", offerFragments},
        {"10085", synthesize},
    };
}

}  // namespace sandbox
