// The server's settings for this login: prices, texts, the activity tabs and the arena titles.
#pragma once

#include <string>

#include "Record.h"

namespace vaskor {

// A tab of the activity hub, which knows it by its name.
struct _SysDataStructActivity {
    void read(JsonView object);

    std::string name;
    int sort = 0;
};

struct _SysDataStructPvpTitle {
    void read(JsonView object);

    int val = 0;  // the merit from which the title holds
    std::string name;
};

struct SysData {
    void read(JsonView object);

    // The last title, in the server's order, that this merit reaches; null when it reaches none.
    std::shared_ptr<_SysDataStructPvpTitle> pvpTitleFor(int exploit) const;

    // Card draws, for ingots and for friendship points.
    int ingot_one_card = 0, ingot_ten_card = 0;
    int friend_one_card = 0, friend_ten_card = 0;
    std::string ten_getcard_tips;

    // Other prices in ingots.
    int ingot_leader_skill = 0;
    int strengthenOkIngot = 0;
    int boss_ingot = 0;
    int lucky_draw_ingot = 0;
    int pvp_in_need_ingot = 0;

    int pvp_in_times = 0;
    std::string pvp_over_time_str;
    Records<_SysDataStructPvpTitle> pvp_title;

    bool show_web = false;  // the hub shows `url` once, then clears this
    std::string url;
    std::string alipay_callback_url;

    Records<_SysDataStructActivity> activity;
    int luckdraw_interval = 0;  // hours
    std::string first_recharge;
    std::string invitation_text;
    std::string activities_gift_text;
    std::string activities_gift_image;
};

}  // namespace vaskor
