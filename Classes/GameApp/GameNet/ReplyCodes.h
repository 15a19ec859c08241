// The "code" of a refused request. Only an invalid session is handled by the client; the others are the
// business of the screen that receives them.
#pragma once

namespace vaskor {

constexpr int REPLY_CODE_NO_WAR_WILL = 1001;
constexpr int REPLY_CODE_NO_INGOTS = 1003;
constexpr int REPLY_CODE_NO_COINS = 1004;
constexpr int REPLY_CODE_NO_FRIEND_POINTS = 1006;
constexpr int REPLY_CODE_ARENA_NOTICE = 2000;  // the arena is closed; "msg" says why
constexpr int REPLY_CODE_SESSION_INVALID = 9000;

}  // namespace vaskor
