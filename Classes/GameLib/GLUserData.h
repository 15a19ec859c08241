// The small texts that the game keeps between runs, each in a numbered slot, and the heroes' lock flags.
#pragma once

#include <string>
#include <string_view>

namespace vaskor {

enum SettingsSlot {
    SLOT_REG_PLAYER_ID = 0,  ///< this and the next two: parts of the last registration's answer
    SLOT_REG_BASE_DATA = 1,
    SLOT_REG_HERO_DATA = 2,
    SLOT_AUTO_EXPLORE = 3,        ///< "true" or "false"
    SLOT_AUTO_FIGHT = 4,          ///< "true" or "false"
    SLOT_BATTLE_SPEED = 5,        ///< "1", "2" or "3"
    SLOT_EFFECTS = 6,             ///< "1" on, "0" off
    SLOT_MUSIC = 7,               ///< "1" on, "0" off
    SLOT_ACCOUNT = 8,             ///< the account name
    SLOT_PASSWORD = 9,            ///< the account password; stored encrypted
    SLOT_SERVER = 10,             ///< the id of the last chosen game server
    SLOT_LOTTERY_TIME = 12,       ///< the last lucky draw, in seconds since 1970
    SLOT_BOSS_AUTO_FIGHT = 13,    ///< "true" or "false"
    SLOT_LOGIN_REWARD_DATE = 14,  ///< the local date, "%Y-%m-%d", of the last first-login reward
};

class GLUserData {
public:
    /// Writes through to the disk.
    static void save(SettingsSlot slot, std::string_view text);

    /// The empty text for a slot that was never written.
    static std::string load(SettingsSlot slot);

    /// A locked hero is kept out of selling and feeding.
    static bool isHeroLocked(int heroId);
    static void setHeroLocked(int heroId, bool locked);
};

}  // namespace vaskor
