// The types in a JNI method signature such as "(Ljava/lang/String;F)V", as far as the bridge carries them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine::java {

/// In the order of the alternatives of `Value::Content`.
enum class Type { Void, Int, Float, Text, Bytes, Object };

struct Signature {
    /// Nothing when the text is malformed or names a type that the bridge does not carry.
    static std::optional<Signature> parse(std::string_view text);

    std::vector<Type> parameters;
    Type result = Type::Void;
};

}  // namespace engine::java
