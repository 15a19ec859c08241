/*
 * Selects the pictures of a list by name, paints each into a cell with its name below, and packs
 * the cells into one sheet. The cells use the same painter and lettering as the real art.
 */
#include "ContactSheet.h"

#include "Painter.h"
#include "Sheet.h"
#include "Text.h"

namespace sandbox::packs {
namespace {

constexpr double kLongestSide = 640;
constexpr int kNameHeight = 18;
constexpr int kNarrowestCell = 84;

std::vector<Entry> entriesOf(const Workshop& workshop, const std::string& name) {
    // This name is taken before the workshop's lists are searched. The shapes are written out as
    // list text and parsed, so they pass through the same path as real entries.
    if (name == "shapes") {
        std::string text;
        for (const std::string& shape : workshop.studio().shapes.names()) {
            text += fmt::format("{0}.png 96x96 icon icon={0}\n", shape);
        }
        return ArtList::parse(name, text, {}).entries;
    }
    const auto list = std::ranges::find(workshop.lists(), name, &ArtList::pack);
    if (list == workshop.lists().end()) fail("there is no list '{}'", name);
    return list->entries;
}

Canvas cellOf(const Entry& entry, const Studio& studio) {
    const Canvas picture = paint(entry, studio);
    // Only ever shrinks: 1280x320 becomes 640x160 in a cell of 640x178, while 40x40 keeps its size
    // in a cell of 84x58.
    const double scale = std::min(1.0, kLongestSide / std::max(picture.width(), picture.height()));
    const double width = picture.width() * scale, height = picture.height() * scale;
    Canvas cell(std::max(kNarrowestCell, static_cast<int>(width)), static_cast<int>(height) + kNameHeight);
    cell.fill(Path::rounded(cell.box()), Color::hex(0x30343a));
    // A lighter ground marks the picture's area, so its transparent margins can be seen.
    cell.fill(Path::rounded({0, 0, width, height}), Color::hex(0x565c64));
    cell.draw(picture, {}, scale);
    // The brush only refers to the cell, the layer and the entry, so it must not outlive them.
    const Brush brush{cell, cell.box(), entry.layers.front(), entry, studio};
    brush.letter(std::filesystem::path(entry.name).stem(), {0, height, cell.box().w, kNameHeight},
                 {.size = 13, .edge = 0});
    return cell;
}

}  // namespace

Canvas contactSheet(const Workshop& workshop, const std::string& list, const std::string& match) {
    std::vector<Frame> cells;
    for (const Entry& entry : entriesOf(workshop, list)) {
        const bool isPicture = entry.name.ends_with(".png") || entry.name.ends_with(".jpg");
        // Entries that are not pictures are passed over. An empty match is found in every name and
        // so selects all pictures.
        if (!isPicture || entry.name.find(match) == std::string::npos) continue;
        cells.push_back(
            {entry.name, reportingAt(entry.place, [&] { return cellOf(entry, workshop.studio()); })});
    }
    if (cells.empty()) fail("the list '{}' has no such picture", list);
    return Sheet::pack(cells).picture;
}

}  // namespace sandbox::packs
