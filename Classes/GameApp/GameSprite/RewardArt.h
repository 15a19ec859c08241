// The icon and the caption of a reward. What its values mean depends on its kind:
//
//     coins, experience, ingots, friendship points    v1 amount
//     card                                            v1 catalogue id, v4 file sign, v5 element
//     fragment                                        v3 file sign, v5 element
//     equipment                                       v2 name, v3 grade, v4 picture (empty: any weapon)
//     item                                            v1 catalogue id
#pragma once

#include "Common.h"
#include "Reward.h"

namespace vaskor {

// Null for an unknown kind or item. The caller has registered the packs of equipment and item pictures.
Ref<Sprite> rewardIcon(const Reward& reward);

// The unframed picture of a kind that is just an amount, such as REWARD_COIN; null for any other kind.
Ref<Sprite> amountPicture(const std::string& kind);

// Null for an unknown kind or item, and for a fragment.
Ref<Label> rewardCaption(const Reward& reward);

}  // namespace vaskor
