// The store's operations on heroes, their fragments and the battle array.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "GLJson.h"
#include "GLUserData.h"
#include "GameData.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

// The cards that exist to be fed to others, weakest first.
constexpr std::string_view kMaterialCards[] = {"小强化魂", "强化魂", "超强化魂"};
// Above the 1 to 3 that getCardPower gives the cards in this list, so an ordinary hero compares as
// stronger than each of them.
constexpr int kOrdinaryCardPower = 100;
constexpr int kNoPosition = -1;

// A skill that the table lacks leaves its description as it was.
void lookUpSkillIntros(HeroProfile& hero, const Records<SkillData>& skills) {
    const auto lookUp = [&](int skillId, std::string& intro) {
        if (const auto skill = findById(skills, skillId)) intro = skill->intro;
    };
    lookUp(hero.active_skill_id, hero.activeSkillIntro);
    lookUp(hero.leader_skill_id, hero.leaderSkillIntro);
    lookUp(hero.normal_skill_id, hero.normalSkillIntro);
    lookUp(hero.passive_skill_id, hero.passiveSkillIntro);
}

// Where a hero stands in the team, from which the battle array is built. Hero data that cannot tell it, as in
// a spoilt answer, leaves it as it was.
struct TeamMark {
    std::string_view key;
    int HeroData::*field;
};
constexpr TeamMark kTeamMarks[] = {
    {"inteam", &HeroData::inteam}, {"is_leader", &HeroData::is_leader}, {"pos", &HeroData::pos}};

// One place of a leader or member answer, read whole or not at all.
struct TeamPlace {
    int id;
    int inteam;
    int isLeader;
    int pos;
};

std::optional<TeamPlace> readPlace(JsonView place) {
    const auto id = place["id"].number();
    const auto inteam = place["inteam"].number();
    const auto isLeader = place["is_leader"].number();
    const auto pos = place["pos"].number();
    // These test whether a number was there, not its value: a `pos` or `is_leader` of 0 passes,
    // while one absent field rejects the whole place.
    if (!id || !inteam || !isLeader || !pos) return std::nullopt;
    return TeamPlace{*id, *inteam, *isLeader, *pos};
}

// The whole team, or nothing when a place cannot be read or none is the leader, whom every team has.
std::optional<std::vector<TeamPlace>> readTeam(JsonView places) {
    std::vector<TeamPlace> team;
    for (const JsonView place : places) {
        const auto read = readPlace(place);
        if (!read) return std::nullopt;
        team.push_back(*read);
    }
    // An empty list ends here too, since it holds no leader, so an answer without a "hero" array
    // cannot empty the team through placeTeam. The braces make an empty optional, not an empty
    // vector.
    if (std::ranges::none_of(team, [](const TeamPlace& place) { return place.isLeader == 1; })) return {};
    return team;
}

// A place that names no owned hero is passed over.
void placeTeam(const std::vector<TeamPlace>& team, const Records<HeroData>& heroes) {
    // Every mark is wiped before the new ones are set, since the answer names only those in the
    // team. With heroes 1, 2 and 3 in the team and an answer that names 2 and 5, heroes 1 and 3
    // end with `inteam` 0 and no position.
    for (const auto& hero : heroes) {
        hero->inteam = 0;
        hero->pos = kNoPosition;
        hero->is_leader = 0;
    }
    for (const TeamPlace& place : team) {
        const auto hero = findById(heroes, place.id);
        if (!hero) continue;
        hero->inteam = place.inteam;
        hero->is_leader = place.isLeader;
        hero->pos = place.pos;
    }
}

void freeWornEquipment(const HeroData& hero, const Records<EquipData>& equipment) {
    for (const EquipSlot slot : kEquipSlots) {
        const int wornId = hero.worn(slot).id;
        if (wornId <= 0) continue;
        for (const auto& item : equipment) {
            if (item->id == wornId) item->state = EQUIP_STATE_FREE;
        }
    }
}

}  // namespace

void GameData::createHeroList(JsonView heroes) {
    heroList.clear();
    addHeroList(heroes);
    updatePlayerFightForm();
}

void GameData::createTeamHeros(JsonView heroes) {
    createHeroList(heroes);
    bossTeamList.clear();
    // The list holds fresh records at this point and the team shares them, so a change made by
    // editHeroList shows in both. With fewer than BOSS_TEAM_SIZE heroes, all of them join.
    for (const auto& hero : heroList) {
        if (bossTeamList.size() == BOSS_TEAM_SIZE) break;
        hero->inBossTeam = 1;
        bossTeamList.push_back(hero);
    }
}

void GameData::addHeroList(JsonView heroes) {
    for (JsonView hero : heroes) addHero(hero);
}

std::shared_ptr<HeroData> GameData::addHero(JsonView hero) {
    auto record = std::make_shared<HeroData>();
    getCardValue(hero, *record);
    // The caller gets the record in either case, but only one with an id enters the list. So a
    // non-null result does not prove that the player owns the hero.
    if (!hero["id"].number()) return record;
    return heroList.emplace_back(std::move(record));
}

void GameData::editHeroList(JsonView heroes) {
    for (JsonView changed : heroes) {
        const int id = changed["id"].integer();
        for (const auto& hero : heroList) {
            if (hero->id == id) getCardValue(changed, *hero);
        }
    }
}

void GameData::delHeroList(JsonView heroes) {
    for (JsonView removed : heroes) {
        // The record leaves the list but lives on through `hero`, which the steps below still
        // need: one reads what it wore, the other finds the same object in the boss team.
        const auto hero = takeById(heroList, removed["id"].integer());
        if (!hero) continue;
        freeWornEquipment(*hero, equipList);
        // A hero that was sold or fed is no longer the player's to send against a boss.
        std::erase(bossTeamList, hero);
    }
}

void GameData::getCardValue(JsonView object, HeroData& hero) const {
    std::array<int, std::size(kTeamMarks)> marks{};
    // Saved before the read, which may overwrite them. A hero at `pos` 4 whose changed object
    // holds no number for "pos" gets the 4 back below, while an object with "pos" 0 does set 0.
    for (std::size_t i = 0; i < std::size(kTeamMarks); ++i) marks[i] = hero.*kTeamMarks[i].field;
    hero.read(object);
    for (std::size_t i = 0; i < std::size(kTeamMarks); ++i) {
        if (!object[kTeamMarks[i].key].number()) hero.*kTeamMarks[i].field = marks[i];
    }
    // Of several catalogue rows with one id, a hero takes the last (and a fragment the first).
    for (const auto& card : baseHeroList) {
        if (card->id == hero.hero_id) hero.cardIntro = card->intro;
    }
    lookUpSkillIntros(hero, skillList);
}

void GameData::adoptLineUp(JsonView answer, AllyPlace ally) {
    const JsonView player = answer["player_data"];
    const auto allyPlace = player["friend_pos"].number();
    if (allyPlace && ally == AllyPlace::Answered) playerData.friend_pos = *allyPlace;
    playerData.fight_val = player["fight_val"].integer();
    if (const auto team = readTeam(answer["hero"])) {
        placeTeam(*team, heroList);
    } else {
        engine::log("the team cannot be read from the answer, and stays as it was");
    }
    // Rebuilt even when the team stayed as it was, since the ally's place may have changed above.
    updatePlayerFightForm();
}

void GameData::updatePlayerFightForm() {
    Records<HeroForm>& forms = playerData.fightFormList;
    const auto place = [&](int id, int pos, const std::string& name = {}) {
        forms.push_back(std::make_shared<HeroForm>(HeroForm{.id = id, .hero_name = name, .pos = pos}));
    };

    forms.clear();
    for (const auto& hero : heroList) {
        // Only exactly 1 counts as standing in the team here, whereas getHeroListNoInteam leaves
        // out any hero whose value is not 0.
        if (hero->inteam != 1) continue;
        place(hero->id, hero->pos, hero->hero_name);
        engine::log("hero name : {}, {}, inteam {}", hero->pos, hero->hero_name, hero->inteam);
        if (hero->pos == kNoPosition) engine::log("error pos.");
    }

    place(FORM_ID_ALLY, playerData.friend_pos);
    engine::log("friend pos : {}", playerData.friend_pos);

    // Runs last because it fills just the places that no entry above has taken. Positions go in
    // steps of two: with heroes at 0 and 4 and the ally at 2, the first FORM_ID_EMPTY entry goes
    // to 6, if the board reaches that far.
    for (int pos = 0; pos < kBoardPositions; pos += 2) {
        if (findBy(forms, &HeroForm::pos, pos)) continue;
        place(FORM_ID_EMPTY, pos);
        engine::log("other : {}", pos);
    }
}

Records<HeroData> GameData::getHeroListNoInteam() const {
    std::vector<Records<HeroData>> groups;
    std::unordered_map<std::string_view, std::size_t> groupOfPicture;
    for (const auto& hero : heroList) {
        if (hero->inteam != 0 || GLUserData::isHeroLocked(hero->id)) continue;
        // `group->second` is the index of the picture's group, and try_emplace leaves it alone
        // when the picture is already known. The keys are views of the records' own strings, so
        // they hold while `heroList` keeps these records.
        const auto [group, isNew] = groupOfPicture.try_emplace(hero->filesign, groups.size());
        if (isNew) groups.emplace_back();
        groups[group->second].push_back(hero);
    }

    // Within a group, the hero gained last comes first.
    Records<HeroData> heroes;
    // Groups keep the order in which their pictures first appear; only their contents are
    // reversed. Heroes 1, 2 and 3 with pictures A, B and A come out as 3, 1, 2.
    for (const auto& group : groups) heroes.insert(heroes.end(), group.rbegin(), group.rend());
    return heroes;
}

std::string GameData::getCardFilename(std::string_view filesign) {
    return fmt::format("hero_{}_card.png", filesign);
}

std::string GameData::getCardIconFilename(std::string_view filesign) {
    return fmt::format("hero_{}_icon.png", filesign);
}

std::string GameData::getCardFilename(int heroId) const {
    return getCardFilename(getFilesignFromHeroList(heroId));
}

std::string GameData::getCardIconFilename(int heroId) const {
    return getCardIconFilename(getFilesignFromHeroList(heroId));
}

std::string GameData::getFilesignFromHeroList(int heroId) const {
    const auto hero = findById(heroList, heroId);
    return hero ? hero->filesign : "";
}

int GameData::rarityStars(std::string_view rarity) {
    return std::min(GLJson::leadingInteger(rarity), RARITY_MAX);
}

int GameData::getUncommonPower(std::string_view rarity) {
    // The length test rejects "12" and keeps front() off an empty text. A single character that is
    // no digit gives a number outside the range, as 'A' gives 17, and ends as -1 just as "0" and
    // "8" do.
    const int power = rarity.size() == 1 ? rarity.front() - '0' : -1;
    return power >= RARITY_MIN && power <= RARITY_MAX ? power : -1;
}

int GameData::getCardPower(std::string_view heroName) {
    for (int index = 0; index < std::ssize(kMaterialCards); ++index) {
        // The whole name must match, as the second name is also the tail of the other two. The
        // power is the place in the list plus one, so reordering kMaterialCards changes it.
        if (heroName == kMaterialCards[index]) return index + 1;
    }
    return kOrdinaryCardPower;
}

void GameData::createChipList(JsonView chips) {
    chipList.clear();
    addChipList(chips);
}

void GameData::addChipList(JsonView chips) {
    if (chips.isObject()) addChip(chips);
    for (JsonView chip : chips) addChip(chip);
}

std::shared_ptr<ChipItem> GameData::addChip(JsonView chip) {
    // Matches by kind, `chip_id`, whereas editChip and delChip go by the stack's `id`. With 3
    // held, a "count" of 5 gives 5, not 8, and the other fields stay as they were.
    if (auto held = findBy(chipList, &ChipItem::chip_id, chip["chip_id"].integer())) {
        held->count = chip["count"].integer();
        return held;
    }

    auto record = readRecord<ChipItem>(chip);
    if (const auto card = findById(baseHeroList, record->card_id)) record->cardIntro = card->intro;
    lookUpSkillIntros(*record, skillList);
    return chipList.emplace_back(std::move(record));
}

void GameData::editChip(JsonView chip) {
    if (const auto held = findById(chipList, chip["id"].integer())) held->count = chip["count"].integer();
}

void GameData::delChip(int id) {
    takeById(chipList, id);
}

}  // namespace vaskor
