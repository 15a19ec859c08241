// The hard times that random play would take too long to bring upon the well-off veteran.
#pragma once

#include "Dice.h"
#include "Server/Account.h"

namespace monkey {

/// By chance, and each on its own: next to no money, no stamina, full bags, a level-up at hand.
void castCircumstances(sandbox::Account& account, Dice& dice);

}  // namespace monkey
