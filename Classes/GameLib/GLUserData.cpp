#include "GLUserData.h"

#include "KeyStore.h"
#include "Shutdown.h"
#include "engine/Codec.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <optional>

namespace vaskor {
namespace {

constexpr int kLastFixedSlot = SLOT_LOGIN_REWARD_DATE;

/// The password of this run while it cannot be encrypted. The login needs it, but the disk must not see it.
std::optional<std::string> unsavedPassword;
const ResetAtShutdown kReset{[] { unsavedPassword.reset(); }};

std::string slotKey(int slot) {
    return fmt::format("RW{}", slot);
}

/// A hero's id is its slot number, except where that would be the number of a setting.
std::string lockKey(int heroId) {
    return heroId >= 0 && heroId <= kLastFixedSlot ? fmt::format("HeroLock{}", heroId) : slotKey(heroId);
}

void write(const std::string& key, std::string_view bytes) {
    engine::settings::set(key, engine::base64Encode(bytes));
    engine::settings::flush();
}

std::string read(const std::string& key) {
    return engine::base64Decode(engine::settings::get(key));
}

void savePassword(std::string_view password) {
    const auto stored = password.empty() ? std::string() : KeyStore::protect(password);
    unsavedPassword.reset();
    if (!stored) {
        engine::log("no key store: the password is kept for this run only");
        unsavedPassword = password;
    }
    write(slotKey(SLOT_PASSWORD), stored.value_or(""));
}

std::string loadPassword() {
    if (unsavedPassword) return *unsavedPassword;
    const std::string stored = read(slotKey(SLOT_PASSWORD));
    return KeyStore::isProtected(stored) ? KeyStore::reveal(stored).value_or("") : stored;
}

}  // namespace

void GLUserData::save(SettingsSlot slot, std::string_view text) {
    if (slot == SLOT_PASSWORD) return savePassword(text);
    write(slotKey(slot), text);
}

std::string GLUserData::load(SettingsSlot slot) {
    return slot == SLOT_PASSWORD ? loadPassword() : read(slotKey(slot));
}

bool GLUserData::isHeroLocked(int heroId) {
    return read(lockKey(heroId)) == "1";
}

void GLUserData::setHeroLocked(int heroId, bool locked) {
    write(lockKey(heroId), locked ? "1" : "0");
}

}  // namespace vaskor
