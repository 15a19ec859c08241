// Base64 and gzip, over byte strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Standard alphabet, "=" padding, no line breaks.
std::string base64Encode(std::string_view bytes);

/// Decodes up to the end, the first "=" or the first character outside the alphabet; it cannot fail.
std::string base64Decode(std::string_view text);

/// The same for a text that may be indented and broken into lines, as in a property list.
std::string base64DecodeWrapped(std::string_view text);

/// Unpacks gzip or zlib data; nothing when it is damaged, cut short or unpacks to more than `maxSize` bytes.
std::optional<std::string> gunzip(std::string_view packed, std::size_t maxSize);

}  // namespace engine
