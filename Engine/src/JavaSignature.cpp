/*
 * Reads a signature from left to right. Each helper cuts what it recognised off the front of one
 * shared view, so the parse position is simply the text that is left, and a signature is valid
 * when nothing remains after the result type.
 */
#include "JavaSignature.h"

#include <utility>

namespace engine::java {
namespace {

constexpr std::pair<std::string_view, Type> kTypeCodes[] = {
    {"V", Type::Void},
    {"I", Type::Int},
    {"F", Type::Float},
    {"[B", Type::Bytes},
    {"Ljava/lang/String;", Type::Text},
};

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Type> takeType(std::string_view& text) {
    for (const auto& [code, type] : kTypeCodes) {
        if (takePrefix(text, code)) return type;
    }
    // Any other class, such as "Landroid/view/View;", is cut off past its semicolon and becomes
    // Object. "Z" or "[I" does not start with L and ends the parse.
    const std::size_t end = text.find(';');
    if (!text.starts_with('L') || end == text.npos) return std::nullopt;
    text.remove_prefix(end + 1);
    return Type::Object;
}

}  // namespace

std::optional<Signature> Signature::parse(std::string_view text) {
    if (!takePrefix(text, "(")) return std::nullopt;
    Signature signature;
    while (!takePrefix(text, ")")) {
        const auto parameter = takeType(text);
        if (!parameter || parameter == Type::Void) return std::nullopt;
        signature.parameters.push_back(*parameter);
    }
    // Void is refused among the parameters but accepted here.
    const auto result = takeType(text);
    if (!result || !text.empty()) return std::nullopt;
    signature.result = *result;
    return signature;
}

}  // namespace engine::java
