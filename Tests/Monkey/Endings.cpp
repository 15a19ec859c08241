#include "Endings.h"

#include <csignal>

// Only a sanitized program has it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer names it
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace monkey {

void reportCrashesAndHangs(void (*lastWords)()) {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(lastWords);
    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, [](int) { std::raise(SIGSEGV); });
}

}  // namespace monkey
