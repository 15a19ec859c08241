// The short way into a battle for tests and benchmarks, without the stage list and the formation board.
#pragma once

#include "BattleScene.h"
#include "Driver.h"

namespace driver {

/// The first battlefield stage of the sandbox that has three waves.
constexpr int kThreeWaveArea = 11;
constexpr int kThreeWaveStage = 1104;

/// From the hub: asks for the first wave of that stage and lets the battle take the current screen's place.
void enterThreeWaveStage(Driver& driver, engine::Ref<vaskor::FightingFriend> ally = nullptr,
                         Caller caller = {});

}  // namespace driver
