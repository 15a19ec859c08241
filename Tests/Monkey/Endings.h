// How a player program ends on a crash, a sanitizer's report or a hang: with its last words.
#pragma once

#include <string>

namespace monkey {

class Monkey;

/// `lastWords` runs when a sanitizer ends the program. An abort and the hang alarm are turned into an illegal
/// access, whose stack the sanitizer prints.
void reportCrashesAndHangs(void (*lastWords)());

/// Prints a finding with what is on the screen and the latest requests, and saves a screenshot unless
/// `shotFile` is empty.
void printFinding(Monkey& player, const char* finding, const std::string& shotFile);

/// Runs a player program's `play`, and turns what it throws while setting up into one line and exit 1.
int runProgram(const char* name, int (*play)(int, char**), int argc, char** argv);

}  // namespace monkey
