// Steers the monkey towards what it has seen least. A control is worth more the less it has been tried, plus
// a share of the best control that it uncovered last time, so the way to a deep screen stays attractive until
// that screen has been explored too.
#pragma once

#include <string>
#include <unordered_map>

#include "Dice.h"
#include "Survey.h"

namespace monkey {

class Curiosity {
public:
    /// One of the survey's controls; it must have some. While `staying`, seldom one that leaves the screen.
    const Control& choose(const Survey& survey, Dice& dice, bool staying);

private:
    struct Memory {
        int tries = 0;
        float uncovered = 0;
    };

    std::unordered_map<std::string, Memory> memories_;
    Memory* chosenLast_ = nullptr;
    std::string placeLast_;
};

}  // namespace monkey
