/*
 * Brings a folder of generated files up to date, one list at a time and several lists in parallel.
 * For each list a receipt under ".receipts" holds the inputs of its last run and the names it
 * produced. When both still hold, the list is skipped; otherwise it is made again, files it has
 * dropped are deleted, and the receipt is replaced last.
 */
#include "AssetFolder.h"

#include "Parallel.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

namespace fs = std::filesystem;

/// What a list made last time, kept as a line for the inputs and a line for each file.
struct Receipt {
    std::string inputs;
    std::vector<std::string> files;

    static Receipt read(const fs::path& path) {
        // Without a receipt the inputs are empty, which cannot equal a new inputs line, so the
        // list gets made.
        if (!fs::exists(path)) return {};
        const auto lines = split(readFile(path), '\n');
        return {lines.front(), {lines.begin() + 1, lines.end()}};
    }

    void write(const fs::path& path) const {
        std::string text = inputs;
        for (const std::string& file : files) text += "\n" + file;
        updateFile(path, text);
    }
};

bool update(const Workshop& workshop, const ArtList& list, const fs::path& folder,
            const std::string& generator) {
    const fs::path receiptPath = folder / ".receipts" / list.pack;
    const Receipt last = Receipt::read(receiptPath);
    // The inputs must stay on one line, because reading takes only the first line for them.
    Receipt now{fmt::format("{} {:x}", generator, workshop.fingerprint(list)), {}};
    const auto isThere = [&](const std::string& file) { return fs::exists(folder / file); };
    if (last.inputs == now.inputs && std::ranges::all_of(last.files, isThere)) return false;

    const Files files = workshop.make(list);
    for (const std::string& file : last.files) {
        if (!files.contains(file)) fs::remove(folder / fs::path(file).filename());
    }
    for (const auto& [name, bytes] : files) {
        updateFile(folder / name, bytes);
        now.files.push_back(name);
    }
    // Written after the files, so a run that stops halfway leaves the old receipt and the list is
    // made again.
    now.write(receiptPath);
    return true;
}

}  // namespace

int updateAssets(const Workshop& workshop, const fs::path& folder, const std::string& generator) {
    fs::create_directories(folder / ".receipts");
    // Atomic because the parallel calls share this count.
    std::atomic<int> made = 0;
    inParallel(workshop.lists().size(), [&](std::size_t i) {
        if (update(workshop, workshop.lists()[i], folder, generator)) ++made;
    });
    return made;
}

}  // namespace sandbox::packs
