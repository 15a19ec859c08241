#include <gmock/gmock.h>

#include <algorithm>

#include "Shell.h"

namespace vaskor {
namespace {

using testing::HasSubstr;

Outcome runProgram(const std::string& commandLine) {
    return runShell("cd '" VASKOR_BINARY_DIR "/bin' && env -u DISPLAY -u WAYLAND_DISPLAY ./" + commandLine);
}

TEST(ProgramsTest, ExplainThemselves) {
    for (const std::string program : {"vaskor", "vaskor-drive"}) {
        const Outcome help = runProgram(program + " --help");
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_THAT(help.output, HasSubstr("--server"));
    }
}

TEST(ProgramsTest, RefuseInOneClearLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"vaskor", "no display"},
        {"vaskor --colour", "--colour"},
        {"vaskor --seed many", "--seed"},
        {"vaskor --server file:///etc/", "not an http or https address"},
        {"vaskor --assets /no/such/folder", "/no/such/folder"},
        {"vaskor-drive --assets /no/such/folder", "/no/such/folder"},
        {"vaskor-drive --data /dev/null/data", "/dev/null/data"},
        {"vaskor-drive no-such-script", "no-such-script"},
    };
    for (const auto& [commandLine, reason] : cases) {
        const Outcome outcome = runProgram(commandLine);
        EXPECT_GT(outcome.exitCode, 0) << commandLine;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace vaskor
