// The two pointer types in which nodes and records are held.
#pragma once

#include <memory>
#include <utility>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

/// For pointers to ancestors and to other screens, which must not keep their target alive.
template <class T>
using WeakRef = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
