/*
 * Reads the options of a layer, all of them stored as text, as words, numbers or colours, and
 * rejects the ones that a style does not know.
 */
#include "Entry.h"

#include "Text.h"

namespace sandbox::packs {

std::string Layer::word(const std::string& key, const std::string& otherwise) const {
    // An empty value counts as missing here, although `has` reports it.
    const auto found = options.find(key);
    return found == options.end() || found->second.empty() ? otherwise : found->second;
}

double Layer::number(const std::string& key, double otherwise) const {
    // The fallback is for an absent key only: a key with an empty value reaches `toNumber` as
    // empty text.
    return has(key) ? toNumber(word(key)) : otherwise;
}

std::optional<Color> Layer::findColor(const std::string& key) const {
    if (word(key).empty()) return std::nullopt;
    return Color::named(word(key));
}

void Layer::allowOnly(const std::string& known) const {
    const auto keys = wordsOf(known);
    for (const auto& option : options) {
        if (std::ranges::find(keys, option.first) == keys.end()) {
            fail("'{}' has no option '{}' (it knows: {})", style, option.first, fmt::join(keys, " "));
        }
    }
}

}  // namespace sandbox::packs
