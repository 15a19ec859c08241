// The description of a reward, as the event, VIP, arena, gate and wheel records share it.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct Reward {
    void read(JsonView object);

    std::string reward_type;  // REWARD_COIN and its siblings
    // What the values mean depends on the type.
    std::string v1, v2, v3, v4, v5, v6;
};

}  // namespace vaskor
