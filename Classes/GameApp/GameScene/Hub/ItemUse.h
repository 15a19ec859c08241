// What follows the successful use of an item, wherever it was used.
#pragma once

#include "GLJson.h"

namespace vaskor {

class Answer;

// `stack` is the answer's "property_data": what the server has left of the item.
void takeOverRemainder(JsonView stack);

// Announces the item's effect, or reveals and stores the equipment that it held.
void showItemOutcome(const Answer& answer);

}  // namespace vaskor
