/*
 * Packs pictures into one texture, row by row, and describes where each one landed. Packing takes
 * the sizes into slots, chooses a width, places the slots, and then paints each picture at its
 * slot. Slots and frames are paired by index, so the slots must keep the order of the frames even
 * though they are placed by height.
 */
#include "Sheet.h"

#include <cmath>
#include <functional>

#include "Text.h"

namespace sandbox::packs {
namespace {

// Keeps a scaled frame from picking up its neighbour's pixels.
constexpr int kGap = 2;
// The largest texture that every renderer takes.
constexpr int kLongestSide = 4096;

// Aims at a sheet a little wider than high: 100 pictures of 62 x 62 cover 409600 with their gaps,
// the root is 640, and the width becomes 768. It is never below the widest slot, which shelve
// relies on, and no slots at all give 1.
int widthFor(const std::vector<Sheet::Slot>& slots) {
    int widest = 1;
    double area = 0;
    for (const Sheet::Slot& slot : slots) {
        widest = std::max(widest, slot.w);
        area += (slot.w + kGap) * (slot.h + kGap);
    }
    return std::max(widest, std::min(kLongestSide, static_cast<int>(std::sqrt(area) * 1.2)));
}

/// Places the slots, tallest first, and gives the height that they take.
int shelve(std::vector<Sheet::Slot>& slots, int width) {
    // Sorts references, so the slots themselves stay in the order of the frames.
    std::vector<std::reference_wrapper<Sheet::Slot>> order(slots.begin(), slots.end());
    std::ranges::stable_sort(order, std::greater(), [](const Sheet::Slot& slot) { return slot.h; });
    int x = 0, y = 0, height = 1;
    for (Sheet::Slot& slot : order) {
        // A new shelf starts below everything placed so far. At width 100, slots of 60 x 50 and 60
        // x 30 land at 0, 0 and 0, 52, and the height is 82.
        if (x + slot.w > width) {
            x = 0;
            y = height + kGap;
        }
        slot.x = x;
        slot.y = y;
        x += slot.w + kGap;
        height = std::max(height, y + slot.h);
    }
    return height;
}

}  // namespace

Sheet Sheet::pack(const std::vector<Frame>& frames) {
    std::vector<Slot> slots;
    slots.reserve(frames.size());
    for (const Frame& frame : frames)
        slots.push_back({frame.name, 0, 0, frame.picture.width(), frame.picture.height()});
    const int width = widthFor(slots);
    const int height = shelve(slots, width);
    // Tested before the canvas is made, so an oversized one is never created.
    if (std::max(width, height) > kLongestSide) {
        fail("the sheet would be {} x {}; make its largest pictures files of their own", width, height);
    }
    Canvas picture(width, height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        picture.draw(frames[i].picture, {static_cast<double>(slots[i].x), static_cast<double>(slots[i].y)});
    }
    return {std::move(picture), std::move(slots)};
}

PropertyList Sheet::description() const {
    PropertyList frames;
    for (const Slot& slot : slots) {
        // Doubled braces print as single ones: a 64 x 32 slot at 10, 20 has the size "{64,32}" and
        // the frame "{{10,20},{64,32}}".
        const std::string size = fmt::format("{{{},{}}}", slot.w, slot.h);
        frames.dictionary(slot.name, PropertyList()
                                         .text("frame", fmt::format("{{{{{},{}}},{}}}", slot.x, slot.y, size))
                                         .text("offset", "{0,0}")
                                         .flag("rotated", false)
                                         .text("sourceSize", size));
    }
    return PropertyList().dictionary("frames", frames);
}

}  // namespace sandbox::packs
