// Lets a plain struct name its members once, so that it can be compared, and read from and written to JSON
// (Serialisation.h), without a line of code per member.
#pragma once

#include <string_view>
#include <tuple>

/// Lists the members of the enclosing struct. Their names are the JSON keys.
#define SANDBOX_FIELDS(...)                                       \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    auto fields() {                                               \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    auto fields() const {                                         \
        return std::tie(__VA_ARGS__);                             \
    }

/// Declares an enum class whose values are stored by name.
#define SANDBOX_ENUM(Name, ...)                        \
    enum class Name { __VA_ARGS__ };                   \
    constexpr std::string_view enumeratorNames(Name) { \
        return #__VA_ARGS__;                           \
    }

namespace sandbox {

template <typename T>
concept Record = requires {
    T::kFieldNames;
};

template <Record T>
bool operator==(const T& left, const T& right) {
    return left.fields() == right.fields();
}

}  // namespace sandbox
