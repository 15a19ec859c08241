// The taps that lead from the home map into a battlefield stage, for journeys and benchmarks.
#pragma once

#include "Driver.h"

namespace driver {

/// The first battlefield stage of the sandbox that has three waves.
constexpr int kThreeWaveArea = 11;
constexpr int kThreeWaveStage = 1104;

/// Waits for a list's rows to slide in, then taps that one.
void pressRow(Driver& driver, const Target& row, Caller caller = {});

/// Opens the formation board for the first area's stage of that name, with the first ally on offer.
void openStageBoard(Driver& driver, const char* stage, Caller caller = {});

/// Goes on through the board, until the battle of the three-wave stage has begun.
void enterThreeWaveStage(Driver& driver, Caller caller = {});

}  // namespace driver
