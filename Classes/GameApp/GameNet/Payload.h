// The forms that a request object takes on the wire and in the log.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace vaskor::Payload {

// JSON without blanks, with sorted keys, Chinese as plain UTF-8 and a final line feed.
std::string compact(const Json::Value& request);

// Base64 with two more characters put in, as the game server expects of commands. It hides nothing.
std::string scramble(std::string_view text);

// One line for the log, without the values that identify or authenticate the player.
std::string forLog(Json::Value request);

}  // namespace vaskor::Payload
