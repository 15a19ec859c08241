/*
 * Listens to the requests that reach the server and picks some commands whose answers are to carry
 * a fault. The constructor registers a callback that co-owns the ledger; each command it meets is
 * counted, gets dice of its own and may have one fault injected for it. The ledger's mutex guards
 * the counts and the history, which the query methods read from the caller's thread. The
 * destructor swaps the callback for an empty one, while a callback still running keeps the ledger
 * alive.
 */
#include "Spoiler.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "Dice.h"
#include "Faults.h"
#include "Server/Server.h"

namespace monkey {
namespace {

/// FNV-1a, the same on every machine.
std::uint32_t mix(std::uint32_t hash, std::string_view bytes) {
    constexpr std::uint32_t kPrime = 16777619;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * kPrime;
    return hash;
}

// The slashes keep number pairs apart: seed 1 with ordinal 23 hashes "1/23/", seed 12 with ordinal
// 3 hashes "12/3/".
std::uint32_t diceSeed(std::uint32_t seed, const std::string& command, std::uint32_t ordinal) {
    constexpr std::uint32_t kOffsetBasis = 2166136261;
    return mix(mix(kOffsetBasis, fmt::format("{}/{}/", seed, ordinal)), command);
}

}  // namespace

struct Spoiler::Ledger {
    sandbox::Server& server;
    const std::uint32_t seed;
    const float share;
    std::mutex mutex;
    std::map<std::string, std::uint32_t> requestsOf;
    std::vector<std::string> history;
    // Index of the first history line that takeNews has not handed out yet.
    std::size_t newsFrom = 0;
    bool valuesSpoilt = false;

    Ledger(sandbox::Server& server, std::uint32_t seed, float share)
        : server(server), seed(seed), share(share) {}

    void watch(const sandbox::ReceivedRequest& request) {
        if (!faults::isCommand(request.name)) return;
        std::uint32_t ordinal = 0;
        {
            // Held just for the count; the dice and the injection run unlocked, so history lines
            // may stand in another order than the ordinals.
            const std::scoped_lock lock(mutex);
            ordinal = ++requestsOf[request.name];
        }
        Dice dice(diceSeed(seed, request.name, ordinal));
        // Chance, kind and number are drawn in this order; changing it changes what a given seed
        // spoils.
        if (!dice.chance(share)) return;
        const faults::FaultKind& kind = dice.oneOf(faults::faultKinds());
        faults::injectOnce(server, request.name, kind.fault, dice.number());

        const std::scoped_lock lock(mutex);
        history.push_back(fmt::format("{} #{} {}", request.name, ordinal, kind.name));
        valuesSpoilt = valuesSpoilt || faults::spoilsValues(kind.fault);
    }
};

Spoiler::Spoiler(sandbox::Server& server, std::uint32_t seed, float share)
    : server_(server), ledger_(std::make_shared<Ledger>(server, seed, share)) {
    server_.watchRequests(
        [ledger = ledger_](const sandbox::ReceivedRequest& request) { ledger->watch(request); });
}

Spoiler::~Spoiler() {
    server_.watchRequests({});
}

int Spoiler::spoilt() const {
    const std::scoped_lock lock(ledger_->mutex);
    return static_cast<int>(ledger_->history.size());
}

bool Spoiler::valuesSpoilt() const {
    const std::scoped_lock lock(ledger_->mutex);
    return ledger_->valuesSpoilt;
}

std::vector<std::string> Spoiler::takeNews() {
    const std::scoped_lock lock(ledger_->mutex);
    const auto from = ledger_->history.begin() + static_cast<std::ptrdiff_t>(ledger_->newsFrom);
    ledger_->newsFrom = ledger_->history.size();
    return {from, ledger_->history.end()};
}

}  // namespace monkey
