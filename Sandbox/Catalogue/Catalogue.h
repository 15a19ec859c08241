// Everything that exists in the sandbox's game world. The server and the pack generator both read it, so
// every hero, item and stage that the one names has a picture from the other.
#pragma once

#include <algorithm>
#include <stdexcept>

#include "Kinds.h"

namespace sandbox {

/// The row of `rows` with this id, or null.
template <typename Rows>
auto* findById(Rows& rows, int id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const auto& row) { return row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

/// Rows in file order, with a lookup by id.
template <typename Row>
struct Table : std::vector<Row> {
    /// For an id that a request names.
    const Row* find(int id) const { return findById(*this, id); }

    /// For an id that must exist; throws otherwise.
    const Row& get(int id) const {
        if (const Row* row = find(id)) return *row;
        throw std::out_of_range("no catalogue row has the id " + std::to_string(id));
    }
};

/// Each member is the file of the same name in Data/.
struct Catalogue {
    Table<HeroKind> heroes;
    Table<Rarity> rarities;
    Table<Evolution> evolutions;
    Table<Skill> skills;
    Table<EquipmentKind> equipment;
    Table<Suit> suits;
    Table<ItemKind> items;
    Table<Stone> stones;
    Table<Formation> formations;
    Table<Area> battlefield;
    Table<Area> exploration;
    Table<Area> activities;
    Table<Good> goods;
    Table<RechargeOffer> offers;
    Table<Advert> adverts;
    Table<Task> tasks;
    Table<VipLevel> vip;
    Table<CardGroup> groups;
    Table<GateKind> gates;
    std::vector<ComputerPlayer> players;
    RewardTables rewards;
    WorldBoss boss;
    Settings settings;
    SANDBOX_FIELDS(heroes, rarities, evolutions, skills, equipment, suits, items, stones, formations,
                   battlefield, exploration, activities, goods, offers, adverts, tasks, vip, groups, gates,
                   players, rewards, boss, settings)

    /// A stage of the battlefield, the exploration or an activity (their ids are distinct), or null.
    const Stage* findStage(int id) const;
    /// The area or activity that holds the stage, or null.
    const Area* findAreaOfStage(int stageId) const;
    /// The paths open to a hero of this kind and rarity; none at its highest rarity.
    std::vector<const Evolution*> evolutionsOf(const HeroKind& kind, int rarity) const;
};

/// Parsed on first use from the data files compiled into the program.
const Catalogue& catalogue();

/// The experience that takes a hero from `level` to the next.
int heroExpLimit(int level);

}  // namespace sandbox
