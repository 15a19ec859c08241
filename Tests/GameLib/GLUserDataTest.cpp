// The stored form of the settings slots, the hero locks and the password.
#include "GLUserData.h"

#include "BareDevice.h"
#include "Common.h"
#include "engine/Codec.h"
#include "engine/Settings.h"

namespace vaskor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class Slots : public BareDevice {
protected:
    Slots() { restart(); }

    // Closes the engine and opens the settings again from the same folder, so whatever a test
    // reads after this call comes from the disk and not from memory.
    void restart() {
        native::nativeShutdown();
        settings::open(writable.path());
    }

    const fs::path keyFile = writable.path() / "settings.key";
};

TEST_F(Slots, AreWrittenThroughAsBase64) {
    GLUserData::save(SLOT_ACCOUNT, "英雄");
    restart();
    // The text is six UTF-8 bytes, E8 8B B1 E9 9B 84, so it encodes to eight characters with no
    // padding.
    EXPECT_EQ(settings::get("RW8"), "6Iux6ZuE");
    EXPECT_EQ(GLUserData::load(SLOT_ACCOUNT), "英雄");
    EXPECT_EQ(GLUserData::load(SLOT_SERVER), "");
}

TEST_F(Slots, HeroLocksStayClearOfTheSettings) {
    GLUserData::save(SLOT_PASSWORD, "secret");
    GLUserData::save(SLOT_MUSIC, "1");
    // Hero 9 shares its number with the password slot, whose key is RW9, so its lock has to live
    // under another key or one would overwrite the other.
    for (const int hero : {9, 14, 15, -3}) GLUserData::setHeroLocked(hero, true);
    restart();

    EXPECT_EQ(GLUserData::load(SLOT_PASSWORD), "secret");
    EXPECT_EQ(GLUserData::load(SLOT_LOGIN_REWARD_DATE), "");
    // The music slot holds "1", the same value as a lock, and still must not read as a locked
    // hero.
    EXPECT_FALSE(GLUserData::isHeroLocked(SLOT_MUSIC));
    EXPECT_TRUE(GLUserData::isHeroLocked(9));
    // MQ== is "1" in Base64. The ids 15 and -3 keep the plain key, RW followed by the number.
    EXPECT_EQ(settings::get("RW15"), "MQ==");
    EXPECT_EQ(settings::get("RW-3"), "MQ==");
    GLUserData::setHeroLocked(15, false);
    EXPECT_FALSE(GLUserData::isHeroLocked(15));
}

TEST_F(Slots, ThePasswordOpensOnlyUnalteredAndWithItsOwnKey) {
    GLUserData::save(SLOT_PASSWORD, "密码 secret");
    // The Base64 layer comes off first, since the search below would find no readable word in the
    // encoded text even if the password were stored plainly.
    const std::string stored = base64Decode(settings::get("RW9"));
    EXPECT_THAT(stored, Not(HasSubstr("secret")));
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    GLUserData::save(SLOT_PASSWORD, "密码 secret");
    EXPECT_NE(base64Decode(settings::get("RW9")), stored) << "a nonce is used once";

    const auto loadFrom = [](const std::string& bytes) {
        settings::set("RW9", base64Encode(bytes));
        return GLUserData::load(SLOT_PASSWORD);
    };
    EXPECT_EQ(loadFrom(stored), "密码 secret");
    // One byte too many or a cut after ten bytes gives an empty password, not a garbled one.
    EXPECT_EQ(loadFrom(stored + "x"), "");
    EXPECT_EQ(loadFrom(stored.substr(0, 10)), "");
    // Bytes that lack the encrypted form come back as they are, which keeps passwords readable
    // that were stored plainly.
    EXPECT_EQ(loadFrom("an old plain one"), "an old plain one");

    fs::remove(keyFile);
    GLUserData::save(SLOT_PASSWORD, "makes a new key");
    // The save above had to create a new key file, and what the former key sealed no longer opens.
    EXPECT_EQ(loadFrom(stored), "");
}

TEST_F(Slots, WithoutAKeyThePasswordLastsForTheRunAndNeverReachesTheDisk) {
    // A directory in the place of the key file keeps a key from being read or written there.
    fs::create_directory(keyFile);
    GLUserData::save(SLOT_PASSWORD, "secret");
    EXPECT_EQ(GLUserData::load(SLOT_PASSWORD), "secret");
    restart();
    EXPECT_EQ(settings::get("RW9"), "");
    EXPECT_EQ(GLUserData::load(SLOT_PASSWORD), "");
}

}  // namespace
}  // namespace vaskor
