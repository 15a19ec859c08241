// Named events for listeners that the sender does not know. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::notifications {

/// Posted when the rendering surface was created again, so that graphics buffers must be rebuilt.
inline constexpr std::string_view kSurfaceRecreated = "surface_recreated";

struct Listener;

/// The listener is called for as long as its subscription is held.
using Subscription = std::shared_ptr<const Listener>;

[[nodiscard]] Subscription subscribe(std::string_view name, std::function<void()> onPost);

/// Calls the listeners of `name` in the order in which they subscribed.
void post(std::string_view name);

}  // namespace engine::notifications
