// How a player advances: with experience, with deeds that tasks count, with payments, and with time.
#pragma once

#include "Account.h"

namespace sandbox {

/// A level-up fills both gauges and sends the level rewards that are due.
void gainExp(Account& account, int exp);

/// Counts towards the tasks with this goal. `Level` and `Friends` need no counting.
void recordDeed(Account& account, Goal goal, int times = 1);
bool isClaimable(const Account& account, const Task& task);
/// Leaves a reward on the task screen, ready to be claimed.
void sendGift(Account& account, const std::string& title, const std::string& intro, const Reward& reward);
/// Sends each level, login and first-recharge reward that is reached, once. The tutorial holds them back.
void sendDueMilestones(Account& account);

/// The ingots, and what a first recharge or a new VIP level brings, arrive as gifts.
/// False when the player has no unpaid order of this id.
bool bookPayment(Account& account, const std::string& orderId);

/// Regenerates the gauges, and begins a new day when midnight has passed.
void catchUp(Account& account, Time now);
/// The seconds to the next point; 0 when the gauge is full.
int secondsToNextStamina(const Account& account, Time now);
int secondsToNextWarWill(const Account& account, Time now);
/// Days since 1970, in local time.
int dayOf(Time time);

}  // namespace sandbox
