/*
 * Builds the XML as text: each setter appends a key and its finished element to one string, which
 * `document` wraps as the root. Keys keep the order in which they were added, and a repeated key
 * is written again rather than replaced.
 */
#include "PropertyList.h"

#include <fmt/format.h>

#include <cmath>

namespace sandbox::packs {
namespace {

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>') {
            result += fmt::format("&#{};", static_cast<int>(c));
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

PropertyList& PropertyList::text(std::string_view key, std::string_view value) {
    return add(key, fmt::format("<string>{}</string>", escaped(value)));
}

PropertyList& PropertyList::number(std::string_view key, double value) {
    // The value decides the element, not its type in C++: 40 becomes an integer and 0.075 a real.
    return add(key, fmt::format("<{0}>{1:g}</{0}>", value == std::floor(value) ? "integer" : "real", value));
}

PropertyList& PropertyList::flag(std::string_view key, bool value) {
    return add(key, value ? "<true/>" : "<false/>");
}

PropertyList& PropertyList::dictionary(std::string_view key, const PropertyList& value) {
    // The nested body was escaped when it was built, so it goes in as it is.
    return add(key, fmt::format("<dict>\n{}</dict>", value.body_));
}

PropertyList& PropertyList::merge(const PropertyList& other) {
    body_ += other.body_;
    return *this;
}

std::string PropertyList::document() const {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n",
        body_);
}

PropertyList& PropertyList::add(std::string_view key, std::string_view element) {
    // Only the key is escaped here; `element` must arrive as finished markup.
    body_ += fmt::format("<key>{}</key>{}\n", escaped(key), element);
    return *this;
}

}  // namespace sandbox::packs
