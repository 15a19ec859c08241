// The row of an arena opponent: a wooden board with the icon frame of their leader's element.
#pragma once

#include "GLItem.h"

namespace vaskor {

class GCHeroPvpItem : public GLItem {
public:
    /// Never null. The golden board is the champion's.
    static Ref<GCHeroPvpItem> create(const std::string& element, bool gold, Handler handler);
};

}  // namespace vaskor
