/*
 * Rolls the dice anew for each hardship and changes the account in place, so several can strike at
 * once, and equal dice bring equal ones upon equal accounts.
 */
#include "Circumstances.h"

#include "Server/Figures.h"
#include "Server/Inventory.h"

namespace monkey {
namespace {

constexpr float kChanceOfEach = 0.2f;

}  // namespace

void castCircumstances(sandbox::Account& account, Dice& dice) {
    const sandbox::Limits limits = sandbox::limitsOf(account);
    const auto befalls = [&] { return dice.chance(kChanceOfEach); };
    if (befalls()) account.coin = account.friendPoints = 10;
    if (befalls()) account.ingot = 1;
    if (befalls()) account.stamina.value = account.warWill.value = 0;
    if (befalls()) account.exp = limits.exp - 1;
    // Kinds are drawn from the heroes already held, so with room left there must be one: oneOf
    // takes a remainder by the size.
    if (befalls()) {
        while (std::ssize(account.heroes) < limits.heroes) addHero(account, dice.oneOf(account.heroes).kind);
    }
    if (befalls()) {
        while (std::ssize(account.equipment) < limits.equipment)
            addEquipment(account, dice.oneOf(account.equipment).kind);
    }
}

}  // namespace monkey
