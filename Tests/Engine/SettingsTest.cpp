// The key-value store keeps its values whatever happens to the process or to its file.
#include "engine/Settings.h"

#include "LogCapture.h"
#include "TemporaryFolder.h"
#include "engine/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test a store opened on a folder of its own. The file path is built from the folder
// and so is declared after it, and the destructor closes the store while the folder still exists.
class Settings : public testing::Test {
protected:
    Settings() { reopen(); }
    ~Settings() override { settings::close(); }

    void reopen() { settings::open(folder.path()); }

    driver::TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.xml";
};

TEST_F(Settings, ValuesLastOverARestartInAPrivateFile) {
    const std::string awkward = " <英雄> & \"two\"\n\tlines ";
    settings::set("name", awkward);
    ASSERT_TRUE(settings::flush());
    // Set after the flush, so the reopened store must not know it: the values have to come from
    // the file, not from memory.
    settings::set("unsaved", "1");
    reopen();

    EXPECT_EQ(settings::get("name"), awkward);
    EXPECT_EQ(settings::get("unsaved", "fallback"), "fallback");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    const support::LogCapture log;
    // The entry for "a" is whole, yet the test expects nothing to be rescued from a file that
    // breaks off in the next tag.
    const std::string damaged = "<settings><entry key='a' value='1'/><entry ke";
    writeFile(file, damaged);
    reopen();

    EXPECT_EQ(settings::get("a"), "");
    EXPECT_EQ(readFile(file.string() + ".damaged"), damaged);
    EXPECT_THAT(log.lines, testing::SizeIs(1));
    EXPECT_TRUE(settings::flush());
}

TEST_F(Settings, AProcessKilledWhileSavingLeavesTheOldOrTheNewValues) {
    // Each value repeats one letter half a million times, so a file that was cut short or mixed
    // equals neither.
    const std::string values[] = {std::string(500'000, 'o'), std::string(500'000, 'n')};
    settings::set("value", values[0]);
    settings::flush();
    const auto saveUntilKilled = [&] {
        for (unsigned turn = 1;; ++turn) {
            settings::set("value", values[turn % 2]);
            settings::flush();
        }
    };

    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveUntilKilled();
        usleep(round * 1500);
        kill(saver, SIGKILL);
        // Once the killed child is reaped, nothing writes to the file while the parent reads it.
        waitpid(saver, nullptr, 0);

        reopen();
        ASSERT_TRUE(settings::get("value") == values[0] || settings::get("value") == values[1]);
    }
}

}  // namespace
}  // namespace engine
