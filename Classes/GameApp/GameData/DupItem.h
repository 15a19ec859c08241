// The areas and stages ("dups") of the battlefield and of the exploration. Each map reads its own keys.
#pragma once

#include <string>

#include "Record.h"

namespace vaskor {

enum class StageMap { Battlefield, Exploration };

// A stage.
struct DupItem {
    void read(JsonView object, StageMap map);

    int id = 0;
    std::string name;
    int state = 0;         // a StageState
    int less_level = 0;    // the player level that opens it
    int phy_strength = 0;  // what a battle costs
    std::string scene_filesign;

    // Battlefield only.
    int pass_star = 0;
    std::string filesign;
    std::string five_e;

    // Exploration only.
    int trouble = 0;  // difficulty
    int explore_gold = 0;
    int explore_exp = 0;
    int step_phy = 0;  // stamina per step
    std::string story;
};

// An area.
struct DupMainItem {
    // Reads neither the stars nor the stages, which come differently in a list and in a result.
    void read(JsonView object, StageMap map);
    void readStars(JsonView object);

    int id = 0;
    std::string name;
    int type = 0;
    int state = 0;  // a StageState
    int max_star = 0;
    int get_star = 0;
    std::string scene_filesign;  // exploration only
    Records<DupItem> dup;
};

}  // namespace vaskor
