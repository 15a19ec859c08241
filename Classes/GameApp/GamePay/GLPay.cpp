/*
 * Makes order ids out of the local clock, a random number and the player's id.
 */
#include "GLPay.h"

#include <fmt/core.h>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace vaskor {

std::string GLPay::createOrderId(int playerId) {
    // tm counts years from 1900 and months from 0, hence the two additions below.
    const std::tm now = engine::localTime();
    return fmt::format("{}{}{}{}{}{}{}{}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                       now.tm_min, now.tm_sec, engine::randomInt(0, 999), playerId);
}

}  // namespace vaskor
