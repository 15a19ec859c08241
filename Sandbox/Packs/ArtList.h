// The readable list of what goes into one pack (`Lists/<pack>.art`). docs/art.md gives the format.
#pragma once

#include "Entry.h"
#include "NamePattern.h"

namespace sandbox::packs {

struct ArtList {
    /// "main" for the pack "res.main.rzp".
    std::string pack;
    std::vector<Entry> entries;

    /// A failure names the list and the line.
    static ArtList parse(const std::string& pack, std::string_view text, const TableSource& tables);

    /// The list "loose" makes plain files beside the packs.
    bool isLoose() const { return pack == "loose"; }
    /// The sheet named after the pack, without extension.
    std::string ownSheet() const { return "res." + pack; }
};

/// Fails, naming both places, for every name that is listed twice: the game finds files by name alone.
void requireUniqueNames(const std::vector<ArtList>& lists);

}  // namespace sandbox::packs
