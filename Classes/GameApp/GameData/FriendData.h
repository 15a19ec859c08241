// A friend, or a player whose friend request waits for an answer.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct FriendData {
    void read(JsonView object);

    int player_id = 0;
    std::string player_nickname;
    int player_level = 0;
    int vip_level = 0;
    int state = 0;  // a FriendState
    int src_player_id = 0;

    // The friend's leader.
    std::string hero_name, hero_uncommon, filesign, five_e;
    int hero_level = 0;

    bool phy_flag = false;  // stamina from this friend can be claimed
    bool is_give = false;   // the player has already given this friend a stone
    int stone = 0;          // the kind of stone that the friend has sent; 0 for none
    // The kinds that the friend wishes for; 0 for none.
    int stone1 = 0, stone2 = 0, stone3 = 0;
};

}  // namespace vaskor
