// What the refill dialogs and the bag share of using an item.
#pragma once

#include "GLJson.h"

namespace vaskor {

// `stack` is what the server has left of the item; a stack that is used up leaves the bag.
void takeOverRemainder(JsonView stack);

}  // namespace vaskor
