/*
 * Answers lookups over the catalogue tables and works out which card groups a set of heroes
 * completes. For that, placeStates turns each group into nine place states, and getGroupArr keeps
 * the groups in which no place is still empty. A suit lookup without a match gives null, and an
 * unknown stone gives empty text.
 */
#include "CatalogueTables.h"

#include <algorithm>

#include "GameData.h"
#include "engine/Log.h"

namespace vaskor {
namespace {

// Unused is kept apart from empty because only kPlaceEmpty holds a group back; a blank name must
// not count as a missing hero.
enum PlaceState : int { kPlaceUnused = -1, kPlaceEmpty = 0, kPlaceTaken = 1 };

// A hero takes the first place of its name, so a group that names one hero twice is never complete.
std::vector<int> placeStates(const _MCardGroup& group, const Records<HeroData>& heroes) {
    const auto names = group.cardNames();
    std::vector<int> states;
    states.reserve(names.size());
    for (const std::string& name : names) states.push_back(name.empty() ? kPlaceUnused : kPlaceEmpty);
    for (const auto& hero : heroes) {
        // The offset of the match in names is also the index in states, as both have nine entries
        // in the same order. A second hero of the same name only marks the place again.
        const auto place = std::ranges::find(names, hero->short_name);
        if (place != names.end()) states[place - names.begin()] = kPlaceTaken;
    }
    return states;
}

}  // namespace

Records<_MCardGroup> MCardGroup::getGroupArr(const Records<HeroData>& heroes) const {
    const Records<_MCardGroup>& groups = gameData.cardGroupList;
    std::vector<std::vector<int>> table;
    table.reserve(groups.size());
    for (const auto& group : groups) table.push_back(placeStates(*group, heroes));

    // The whole table first, then the groups that it completes.
    for (std::size_t index = 0; index < table.size(); ++index) {
        for (std::size_t place = 0; place < table[index].size(); ++place) {
            engine::log("tabel[{}][{}]={}", index, place, table[index][place]);
        }
    }
    Records<_MCardGroup> complete;
    for (std::size_t index = 0; index < table.size(); ++index) {
        // A group of A and B with seven blank names has the states 1, 0 and seven times -1 when
        // only A is there, and is skipped. Once B is there too, no 0 is left and the group is
        // kept.
        if (std::ranges::count(table[index], kPlaceEmpty) > 0) continue;
        engine::log("number----  {}", index);
        engine::log("number----id  {}  {}", groups[index]->id, groups[index]->group_name);
        complete.push_back(groups[index]);
    }
    return complete;
}

std::shared_ptr<_MCardGroup> MCardGroup::getByGroupName(std::string_view name) const {
    return findBy(modelList, &_MCardGroup::group_name, name);
}

std::shared_ptr<_MSuitModel> MSuit::findSuit(int equipId, int slot) const {
    for (const auto& suit : modelList) {
        for (const EquipSlot place : kEquipSlots) {
            // With kAnySlot the id may match in any slot; otherwise only the piece in the given
            // slot is compared.
            if ((slot == kAnySlot || slot == place) && suit->piece(place).id == equipId) return suit;
        }
    }
    return nullptr;
}

std::shared_ptr<_MSuitModel> MSuit::findSuit(std::string_view weapon, std::string_view armour,
                                             std::string_view mount, std::string_view book) const {
    for (const auto& suit : modelList) {
        if (suit->a_name == weapon && suit->b_name == armour && suit->c_name == mount &&
            suit->d_name == book) {
            return suit;
        }
    }
    return nullptr;
}

std::string ChatStone::getStoneFilesign(int id) const {
    const auto stone = findById(modelList, id);
    return stone ? stone->filesign + ".png" : "";
}

void MBoss::createData(JsonView boss) {
    modelList = {readRecord<_MBoss>(boss)};
}

}  // namespace vaskor
