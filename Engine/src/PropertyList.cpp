/*
 * Turns property list XML into a tree of entries and scalars, and converts the scalars only when
 * they are asked for. Parsing is all or nothing: one unknown element or misplaced key anywhere
 * rejects the whole list. Reading is lenient instead, as absent keys give an empty list and
 * unreadable numbers give the caller's fallback.
 */
#include "engine/PropertyList.h"

#include "engine/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Real lists nest three deep; the bound keeps a hostile one from overflowing the stack.
constexpr int kMaxDepth = 32;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kNumberSeparators = "{}, \t\r\n";

/// Unlike strtod this ignores the locale.
template <class Real>
std::optional<Real> parseNumber(std::string_view text) {
    // Text of blanks alone finds no position; the minimum here and the wrap of npos + 1 to 0 below
    // both leave it empty, which then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // std::from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Real number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px" is refused. "inf" and "nan" do parse, hence the
    // check for finite values.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Steps over comments and stray text; the result is a null node when no element is left.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}

pugi::xml_node nextElement(pugi::xml_node node) {
    return elementFrom(node.next_sibling());
}

}  // namespace

class PropertyListReader {
public:
    static std::optional<PropertyList> read(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        const std::string_view kind = node.name();
        if (kind == "dict" || kind == "array") return readMembers(node, kind == "dict", depth);

        PropertyList scalar;
        if (kind == "true" || kind == "false") {
            scalar.text_ = kind;
        } else if (kind == "string" || kind == "integer" || kind == "real" || kind == "data" ||
                   kind == "date") {
            scalar.text_ = node.text().get();
        } else {
            return std::nullopt;
        }
        return scalar;
    }

private:
    static std::optional<PropertyList> readMembers(pugi::xml_node parent, bool keyed, int depth) {
        PropertyList list;
        for (auto node = firstElement(parent); node; node = nextElement(node)) {
            std::string key;
            if (keyed) {
                if (std::string_view(node.name()) != "key") return std::nullopt;
                key = node.text().get();
                // Moves from the key to its value, and the loop then steps on to the next key. A
                // last key without a value leaves a null node, whose empty name makes read() fail.
                node = nextElement(node);
            }
            auto value = read(node, depth + 1);
            if (!value) return std::nullopt;
            // Array members go in with an empty key, in document order.
            list.entries_.push_back({std::move(key), std::move(*value)});
        }
        return list;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    std::optional<PropertyList> root;
    if (document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) {
        root = PropertyListReader::read(firstElement(document.child("plist")), 0);
    }
    if (!root) log("not a property list");
    return root;
}

// An absent key yields a shared empty list, so lookups can be chained without checks. Of duplicate
// keys the first one wins.
const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kEmpty;
    const auto entry = std::ranges::find(entries_, key, &Entry::key);
    return entry == entries_.end() ? kEmpty : entry->value;
}

bool PropertyList::has(std::string_view key) const {
    return std::ranges::find(entries_, key, &Entry::key) != entries_.end();
}

float PropertyList::number(float fallback) const {
    return parseNumber<float>(text_).value_or(fallback);
}

int PropertyList::integer(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, and clamping before the cast keeps it defined: "1e12"
    // gives the largest int, "3.7" gives 3.
    const double number = parseNumber<double>(text_).value_or(fallback);
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool PropertyList::flag() const {
    return text_ == "true" || number() != 0;
}

// Nesting is flattened, so "{{2,3},{40,50}}" gives 2, 3, 40, 50. One bad piece empties the whole
// result, so callers never get a shifted half.
std::vector<float> PropertyList::numbers() const {
    const std::string_view text = text_;
    std::vector<float> result;
    for (auto start = text.find_first_not_of(kNumberSeparators); start != text.npos;) {
        const auto end = text.find_first_of(kNumberSeparators, start);
        const auto number = parseNumber<float>(text.substr(start, end - start));
        if (!number) return {};
        result.push_back(*number);
        // After the last number end is npos, and searching from there returns npos, which ends the
        // loop.
        start = text.find_first_not_of(kNumberSeparators, end);
    }
    return result;
}

}  // namespace engine
