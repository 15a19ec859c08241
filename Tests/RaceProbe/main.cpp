// Built only under ThreadSanitizer: each way in plants a race in our own code, and its test passes only when
// the race is reported, so that the suppressions for the uninstrumented libraries can hide nothing of ours.
#include <httplib.h>

#include <cstdio>
#include <string_view>
#include <thread>

namespace {

// Written without a lock on purpose, and volatile, so that no optimiser may drop the stores that nobody reads
// and with them the race.
volatile int shared = 0;

// Two threads of ours write one value.
void raceBetweenOurThreads() {
    std::thread writer([] { shared = 1; });
    shared = 2;
    writer.join();
}

// A handler of ours runs on the HTTP library's own thread while the main thread writes the same value: the
// library's frames stand on the stack, yet the race is ours.
void raceInAHandlerCalledByTheLibrary() {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        shared = 1;
        response.set_content("ok", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // The port is bound and listening already, so the request waits in its queue until the loop runs.
    std::thread serving([&server] { server.listen_after_bind(); });
    std::thread asking([port] { httplib::Client("127.0.0.1", port).Get("/"); });
    shared = 2;
    asking.join();
    server.stop();
    serving.join();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view way = argc > 1 ? argv[1] : "";
    if (way == "threads") {
        raceBetweenOurThreads();
    } else if (way == "handler") {
        raceInAHandlerCalledByTheLibrary();
    } else {
        std::fputs("usage: race-probe threads|handler\n", stderr);
        return 2;
    }
    return 0;
}
