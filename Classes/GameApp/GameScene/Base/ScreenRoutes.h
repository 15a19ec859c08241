// The door from a screen to the screens of later areas, whose headers it cannot include. Routes.cpp defines
// it.
#pragma once

#include "Routes.h"
#include "ViewIds.h"

namespace vaskor {

class GlobalView;

enum BagListMode { BAG_LIST_HEROES, BAG_LIST_EQUIPMENT, BAG_LIST_ITEMS, BAG_LIST_FRAGMENTS };

namespace Routes {

// Builds the screen of that id, if it is one that needs no arguments; the caller adds it to its layer.
// Null for any other id and when building fails.
Ref<GlobalView> create(int viewId);

// Heroes

// The bag list, switched to the mode.
Ref<GlobalView> createBagList(BagListMode mode);

// Team

// Exploration

// Contests

// Social

// Shop

// Activities

}  // namespace Routes
}  // namespace vaskor
