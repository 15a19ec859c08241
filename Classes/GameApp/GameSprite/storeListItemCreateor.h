// The content of a shop or recharge row.
#pragma once

#include <string>

#include "Common.h"

namespace vaskor {

class storeListItemCreateor {
public:
    storeListItemCreateor() = delete;

    /// `pictureName` is a whole file name; the frame stays empty when there is no such picture.
    static Ref<Sprite> getTopSprite(const std::string& title, const std::string& description,
                                    const std::string& pictureName, const std::string& price);
};

}  // namespace vaskor
