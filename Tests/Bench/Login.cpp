// The `login` figure: the login fill of a large account, against only parsing the texts that it reads.
#include <fmt/core.h>
#include <json/writer.h>

#include "Driver.h"
#include "Figure.h"
#include "GLRes.h"
#include "GameData.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

constexpr int kPossessions = 1000;
constexpr int kFirstId = 100;
constexpr const char* kStaticTables[] = {
    "skill.json",           "card.json",          "equipUpgrade.json", "heroUpgradeExp.json",
    "uncommonUpgrade.json", "evolutionItem.json", "waittalk.json",     "cardgroup.json"};

// Like the server, the rows give their numbers as texts.
void setNumbers(Json::Value& row, std::initializer_list<const char*> keys, int number) {
    // With the number 105, each key gets the text "105".
    for (const char* key : keys) row[key] = std::to_string(number);
}

Json::Value heroRow(int index) {
    // The index wraps round the catalogue, so there may be more rows than cards. The catalogue
    // must be loaded already: an empty one would mean a division by zero.
    const BaseHeroData& card = *gameData.baseHeroList[index % gameData.baseHeroList.size()];
    Json::Value row;
    // One number serves all these keys: row 5 has the id "105", and "105" for its level and hit
    // points too. The ids stay unique because the index differs from row to row.
    setNumbers(row,
               {"id",
                "player_id",
                "level",
                "max_level",
                "break_level_times",
                "hp",
                "attack",
                "witchcraft",
                "nimble",
                "phy_def",
                "magic_def",
                "hit",
                "avoid",
                "crit",
                "sell_price",
                "mix_base",
                "exp",
                "exp_limit",
                "evolution_id",
                "active_skill_level",
                "leader_skill_level"},
               kFirstId + index);
    setNumbers(row, {"inteam", "is_leader", "pos"}, 0);
    setNumbers(row, {"hero_id"}, card.id);
    // All four skills borrow the card's active one, and the loop below gives them its name, so
    // that ids and names agree.
    setNumbers(row, {"active_skill_id", "leader_skill_id", "normal_skill_id", "passive_skill_id"},
               card.active_skill_id);
    for (const char* skill : {"active", "leader", "normal", "passive"}) {
        row[fmt::format("{}_skill_name", skill)] = card.active_skill_name;
    }
    // Leaves the four slots empty: for the weapon that makes "weapon_id" and "weapon_level" "0",
    // and its texts "".
    for (const char* slot : {"weapon", "arom", "horse", "esoterica"}) {
        for (const char* field : {"id", "level"}) row[fmt::format("{}_{}", slot, field)] = "0";
        for (const char* field : {"name", "intro", "filesign"}) row[fmt::format("{}_{}", slot, field)] = "";
    }
    row["hero_name"] = card.name;
    row["short_name"] = card.short_name;
    row["filesign"] = card.filesign;
    row["type"] = card.type;
    row["five_e"] = card.five_e;
    row["uncommon"] = row["max_uncommon"] = card.uncommon;
    return row;
}

Json::Value equipmentRow(int index) {
    const JsonView catalogue = gameData.equipUpgradeJson;
    Json::Value row;
    setNumbers(row,
               {"id", "sell_price", "s_coin", "attack", "hp", "crit", "avoid", "hit", "phy_def", "magic_def"},
               kFirstId + index);
    setNumbers(row, {"state", "level", "s_level", "equip_type"}, 1);
    // Points each row at an entry of the catalogue, wrapping round like the heroes.
    setNumbers(row, {"equip_id"}, catalogue[index % catalogue.size()]["id"].integer());
    row["equip_name"] = "青铜长剑";
    row["filesign"] = "sword";
    return row;
}

std::string entryAnswer() {
    Json::Value answer;
    answer["state"] = true;
    // An empty login loads the catalogues that the rows refer to.
    gameData.createLoginData(answer);
    for (int index = 0; index < kPossessions; ++index) {
        // The first access creates "player_data" and its array, so neither needs setting up.
        answer["player_data"]["hero_data"].append(heroRow(index));
        answer["player_data"]["equip_data"].append(equipmentRow(index));
    }

    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    // Writes Chinese characters as they are: 青 takes 3 bytes instead of the 6 of an escape.
    compact["emitUTF8"] = true;
    return Json::writeString(compact, answer);
}

double measureLogin() {
    const engine::LogSink usualLog = engine::setLogSink([](std::string_view) {});
    // Comes before `entryAnswer`, which already needs the game's data, and lives until the
    // measurement is over.
    const driver::Driver device({});
    std::vector<std::string> texts{entryAnswer()};
    // Read here, ahead of the timing, so the baseline holds no file access. A missing table throws
    // at once.
    for (const char* table : kStaticTables) texts.push_back(GLRes::getFile("res.data.rzp", table).value());

    // Hands over only the login answer, whereas `parse` goes through nine texts: that answer and
    // the eight tables.
    const auto fill = [&] { gameData.createLoginData(texts.front()); };
    const auto parse = [&] {
        for (const std::string& text : texts) GLJson::tryParse(text);
    };
    const double ratio = bench::timeRatio(fill, parse);
    engine::setLogSink(usualLog);
    return ratio;
}

// With the limit of 2, a fill may take 80 ms where the parsing alone takes 40.
const bench::Figure login{"login", 2, measureLogin};

}  // namespace
}  // namespace vaskor
