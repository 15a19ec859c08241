/*
 * Fills fresh HeroData records for display from fragments, a catalogue card or an ally's hero.
 * Each overload copies the fields its source has; the catalogue and ally versions then call
 * lookUpSkills, which turns the skill ids into intros, and the ally version also puts on the
 * equipment.
 */
#include "ShowHero.h"

#include "GLSys.h"
#include "GameData.h"

namespace vaskor {
namespace {

// An ally's hero brings its card's story up to this many bytes.
constexpr std::size_t kAllyIntroBytes = 1023;

// Reads the ids from the record itself, so it has to run after they are filled. An ally's hero
// gets no passive id, which is then looked up as it stands.
void lookUpSkills(HeroData& hero) {
    hero.normalSkillIntro = gameData.getSkillIntro(hero.normal_skill_id);
    hero.activeSkillIntro = gameData.getSkillIntro(hero.active_skill_id);
    hero.leaderSkillIntro = gameData.getSkillIntro(hero.leader_skill_id);
    hero.passiveSkillIntro = gameData.getSkillIntro(hero.passive_skill_id);
}

// Writes the four slots without testing whether the ally wears a piece there, so an empty slot
// receives the ally's values unchanged.
void dress(HeroData& hero, const FightingFriend& ally) {
    const auto wear = [&](EquipSlot slot, int id, const std::string& name, const std::string& sign,
                          int level) {
        hero.setWorn(slot, {.id = id, .name = name, .intro = {}, .filesign = sign, .level = level});
    };
    wear(EQUIP_WEAPON, ally.hero_weapon_id, ally.hero_weapon_name, ally.hero_weapon_filesign,
         ally.hero_weapon_level);
    wear(EQUIP_ARMOUR, ally.hero_arom_id, ally.hero_arom_name, ally.hero_arom_filesign, ally.hero_arom_level);
    wear(EQUIP_MOUNT, ally.hero_horse_id, ally.hero_horse_name, ally.hero_horse_filesign,
         ally.hero_horse_level);
    wear(EQUIP_BOOK, ally.hero_esoterica_id, ally.hero_esoterica_name, ally.hero_esoterica_filesign,
         ally.hero_esoterica_level);
}

}  // namespace

std::shared_ptr<HeroData> showHeroOf(const ChipItem& chip) {
    auto hero = std::make_shared<HeroData>();
    // The casts pick the HeroProfile part that both types share, so one assignment copies it and
    // leaves the rest of the hero at its defaults.
    static_cast<HeroProfile&>(*hero) = static_cast<const HeroProfile&>(chip);
    hero->hero_id = chip.card_id;
    hero->hero_name = chip.chip_name;
    return hero;
}

std::shared_ptr<HeroData> showHeroOf(const BaseHeroData& card) {
    auto hero = std::make_shared<HeroData>();
    // The card's id goes into `id` here, whereas the fragment and ally versions fill `hero_id`.
    hero->id = card.id;
    hero->hero_name = card.name;
    hero->short_name = card.short_name;
    hero->filesign = card.filesign;
    hero->five_e = card.five_e;
    hero->type = card.type;
    hero->uncommon = card.max_uncommon;
    hero->cardIntro = card.intro;

    hero->normal_skill_id = card.normal_skill_id;
    hero->normal_skill_name = card.normal_skill_name;
    hero->active_skill_id = card.active_skill_id;
    hero->active_skill_name = card.active_skill_name;
    hero->leader_skill_id = card.leader_skill_id;
    hero->leader_skill_name = card.leader_skill_name;
    hero->passive_skill_id = card.passive_skill_id;
    hero->passive_skill_name = card.passive_skill_name;
    lookUpSkills(*hero);
    return hero;
}

std::shared_ptr<HeroData> showHeroOf(const FightingFriend& ally) {
    auto hero = std::make_shared<HeroData>();
    hero->idText = ally.player_nickname;
    // An owner other than the player makes the hero detail print a zero level as unknown.
    hero->player_id = ally.player_id;
    hero->hero_id = ally.hero_id;
    hero->hero_name = ally.hero_name;
    hero->short_name = ally.hero_short_name;
    hero->filesign = ally.filesign;
    hero->five_e = ally.five_e;
    hero->type = ally.hero_type;
    hero->uncommon = hero->max_uncommon = ally.hero_uncommon;
    if (const auto card = findById(gameData.baseHeroList, ally.hero_id))
        hero->cardIntro = GLSys::utf8Prefix(card->intro, kAllyIntroBytes);

    hero->level = ally.hero_level;
    hero->max_level = ally.hero_max_level;
    // One figure fills both fields, so an ally's 500 would read as 500/500, a full bar.
    hero->exp = hero->exp_limit = ally.hero_exp;
    hero->attack = ally.hero_attack;
    hero->hp = ally.hero_hp;
    hero->witchcraft = ally.hero_witchcraft;

    hero->normal_skill_id = ally.hero_normal_id;
    hero->normal_skill_name = ally.hero_normal_name;
    hero->active_skill_id = ally.hero_active_id;
    hero->active_skill_name = ally.hero_active_name;
    hero->leader_skill_id = ally.hero_leader_id;
    hero->leader_skill_name = ally.hero_leader_name;
    lookUpSkills(*hero);

    dress(*hero, ally);
    return hero;
}

}  // namespace vaskor
