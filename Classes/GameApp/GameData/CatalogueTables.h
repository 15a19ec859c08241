// The tables of card groups, equipment suits, collected heroes, formation stones and the world boss. The
// login fills them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "EquipSet.h"
#include "Table.h"

namespace vaskor {

struct HeroData;

// Up to nine heroes that form a group, by their short names. An empty name leaves its place free.
struct _MCardGroup {
    void read(JsonView object);

    std::array<std::string, 9> cardNames() const {
        return {card_name_1, card_name_2, card_name_3, card_name_4, card_name_5,
                card_name_6, card_name_7, card_name_8, card_name_9};
    }

    int id = 0;
    std::string group_name;
    std::string card_name_1, card_name_2, card_name_3, card_name_4, card_name_5;
    std::string card_name_6, card_name_7, card_name_8, card_name_9;
};

struct MCardGroup : Table<_MCardGroup> {
    static MCardGroup& shareMCardGroup();

    // The groups of GameData::cardGroupList that these heroes complete, in table order.
    Records<_MCardGroup> getGroupArr(const Records<HeroData>& heroes) const;
    std::shared_ptr<_MCardGroup> getByGroupName(std::string_view name) const;
};

// A suit, with the bonuses for wearing all of it.
struct _MSuitModel : EquipSet {
    void read(JsonView object);

    int id = 0;
    std::string name;
    float add_hp = 0, add_attack = 0, add_avoid = 0, add_hit = 0;
    float add_phy_def = 0, add_magic_def = 0, add_crit = 0;
};

struct MSuit : Table<_MSuitModel> {
    static constexpr int kAnySlot = -1;

    static MSuit& shareMSuit();

    // The first suit with this catalogue id in `slot` (an EquipSlot or kAnySlot), or null.
    std::shared_ptr<_MSuitModel> findSuit(int equipId, int slot) const;
    // The first suit of exactly these four items, or null.
    std::shared_ptr<_MSuitModel> findSuit(std::string_view weapon, std::string_view armour,
                                          std::string_view mount, std::string_view book) const;
};

// A catalogue hero that the player has collected.
struct _MHandBook {
    void read(JsonView object);

    int card_id = 0;
};

struct MHandBook : Table<_MHandBook> {
    static MHandBook& shareMHandBook();
};

// A kind of formation stone.
struct _ChatStone {
    void read(JsonView object);

    int id = 0;  // the kind, 1 to 5
    std::string name;
    std::string filesign;
    std::string info;
};

struct ChatStone : Table<_ChatStone> {
    static ChatStone& shareChatStone();

    // The stone's picture name, ".png" included; empty for an unknown kind.
    std::string getStoneFilesign(int id) const;
};

struct _MBoss {
    void read(JsonView object);

    int id = 0;
    int card_id = 0;
    std::string card_name;
    std::string filesign;
    int uncommon = 0;
    int hp = 0, attack = 0, exp = 0, coin = 0;
};

// The current world boss: exactly one row from the login on.
struct MBoss : Table<_MBoss> {
    static MBoss& shareMBoss();

    // Replaces the row by this "boss_data" object.
    void createData(JsonView boss);
};

}  // namespace vaskor
