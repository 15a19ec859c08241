// The content of a fragment row: name, counts and an icon that is tagged with the stack's id.
#pragma once

#include "Common.h"

namespace vaskor {

struct ChipItem;

class ChipListItemCreateor {
public:
    ChipListItemCreateor() = delete;

    /// `universal` is the number of universal fragments that may stand in; 0 leaves that line out.
    static Ref<Sprite> getTopSprite(const ChipItem& chip, int universal, Handler onIcon = {});
};

}  // namespace vaskor
