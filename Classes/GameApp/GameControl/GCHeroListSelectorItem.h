// A hero row with a check box, which is tagged TAG_ROW_CHECK_BOX.
#pragma once

#include "SelectorRow.h"

namespace vaskor {

struct HeroProfile;

class GCHeroListSelectorItem : public SelectorRow {
public:
    static Ref<GCHeroListSelectorItem> create(const HeroProfile& hero, HeroListStyle style,
                                              Handler handler = {});
    static Ref<GCHeroListSelectorItem> create(const std::string& type, const std::string& rarity,
                                              const std::string& element, HeroListStyle style,
                                              Handler handler = {});
};

}  // namespace vaskor
