// Lets JSON be written the way it reads: `object({{"id", 7}, {"dup", arrayOf(stages, stageJson)}})`.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace sandbox {

struct JsonMember {
    std::string key;
    /// Mutable so that it can be moved out of an initializer list.
    mutable Json::Value value;
};

/// `base` with these members set.
inline Json::Value with(Json::Value base, std::initializer_list<JsonMember> members) {
    for (const JsonMember& member : members) base[member.key] = std::move(member.value);
    return base;
}

inline Json::Value object(std::initializer_list<JsonMember> members = {}) {
    return with(Json::objectValue, members);
}

/// An array of what `write` makes of each element.
template <typename Range, typename Write>
Json::Value arrayOf(const Range& range, Write write) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : range) array.append(write(element));
    return array;
}

/// A number as a JSON string, for the keys that the protocol carries as numeric text.
inline Json::Value text(long long number) {
    return std::to_string(number);
}

}  // namespace sandbox
