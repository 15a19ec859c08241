// Runs a command line, for the tests that need other programs.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vaskor {

struct Outcome {
    int exitCode = -1;
    /// Standard output and standard error together.
    std::string output;
};

inline Outcome runShell(const std::string& command) {
    Outcome outcome;
    std::FILE* pipe = popen(("(" + command + ") 2>&1 </dev/null").c_str(), "r");
    if (!pipe) return outcome;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
    if (const int status = pclose(pipe); WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

}  // namespace vaskor
