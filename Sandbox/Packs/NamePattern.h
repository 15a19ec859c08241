// Families of names in the art lists. A name may hold groups: `{a,b}`, `{1..6}`, `{000..011}`, or
// `{table:field}` for the values of a catalogue table. The rest of the line can refer to the choices.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sandbox::packs {

using Row = std::map<std::string, std::string>;
/// Gives the rows of a catalogue table, or fails.
using TableSource = std::function<std::vector<Row>(const std::string& table)>;

/// What one group of a name stands for in one member of the family.
struct Choice {
    std::string text;
    int index = 0;
    int count = 0;
    bool fromRange = false;
    Row row = {};
};

struct Variant {
    std::string name;
    std::vector<Choice> choices;

    /// Fills in `$N` (the text of group N), `$N{a,b}` (the item that goes with it; `{a,b}` means
    /// `$1{a,b}`) and `$(field)` (a field of the catalogue row).
    std::string fillIn(std::string_view word) const;
};

/// Every combination of the pattern's groups.
std::vector<Variant> expandName(std::string_view pattern, const TableSource& tables);

}  // namespace sandbox::packs
