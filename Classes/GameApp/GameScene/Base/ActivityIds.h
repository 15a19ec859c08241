// The tabs of the activity hub. `gameData.riskViewId` holds the one that it shows, or is to show next.
#pragma once

namespace vaskor {

constexpr int ACTIVITY_VIP = 103;
constexpr int ACTIVITY_LEVEL_REWARDS = 104;
constexpr int ACTIVITY_LOGIN_STREAK = 105;
constexpr int ACTIVITY_LOGIN_TOTAL = 106;
constexpr int ACTIVITY_LUCKY_DRAW = 107;
constexpr int ACTIVITY_WORSHIP_STAMINA = 108;
constexpr int ACTIVITY_WORSHIP_WAR_WILL = 109;
constexpr int ACTIVITY_INVITATION = 110;
constexpr int ACTIVITY_FIRST_RECHARGE = 111;
constexpr int ACTIVITY_GIFT_BAG = 112;
constexpr int ACTIVITY_GIFT_CODE = 113;
constexpr int ACTIVITY_LUCKY_WHEEL = 115;

}  // namespace vaskor
