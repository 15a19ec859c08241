// Four pieces of equipment that belong together, as a suit and a VIP gift describe them.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct EquipSet {
    struct Piece {
        int id = 0;  // catalogue id
        std::string name;
        int level = 0;
        std::string filesign;
    };

    void read(JsonView object);

    // The a_, b_, c_ or d_ fields by EquipSlot; empty for any other slot.
    Piece piece(int slot) const;

    int a_id = 0, b_id = 0, c_id = 0, d_id = 0;
    std::string a_name, b_name, c_name, d_name;
    int a_level = 0, b_level = 0, c_level = 0, d_level = 0;
    std::string a_filesign, b_filesign, c_filesign, d_filesign;
};

}  // namespace vaskor
