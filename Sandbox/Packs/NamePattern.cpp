/*
 * Turns a name with bracketed groups into its whole family of names, and fills in words that refer
 * to the choices behind a name. `expandName` works from the left: a bracket becomes a list of
 * choices, and recursion on the remainder gives the tails that each choice is joined to. Every
 * variant carries its choices in the order of the groups, which `fillIn` needs to resolve `$N`.
 */
#include "NamePattern.h"

#include <algorithm>
#include <set>

#include "Text.h"

namespace sandbox::packs {
namespace {

/// Removes the bracket that `text` starts with, up to `closer`, and gives what stood inside.
std::string takeBracket(std::string_view& text, char closer) {
    // The view belongs to the caller and moves past the closer, so that the caller goes on reading
    // behind it. The first closer found ends the bracket, so brackets do not nest.
    const std::size_t end = text.find(closer);
    if (end == std::string_view::npos) fail("'{}' lacks its '{}'", text, closer);
    std::string inside(text.substr(1, end - 1));
    text.remove_prefix(end + 1);
    return inside;
}

void addRange(std::vector<Choice>& choices, const std::string& first, const std::string& last) {
    const auto from = static_cast<int>(toNumber(first)), to = static_cast<int>(toNumber(last));
    if (to < from) fail("the range {}..{} is empty", first, last);
    for (int n = from; n <= to; ++n) {
        // The first bound as written sets the width: `000..011` gives 000, 001 and so on to 011,
        // while `1..12` is not padded.
        choices.push_back({.text = fmt::format("{:0{}}", n, first.size()), .fromRange = true});
    }
}

void addColumn(std::vector<Choice>& choices, const std::vector<Row>& rows, const std::string& field) {
    // With the empty text already seen, rows with an empty field are skipped just as repeated
    // values are. Of rows that share a value, the first is kept.
    std::set<std::string> seen{""};
    for (const Row& row : rows) {
        const auto value = row.find(field);
        if (value != row.end() && seen.insert(value->second).second) {
            choices.push_back({.text = value->second, .row = row});
        }
    }
    if (choices.empty()) fail("no row of the table has a '{}'", field);
}

std::vector<Choice> choicesOf(const std::string& group, const TableSource& tables) {
    std::vector<Choice> choices;
    for (const std::string& item : split(group, ',')) {
        if (const auto dots = item.find(".."); dots != std::string::npos) {
            addRange(choices, item.substr(0, dots), item.substr(dots + 2));
        } else if (const auto column = split(item, ':'); column.size() == 2 && !column[0].empty()) {
            addColumn(choices, tables(column[0]), column[1]);
        } else {
            choices.push_back({.text = item});
        }
    }
    // Numbering waits until the group is complete, because one group may mix words, ranges and
    // columns: `a,1..3` gives the indices 0 to 3, each with a count of 4.
    int index = 0;
    for (Choice& choice : choices) {
        choice.index = index++;
        choice.count = static_cast<int>(choices.size());
    }
    return choices;
}

const Choice& group(const Variant& variant, std::size_t number) {
    if (number > variant.choices.size()) fail("the name has no group {}", number);
    return variant.choices[number - 1];
}

std::string itemFor(const Choice& choice, const std::string& list) {
    const auto items = split(list, ',');
    // The list runs parallel to the group's choices: for a group `{a,b}`, the list `{x,y}` gives x
    // where the name took a, and y where it took b.
    if (std::ssize(items) != choice.count)
        fail("{{{}}} must have {} items, as its group has", list, choice.count);
    return items[static_cast<std::size_t>(choice.index)];
}

std::string fieldOf(const Variant& variant, const std::string& field) {
    // Choices that come from no table have an empty row and are passed over. If the rows of two
    // groups share a field, the leftmost group wins.
    for (const Choice& choice : variant.choices) {
        if (const auto value = choice.row.find(field); value != choice.row.end()) return value->second;
    }
    fail("the catalogue row of {} has no '{}'", variant.name, field);
}

}  // namespace

std::string Variant::fillIn(std::string_view word) const {
    std::string result;
    while (!word.empty()) {
        if (word.starts_with("$(")) {
            // Only the dollar sign goes here, since `takeBracket` drops the opening bracket
            // itself.
            word.remove_prefix(1);
            result += fieldOf(*this, takeBracket(word, ')'));
        } else if (word.size() > 1 && word[0] == '$' && word[1] >= '1' && word[1] <= '9') {
            const Choice& choice = group(*this, static_cast<std::size_t>(word[1] - '0'));
            word.remove_prefix(2);
            result += word.starts_with('{') ? itemFor(choice, takeBracket(word, '}')) : choice.text;
        } else if (word.starts_with('{')) {
            result += itemFor(group(*this, 1), takeBracket(word, '}'));
        } else {
            // A dollar sign that starts neither form is kept as an ordinary character.
            result += word[0];
            word.remove_prefix(1);
        }
    }
    return result;
}

std::vector<Variant> expandName(std::string_view pattern, const TableSource& tables) {
    const std::string head(pattern.substr(0, pattern.find('{')));
    // A name without a bracket is its own single variant with no choices, which ends the
    // recursion.
    if (head.size() == pattern.size()) return {{head, {}}};
    pattern.remove_prefix(head.size());
    const auto choices = choicesOf(takeBracket(pattern, '}'), tables);
    const auto tails = expandName(pattern, tables);

    std::vector<Variant> variants;
    for (const Choice& choice : choices) {
        for (Variant variant : tails) {
            variant.name = head + choice.text + variant.name;
            // The tail's choices belong to later groups, so this one goes in front. `{a,b}{1..2}`
            // gives a1, a2, b1 and b2 in that order.
            variant.choices.insert(variant.choices.begin(), choice);
            variants.push_back(std::move(variant));
        }
    }
    return variants;
}

}  // namespace sandbox::packs
