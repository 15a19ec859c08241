// `digest`: the digests of 64 MB of packs, against md5sum on the same files.
#include "Figure.h"
#include "GLSys.h"
#include "Md5.h"
#include "TemporaryFolder.h"
#include "engine/Files.h"
#include "engine/JavaInProcess.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

constexpr int kPackCount = 26;
constexpr std::size_t kTotalSize = std::size_t{64} << 20;

void runMd5sum(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::vector<std::string> words{"md5sum"};
    for (const std::string& name : names) words.push_back(folder / name);
    // Filled in a second loop, because these pointers lead into `words`: a string added later
    // could move the others and leave them dangling.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Throws the printed digests away, so that they don't mix with the benchmark's own output.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // Stays -1 when the program cannot be started, so the one check below covers that as well as a
    // failed exit.
    int status = -1;
    if (posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
    if (status != 0) throw std::runtime_error("md5sum failed");
}

// Makes the Java call `getDir` answer with the folder, as `MD5_file` is handed bare names while
// md5sum gets whole paths.
void useAsWritableDirectory(const std::string& folder) {
    const auto java = std::make_shared<engine::java::InProcessBackend>();
    java->defineInstanceGetter(vaskor::kJNIPakageName, "getInstance");
    java->define({vaskor::kJNIPakageName, "getDir", "()Ljava/lang/String;"},
                 [folder](const auto&) { return folder; });
    engine::java::setBackend(java);
}

double measure() {
    const driver::TemporaryFolder folder;
    std::vector<std::string> names;
    for (int i = 0; i < kPackCount; ++i) {
        names.push_back(fmt::format("res.{}.rzp", i));
        // Each pack has 67108864 / 26 = 2581110 bytes, all of the value `i`; the division leaves
        // the total 4 bytes short of 64 MB.
        engine::writeFile(folder.path() / names.back(),
                          std::string(kTotalSize / kPackCount, static_cast<char>(i)));
    }
    const auto digestPacks = [&] {
        for (const std::string& name : names) {
            // Without this check a file that could not be digested would pass for a very quick
            // one.
            if (!vaskor::MD5_file(name, 32)) throw std::runtime_error("no digest of " + name);
        }
    };

    useAsWritableDirectory(folder.path());
    const auto logSink = engine::setLogSink([](std::string_view) {});
    // The md5sum side includes starting the process, once per round for all 26 packs.
    const double ratio = bench::timeRatio(digestPacks, [&] { runMd5sum(folder.path(), names); });
    engine::setLogSink(logSink);
    engine::java::setBackend(nullptr);
    return ratio;
}

const bench::Figure digest{"digest", 1.1, measure};

}  // namespace
