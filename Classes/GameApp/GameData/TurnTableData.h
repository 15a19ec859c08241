// A prize of the lucky wheel.
#pragma once

#include <string>

#include "Reward.h"

namespace vaskor {

struct TurnTableData {
    void read(JsonView object);

    Reward asReward() const { return {type, v1, v2, v3, v4, v5, v6}; }

    int id = 0;
    std::string name;
    std::string info;
    std::string type;  // REWARD_COIN and its siblings
    std::string v1, v2, v3, v4, v5, v6;
    int num = 0;
    int state = 0;  // 1 once obtained
    int rate_id = 0, rate = 0;
};

}  // namespace vaskor
