// Who is offered a touch first: lower values come earlier, whatever the z order.
#pragma once

namespace vaskor {

constexpr int TOUCH_PRIORITY_MODAL = -129;
constexpr int TOUCH_PRIORITY_MENU = -128;
constexpr int TOUCH_PRIORITY_LIST = -1;  // does not swallow, so the rows below still see the touch
constexpr int TOUCH_PRIORITY_ICON = 0;
constexpr int TOUCH_PRIORITY_BUTTON = 1;

}  // namespace vaskor
