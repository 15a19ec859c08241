// A function bound to a target node. It does nothing once the target is gone, and keeps the target alive
// while it runs.
#pragma once

#include <cassert>
#include <functional>
#include <type_traits>

#include "engine/Ref.h"

namespace engine {

class Node;

/// Written as `{this, &View::onTap}` or `{this, [this] { ... }}`. The function may take the arguments or
/// none. The target must already be held by a `Ref`, so callbacks cannot be made in its constructor.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Function>
    Callback(Target* target, Function function) {
        if (!target) return;
        target_ = target->weak_from_this();
        assert(!target_.expired() && "the target of a callback must be held by a Ref");
        bound_ = true;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = [target, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Target*, Args...>) {
                    (target->*function)(args...);
                } else {
                    (target->*function)();
                }
            };
        } else {
            function_ = adapt(std::move(function));
        }
    }

    template <class Target, class Function>
    Callback(const Ref<Target>& target, Function function) : Callback(target.get(), std::move(function)) {}

    /// A free function or a lambda that captures nothing needs no target.
    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>)
        Callback(Function function)
        : function_(adapt(function)) {}

    /// For a function whose captures are known to outlive the callback.
    template <class Function>
    static Callback unbound(Function function) {
        Callback callback;
        callback.function_ = adapt(std::move(function));
        return callback;
    }

    void operator()(Args... args) const {
        const Ref<Node> target = target_.lock();
        if (!function_ || (bound_ && !target)) return;
        // The function may replace this very callback, so a copy is run.
        const auto function = function_;
        function(args...);
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Null when there is no target or it is gone.
    Ref<Node> target() const { return target_.lock(); }

private:
    template <class Function>
    static std::function<void(Args...)> adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    WeakRef<Node> target_;
    bool bound_ = false;
    std::function<void(Args...)> function_;
};

/// What buttons, rows and dialogs call; the argument is the thing that was tapped.
using Handler = Callback<Node&>;

}  // namespace engine
