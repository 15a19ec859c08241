// The fixed tags by which a dialog, an overlay or a part of a row is found and removed. A tag need only be
// unique among the children of one node, so some values repeat. The tags of screens are in ViewIds.h.
#pragma once

namespace vaskor {

// Dialogs
constexpr int MessageBoxLayerTag = 321541;
constexpr int DIALOG_REQUEST_WAIT = 112233;
constexpr int DIALOG_SERVER_LIST = 123456;
constexpr int DIALOG_REG_MESSAGE = 99821;
constexpr int DIALOG_ACTIVITY_WEB = 442212;
constexpr int DIALOG_ADD_ALLY = 55352;
constexpr int DIALOG_LEVEL_UP = 90001;
constexpr int DIALOG_PROFILE = 102237;
constexpr int DIALOG_REFILL = 343421;
constexpr int DIALOG_REWARD_REVEAL = 223132;
constexpr int DIALOG_CHEST_GAME = 123332;
constexpr int DIALOG_EXPLORE_DONE = 233524;
constexpr int DIALOG_EXPLORE_LEVEL_UP = 233124;
constexpr int DIALOG_MEET_PLAYER = 3342441;
constexpr int DIALOG_WHEEL_PRIZE = 442225;

// Popups and overlays
constexpr int TAG_HUB_POPUP = 10001;
constexpr int TAG_FOUND_PLAYER = 88837;
constexpr int TAG_GROUP_POPUP = 19999;
constexpr int TAG_GUIDE_OVERLAY = 1234567890;
constexpr int TAG_GUIDE_TAP_MENU = 1234;

// The common frame of a screen
constexpr int TAG_VIEW_DEFAULT = 1000000;
constexpr int TAG_NAV_LEFT = 100001;
constexpr int TAG_NAV_RIGHT = 10000;

// List rows
constexpr int TAG_ROW_ICON = 11111;
constexpr int TAG_ROW_CHECK_BOX = 1234;
constexpr int TAG_ROW_LEADERSHIP_WARNING = 1234;

// The sell confirmation
constexpr int TAG_SELL_SHADE = 1314;
constexpr int TAG_SELL_COUNT_BASE = 44235;  // plus the index of the group

// The home map
constexpr int TAG_MAIN_MENU = 136203;

// Hero and fragment screens
constexpr int TAG_EQUIP_FRAME = 30001;   // plus the equipment slot
constexpr int TAG_EQUIP_BUTTON = 30005;  // plus the equipment slot
constexpr int TAG_UPGRADE_BLOCKER = 1363118;
constexpr int TAG_PICK_VEIL = 1000;
constexpr int TAG_EVOLVE_START = 12345;
constexpr int TAG_CHIP_HEADER = 10001;
constexpr int TAG_COMPOUND_BLOCKER = 13420;
constexpr int TAG_SLOT_ICON = 999;

}  // namespace vaskor
