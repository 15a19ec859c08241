// The pages that the client addresses. An address is a base followed directly by the page.
#pragma once

namespace vaskor {

// On the account server
constexpr char PAGE_PLATFORM_LOGIN[] = "platform/kp27/game_login.php";
constexpr char PAGE_ACCOUNT_LOGIN[] = "game_login.php";
constexpr char PAGE_REGISTER[] = "game_reg.php";
constexpr char PAGE_ONE_KEY_REGISTER[] = "game_onekeyreg.php";

// On the chosen game server
constexpr char PAGE_ENTER[] = "game_in.php";
constexpr char PAGE_COMMAND[] = "game_if.php";

}  // namespace vaskor
