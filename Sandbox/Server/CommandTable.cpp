/*
 * Joins the command tables of all families into one map and looks commands up by number. A new
 * family has to be added here to be reachable.
 */
#include "CommandTable.h"

#include <map>

namespace sandbox {
namespace {

std::map<std::string_view, Command> allCommands() {
    std::map<std::string_view, Command> table;
    const auto add = [&](const CommandFamily& family) {
        for (const Command& command : family) {
            // The keys are views, so a number's text must last as long as the program, as a
            // literal does.
            if (!table.emplace(command.number, command).second) {
                throw std::logic_error("two families answer " + std::string(command.number));
            }
        }
    };
    add(hubCommands());
    add(activityCommands());
    add(contestCommands());
    add(bagCommands());
    add(growthCommands());
    add(fightCommands());
    add(exploreCommands());
    add(gateCommands());
    add(teamCommands());
    add(tutorialCommands());
    add(shopCommands());
    add(friendCommands());
    add(chatCommands());
    add(stoneCommands());
    return table;
}

}  // namespace

const Command* findCommand(std::string_view number) {
    // Built by the first lookup, so a clash of numbers shows there. The map never changes
    // afterwards, which keeps the returned pointers valid.
    static const auto table = allCommands();
    const auto entry = table.find(number);
    return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace sandbox
