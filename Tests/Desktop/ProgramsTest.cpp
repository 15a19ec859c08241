/*
 * Runs the built programs as separate processes and judges them by exit code and output alone. The
 * first two tests start them through runProgram, with no display to open. The last one copies the
 * tour script into a temporary folder, adds a `dump` after each shot and lets vaskor-drive play
 * it. It then pairs each command with its reply by index, so both lists must have the same length.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "GLJson.h"
#include "Shell.h"
#include "TemporaryFolder.h"
#include "ViewIds.h"

namespace vaskor {
namespace {

using testing::HasSubstr;

// Both display variables are removed, so the outcome is the same on a desktop as on a machine
// without one. The command line follows "./" directly and so has to start with the program's name.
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
    // Each command line is paired with a text that its message must contain. The bare "vaskor" has
    // nothing wrong but the missing display.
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
        // runShell leaves -1 when the shell cannot start or does not exit normally, so only a real
        // exit code above zero counts as a refusal.
        EXPECT_GT(outcome.exitCode, 0) << commandLine;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        // The output holds stderr too, so this one line is everything that the program printed.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

// The README's screenshots come from the tour: every line of it passes, and each shot shows the screen that
// its file names, as the screens in view right after it tell.
TEST(ProgramsTest, TheToursShotsShowTheScreensThatTheyName) {
    const std::map<std::string, int> screenOf = {{"home.png", VIEW_MAIN},
                                                 {"hero.png", VIEW_HERO_DETAIL},
                                                 {"exploration.png", VIEW_EXPLORE},
                                                 {"battle.png", VIEW_BATTLE}};
    const driver::TemporaryFolder folder;
    std::ifstream tour(VASKOR_SOURCE_DIR "/docs/screenshots/tour.drive");
    ASSERT_TRUE(tour);
    std::ofstream script(folder.path() / "tour.drive");
    std::vector<std::string> lines;
    for (std::string line; std::getline(tour, line);) {
        // These lines get no reply. Kept in the list, they would shift each later pair of command
        // and answer.
        if (line.empty() || line.starts_with('#')) continue;
        lines.push_back(line);
        if (line.starts_with("shot ")) lines.push_back("dump");
    }
    for (const std::string& line : lines) script << line << '\n';
    // Closing writes out what is still buffered, before the program reads the file.
    script.close();

    // The shots land where the program runs; its log is left out.
    const Outcome outcome =
        runShell("cd '" + folder.path().string() +
                 "' && " VASKOR_BINARY_DIR "/bin/vaskor-drive --user veteran tour.drive 2>/dev/null");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    std::istringstream replies(outcome.output);
    std::vector<Json::Value> answers;
    for (std::string reply; std::getline(replies, reply);) answers.push_back(GLJson::parseJson(reply));
    // Must hold before the loop indexes both lists. It also covers index + 1 below, since a `dump`
    // follows each shot.
    ASSERT_EQ(answers.size(), lines.size()) << outcome.output;
    std::size_t shots = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_TRUE(answers[index]["ok"].asBool()) << lines[index] << ": " << answers[index]["error"];
        if (!lines[index].starts_with("shot ")) continue;
        // Skips the five characters of "shot ", so "shot home.png" gives "home.png".
        const std::string file = lines[index].substr(5);
        ASSERT_TRUE(screenOf.contains(file)) << file;
        const Json::Value& dump = answers[index + 1];
        // The views on the hub count if there are any, otherwise the scene's own. The last entry
        // is the one compared.
        const Json::Value& top = dump["onHub"].empty() ? dump["views"] : dump["onHub"];
        ASSERT_FALSE(top.empty()) << file;
        EXPECT_EQ(top[top.size() - 1].asInt(), screenOf.at(file)) << file;
        ++shots;
    }
    // Four names are known, so a tour that takes only three shots fails here.
    EXPECT_EQ(shots, screenOf.size());
}

}  // namespace
}  // namespace vaskor
