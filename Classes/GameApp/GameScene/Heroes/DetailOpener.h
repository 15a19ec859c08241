// A screen that switches itself off while a read-only hero detail lies over it. The detail's back button
// switches it on again through this interface.
#pragma once

namespace vaskor {

class DetailOpener {
public:
    virtual ~DetailOpener() = default;

    virtual void openViewEnabled() = 0;
};

}  // namespace vaskor
