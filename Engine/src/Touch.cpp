/*
 * Offers a new touch to the listening nodes in ascending order of priority and remembers under its
 * id which of them accepted. Later moves and the end or cancelling of the touch go to those
 * claimants alone. Listeners and nodes are held weakly: whoever calls add() stays registered while
 * keeping the returned reference, and dead ones are skipped.
 */
#include "engine/Touch.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Ref<TouchDispatcher::Listener> TouchDispatcher::add(Node& node, int priority, Swallow swallow) {
    // Expired entries must go first, because the search below uses lock() without checking it.
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    // Stopping at an equal priority puts the newest listener ahead of its equals: adding 5 to 0,
    // 5, 5 inserts it at index 1.
    const auto before = std::ranges::find_if(
        listeners_, [priority](const auto& other) { return other.lock()->priority >= priority; });
    auto listener = make<Listener>(Listener{node.weak_from_this(), priority, swallow});
    listeners_.insert(before, listener);
    return listener;
}

void TouchDispatcher::began(Point location, int id) {
    // If the id is still in use, its former claimants hear of a cancel before the new touch
    // starts.
    cancelled(id);
    ActiveTouch active{{id, location, location, location}, {}};
    // Runs over a copy, since a handler may add listeners and so change the list. One added
    // meanwhile does not get this touch, and one released meanwhile fails to lock.
    for (const auto& candidate : std::vector(listeners_)) {
        const auto listener = candidate.lock();
        const auto node = listener ? listener->node.lock() : nullptr;
        if (!node || !node->handleTouchBegan(active.touch)) continue;
        active.claims.push_back(candidate);
        if (listener->swallow == Swallow::Yes) break;
    }
    touches_[id] = std::move(active);
}

std::vector<TouchDispatcher::Offer> TouchDispatcher::offerOrder() const {
    std::vector<Offer> order;
    for (const auto& candidate : listeners_) {
        const auto listener = candidate.lock();
        if (auto node = listener ? listener->node.lock() : nullptr)
            order.push_back({node, listener->swallow});
    }
    return order;
}

void TouchDispatcher::moved(Point location, int id) {
    const auto found = touches_.find(id);
    if (found == touches_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    // A copy, because a handler may cancel the touch.
    tellClaimants(ActiveTouch(found->second), &Node::handleTouchMoved);
}

void TouchDispatcher::ended(Point location, int id) {
    if (const auto found = touches_.find(id); found != touches_.end()) {
        Touch& touch = found->second.touch;
        touch.previous = std::exchange(touch.location, location);
    }
    finish(id, &Node::handleTouchEnded);
}

void TouchDispatcher::cancelled(int id) {
    finish(id, &Node::handleTouchCancelled);
}

void TouchDispatcher::cancelAll() {
    while (!touches_.empty()) cancelled(touches_.begin()->first);
}

void TouchDispatcher::finish(int id, Phase phase) {
    // The touch leaves the map before its claimants are told, so a handler that cancels the same
    // id again finds nothing and no claimant hears of the end twice. An unknown id does nothing.
    if (const auto entry = touches_.extract(id)) tellClaimants(entry.mapped(), phase);
}

void TouchDispatcher::tellClaimants(const ActiveTouch& active, Phase phase) {
    for (const auto& claim : active.claims) {
        const auto listener = claim.lock();
        if (const auto node = listener ? listener->node.lock() : nullptr) ((*node).*phase)(active.touch);
    }
}

}  // namespace engine
