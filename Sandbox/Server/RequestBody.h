// Reads the body of a POST: "r=" and then JSON, either as it is or as scrambled Base64.
#pragma once

#include <json/value.h>

#include <string_view>

namespace sandbox {

enum class Encoding { Plain, Scrambled };

/// Null unless the body holds a JSON object in this encoding.
Json::Value decodeBody(std::string_view body, Encoding encoding);

}  // namespace sandbox
