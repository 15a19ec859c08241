// The tutorial's copies of buttons that are more than a picture. Each takes the screen that shows the real
// one and gives a button without a handler, or null when there is nothing to copy.
#pragma once

#include "Common.h"

namespace vaskor::GuideCopies {

Ref<MenuItem> taskBadge(Node& homeMap);
Ref<MenuItem> drawOnceButton(Node& draw);
Ref<MenuItem> closeButton(Node& reveal);
// Tagged with the ally's player id.
Ref<MenuItem> addAllyButton(Node& hub);
Ref<MenuItem> purchaseButton(Node& itemShop);

// The first row of each list.
Ref<MenuItem> areaRow(Node& areas);
Ref<MenuItem> stageRow(Node& stages);
Ref<MenuItem> createFightingFriendListItem(Node& allies);
Ref<MenuItem> createHeroListItem(Node& heroes);
Ref<MenuItem> foodRow(Node& feeding);
// The first hero outside the team, tagged with the index of its row.
Ref<MenuItem> createHeroSelectorListItem(Node& memberChoice);

}  // namespace vaskor::GuideCopies
