// The z orders of the hub's layers and of what is placed on another class's layer. An order that one screen
// or dialog uses alone may stay in its own file, also on the hub: the equipment detail over the bag list, the
// formation panel, the team boss's screens, the friend's menu and the wheel's prize.
#pragma once

namespace vaskor {

// On the hub, from the back to the front
constexpr int Z_VIEW_LAYER = 3;
constexpr int Z_HUB_POPUP = 10;
constexpr int Z_REWARD_REVEAL = 11;
constexpr int Z_HERO_SCREEN = 98;  // the hero detail, feeding and evolution screens in place of the content
constexpr int Z_HERO_DETAIL = 99;  // the read-only hero detail over a list
constexpr int Z_ACTIVITY_WEB = 99;
constexpr int Z_EQUIP_DETAIL = 200;
constexpr int Z_GUIDE_LOW = 900;
constexpr int Z_DIALOG_LAYER = 999;  // `msglayer`
constexpr int Z_LEVEL_UP_LAYER = 1000;
constexpr int Z_GUIDE_DIALOG = 1000;
constexpr int Z_GUIDE_DIALOG_INFO = 1001;
constexpr int Z_MESSAGE_LAYER = 2000;
constexpr int Z_TOAST_LAYER = 2001;
constexpr int Z_GUIDE = 2001;

// On the host of a message box
constexpr int Z_MESSAGE_BOX = 20;
constexpr int Z_QUESTION_BOX = 99;

// On the screen that sent a request
constexpr int Z_REQUEST_WAIT = 998;
constexpr int Z_NETWORK_TIP = 9999;

}  // namespace vaskor
