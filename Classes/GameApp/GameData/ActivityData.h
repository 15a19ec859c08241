// A timed group of stages.
#pragma once

#include <string>

#include "Record.h"

namespace vaskor {

// A stage of an activity.
struct ActivityItemData {
    void read(JsonView object);

    int id = 0;
    std::string name;
    int state = 0;
    int phy_strength = 0;  // despite its name, the war will that entering costs
    std::string scene_filesign;
    int join_times = 0;         // entries allowed; 0 or less for no limit
    int player_join_times = 0;  // the player's count, shown against `join_times`
};

struct ActivityData {
    void read(JsonView object);

    int id = 0;
    std::string name;
    std::string intro;
    int stype = 0;             // the kind of activity
    std::string top_filesign;  // its banner
    std::string scene_filesign;
    Records<ActivityItemData> dup;

    // Kept as the server sends them.
    std::string starttime, endtime;
    int state = 0, open = 0, close = 0, keep_time = 0, fight_val = 0;
};

}  // namespace vaskor
