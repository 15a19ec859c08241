// What the server offers and advertises: shop goods, recharge offers, payment modes, slides and notices.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct ShopData {
    void read(JsonView object);

    int id = 0;
    int good_id = 0;  // see GoodId
    std::string good_name;
    std::string type;
    std::string filesign;
    std::string intro;
    // Prices. An `ingot` of -1 keeps the good out of the item shop.
    int ingot = 0, coin = 0, friend_point = 0;
};

struct ReChargeData {
    void read(JsonView object);

    int id = 0;
    std::string title;
    std::string remark;
    std::string price;
    std::string showprice;
    std::string type;  // the payment channel
};

struct PayModeData {
    void read(JsonView object);

    std::string name;
    std::string key;
};

// An advertisement slide.
struct AdData {
    void read(JsonView object);

    int id = 0;
    std::string adfile;
    std::string type;
};

// A line of the hub's ticker.
struct NotiData {
    void read(JsonView object);

    std::string title;
};

}  // namespace vaskor
