/*
 * Calls the functions subscribed under a name when that name is posted. The list holds weak
 * pointers, so a subscription lasts as long as its holder keeps it.
 */
#include "engine/Notifications.h"

#include <vector>

namespace engine::notifications {

struct Listener {
    std::string name;
    std::function<void()> onPost;
};

namespace {

std::vector<std::weak_ptr<const Listener>>& listeners() {
    static std::vector<std::weak_ptr<const Listener>> all;
    return all;
}

}  // namespace

Subscription subscribe(std::string_view name, std::function<void()> onPost) {
    // Expired entries are swept out here; post just skips them.
    std::erase_if(listeners(), [](const auto& listener) { return listener.expired(); });
    auto listener = std::make_shared<const Listener>(Listener{std::string(name), std::move(onPost)});
    listeners().push_back(listener);
    return listener;
}

void post(std::string_view name) {
    // A copy, since a listener may subscribe others.
    const auto current = listeners();
    for (const auto& entry : current) {
        // Locked one at a time, so a listener dropped by an earlier one is no longer called, and
        // one being called stays alive until it returns.
        const Subscription listener = entry.lock();
        if (listener && listener->name == name) listener->onPost();
    }
}

}  // namespace engine::notifications
