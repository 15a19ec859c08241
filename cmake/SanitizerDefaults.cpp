// Linked into every sanitized program, so that it behaves the same however it is started.

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// These system libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:libX11\nleak:libjvm.so\n";
}

// These libraries are not built with ThreadSanitizer, so it cannot see their own locks and flags and reports
// races that lie wholly inside them. Only what they do themselves is left out: a race in our code that
// merely calls them is still reported.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcairo.so\ncalled_from_lib:libcpp-httplib.so\ncalled_from_lib:libjvm.so\n";
}
