// Many pictures packed into one, on shelves.
#pragma once

#include <vector>

#include "Canvas.h"
#include "PropertyList.h"

namespace sandbox::packs {

struct Frame {
    std::string name;
    Canvas picture;
};

struct Sheet {
    struct Slot {
        std::string name;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    Canvas picture;
    /// In the order of the frames.
    std::vector<Slot> slots;

    static Sheet pack(const std::vector<Frame>& frames);
    PropertyList description() const;
};

}  // namespace sandbox::packs
