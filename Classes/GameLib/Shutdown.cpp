/*
 * Collects reset functions as their owners are constructed and runs them on request.
 */
#include "Shutdown.h"

#include <utility>
#include <vector>

namespace vaskor {
namespace {

std::vector<std::function<void()>>& resets() {
    // Created on first use, so static objects elsewhere can register during start-up.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

ResetAtShutdown::ResetAtShutdown(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void ResetAtShutdown::runAll() {
    for (const auto& reset : resets()) reset();
}

}  // namespace vaskor
