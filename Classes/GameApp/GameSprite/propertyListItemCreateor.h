// The content of an item row, in the bag and in the item shop.
#pragma once

#include <optional>
#include <string>

#include "Common.h"

namespace vaskor {

class GLListSprite;

class propertyListItemCreateor {
public:
    propertyListItemCreateor() = delete;

    /// `filesign` names the picture. Without a count none is shown.
    static Ref<Sprite> getTopSprite(const std::string& name, const std::string& description,
                                    const std::string& filesign, std::optional<int> count);
    /// Adds the frame for the item's picture to the row button and gives the button back.
    static Ref<GLListSprite> getBgSprite(Ref<GLListSprite> row);
};

}  // namespace vaskor
