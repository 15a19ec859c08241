// How a player program ends on a crash, a sanitizer's report or a hang: with its last words.
#pragma once

namespace monkey {

/// `lastWords` runs when a sanitizer ends the program. An abort and the hang alarm are turned into an illegal
/// access, whose stack the sanitizer prints.
void reportCrashesAndHangs(void (*lastWords)());

}  // namespace monkey
