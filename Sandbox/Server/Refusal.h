// How a rule says no. A refusal unwinds the request, whose changes are all thrown away, so a command may
// check and change in whatever order reads best.
#pragma once

#include <stdexcept>
#include <string>

namespace sandbox {

enum class Code {
    Refused = 1,
    NoWarWill = 1001,
    NoStamina = 1002,
    NoIngots = 1003,
    NoCoins = 1004,
    NoFriendPoints = 1006,
    ArenaNotice = 2000,
    SessionInvalid = 9000,
};

struct Refusal : std::runtime_error {
    Refusal(Code reason, const std::string& msg) : std::runtime_error(msg), code(reason) {}

    Code code;
};

/// The player reads `msg`, so it is Chinese.
[[noreturn]] inline void refuse(Code code, const std::string& msg) {
    throw Refusal(code, msg);
}
[[noreturn]] inline void refuse(const std::string& msg) {
    refuse(Code::Refused, msg);
}

inline void require(bool holds, const std::string& msg) {
    if (!holds) refuse(msg);
}

/// What a lookup found, or a refusal: `found(catalogue().goods.find(id), "商品不存在")`.
template <typename T>
T& found(T* result, const std::string& msg) {
    if (!result) refuse(msg);
    return *result;
}

}  // namespace sandbox
