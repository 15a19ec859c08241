// vaskor-packs: generates the game's packs, loose pictures, fonts and sounds from the art lists.

#include <CLI/CLI.hpp>

#include "AssetFolder.h"
#include "ContactSheet.h"
#include "Text.h"

namespace {

using namespace sandbox::packs;

/// Differs from one build of this program to the next.
std::string buildIdentity() {
    // On Linux this link leads to the running executable, and both calls follow it. The identity
    // joins size and modification time, so copying or touching the program can change it without a
    // rebuild.
    const std::filesystem::path program = "/proc/self/exe";
    return fmt::format("{}-{}", file_size(program), last_write_time(program).time_since_epoch().count());
}

// Prints one line per entry, its fields parted by tabs. The sheet comes last, so an entry without
// one ends its line with a tab.
void printNames(const Workshop& workshop) {
    for (const ArtList& list : workshop.lists()) {
        for (const Entry& entry : list.entries)
            fmt::print("{}\t{}\t{}\n", entry.name, entry.place, entry.sheet);
    }
}

// The options can be combined: names, assets and contact sheet are handled in that order within
// one run.
int run(int argc, char** argv) {
    std::string out, match, sources = VASKOR_SOURCE_DIR "/Sandbox/Packs";
    std::pair<std::string, std::string> contact;
    bool names = false;

    CLI::App app("Generates the game's packs, loose pictures, fonts and sounds.", "vaskor-packs");
    app.add_option("--out", out, "The assets folder to write")->type_name("DIR");
    app.add_option("--sources", sources, "The folder that holds Lists/ and Shapes/")->type_name("DIR");
    app.add_option("--contact-sheet", contact, "Shows the pictures of a list (or 'shapes') in one PNG file")
        ->type_name("LIST FILE");
    app.add_option("--match", match, "Shows only the pictures whose names contain this");
    app.add_flag("--names", names, "Prints every listed name with its list, line and sheet");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Only a request such as --help arrives here. A real parse error passes through to main,
        // which prints it and returns 1.
        return app.exit(help);
    }
    // Checked before the workshop reads any source, so a call that asks for nothing ends at once.
    // --match alone doesn't count, as it only narrows a contact sheet.
    if (out.empty() && contact.first.empty() && !names) fail("give --out, --contact-sheet or --names");

    // All lists and shapes are read here, so an error in any of them also stops a run that only
    // prints names.
    const Workshop workshop(sources);
    if (names) printNames(workshop);
    if (!out.empty()) updateAssets(workshop, out, buildIdentity());
    if (!contact.first.empty())
        updateFile(contact.second, contactSheet(workshop, contact.first, match).png());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vaskor-packs: {}\n", error.what());
        return 1;
    }
}
