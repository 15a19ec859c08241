// A stack of hero fragments. The profile describes the hero that they combine into.
#pragma once

#include <string>

#include "HeroProfile.h"

namespace vaskor {

struct ChipItem : HeroProfile {
    void read(JsonView object);

    int id = 0;
    int player_id = 0;
    int chip_id = 0;  // the kind; the player has at most one stack of each
    std::string chip_name;
    int card_id = 0;  // the hero's catalogue id
    int count = 0;    // fragments held
    int num = 0;      // fragments needed
    int snum = 0;     // universal fragments that may stand in
};

}  // namespace vaskor
