// An item: a stack that the player holds, or a row of the item catalogue.
#pragma once

#include <string>

#include "GLJson.h"

namespace vaskor {

struct Property_data {
    void read(JsonView object);

    int id = 0;
    int property_id = 0;  // the kind; see ItemId
    std::string name;
    std::string filesign;
    std::string intro;
    int val = 0;
    int num = 0;  // number held
};

}  // namespace vaskor
