// The HTTP client against a real server on the loopback interface.
#include "engine/Http.h"

#include "engine/MainThread.h"
#include "engine/Workers.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <semaphore>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Gives each test its own server on a free port, with one route for each way a transfer can go.
// Requests run on worker threads and their completions wait until the test calls runPostedWork().
class Http : public testing::Test {
protected:
    Http() {
        server_.Post("/echo", [](const httplib::Request& in, httplib::Response& out) { out.body = in.body; });
        server_.Get("/hello", [](const auto&, httplib::Response& out) { out.body = "你好"; });
        server_.Get("/to-file",
                    [](const auto&, httplib::Response& out) { out.set_redirect("file:///etc/passwd"); });
        server_.Get("/broken", [](const auto&, httplib::Response& out) {
            out.status = 500;
            out.body = "sorry";
        });
        server_.Get("/cut-short", [](const auto&, httplib::Response& out) {
            // Announces 100 bytes, sends four and gives up, so the client sees a body shorter than
            // promised.
            out.set_content_provider(100, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write("half", 4);
                                         return false;
                                     });
        });
        // Tells the test that the request has arrived, then holds the connection open until
        // stopServer().
        server_.Get("/stall", [this](const auto&, auto&) {
            stalled.release();
            released_.wait();
        });
        // Binding first makes the port known before the listener thread starts; the loop below
        // keeps a test from sending before the server is up.
        port_ = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Workers stop first, so that none can post after the queue is emptied. Completions left
        // over are discarded unrun, since they may refer to locals of a finished test.
        workers::stopAll();
        discardPostedWork();
        stopServer();
    }

    void stopServer() {
        // A test may stop the server itself and the destructor does so again; a second set_value()
        // would throw.
        if (!listener_.joinable()) return;
        // Has to precede the join: a handler still waiting in /stall would keep the listener
        // thread from ending.
        release_.set_value();
        server_.stop();
        listener_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    static http::Response fetch(http::Request request) {
        std::optional<http::Response> response;
        http::send(std::move(request), [&](const http::Response& arrived) { response = arrived; });
        EXPECT_TRUE(workers::waitUntilIdle(20s));
        // The transfer is over by now, yet its completion must not have run on the worker.
        EXPECT_FALSE(response) << "the completion must wait for the main thread";
        runPostedWork();
        return response.value();
    }

    std::counting_semaphore<> stalled{0};

private:
    httplib::Server server_;
    std::promise<void> release_;
    // Shared, so that several stalled handlers can wait for one release. It is initialised from
    // release_, which therefore has to be declared first.
    std::shared_future<void> released_ = release_.get_future();
    int port_ = 0;
    std::jthread listener_;
};

TEST_F(Http, DeliversStatusAndBody) {
    // The length keeps the embedded zero byte: 8 characters, the zero and two characters of 3
    // bytes make 15.
    const std::string payload("r=a+b/c=\0英雄", 15);
    EXPECT_EQ(fetch({.url = url("/echo"), .body = payload}).body, payload);
    EXPECT_EQ(fetch({.url = url("/hello")}).status, 200);

    const auto broken = fetch({.url = url("/broken")});
    // An error status is still a complete answer, so its body is delivered; status 0 is kept for
    // transfers that failed.
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "sorry");
}

TEST_F(Http, AFailedTransferHasNoStatusAndNoBody) {
    const auto expectFailure = [](const http::Request& request) {
        const auto response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_NE(response.error, "") << request.url;
    };
    expectFailure({.url = url("/stall"), .readTimeout = 50ms});
    expectFailure({.url = url("/cut-short")});
    expectFailure({.url = url("/to-file")});
    expectFailure({.url = "file:///etc/passwd"});
    expectFailure({.url = "game_if.php"});
    // From here on nothing listens on the port, so the same address that worked before cannot be
    // reached.
    stopServer();
    expectFailure({.url = url("/hello")});
}

TEST_F(Http, AStalledTransferHoldsUpNoOtherAndIsAbandonedAtShutdown) {
    std::vector<std::string> answers;
    const auto held = std::make_shared<int>();
    http::send({.url = url("/stall")}, [&answers, held](const auto&) { answers.push_back("stalled"); });
    // Makes sure that the first transfer is really in flight before the second one starts.
    stalled.acquire();
    http::send({.url = url("/hello")},
               [&](const http::Response& response) { answers.push_back(response.body); });
    // Passes with one job still running, which is the stalled one; waiting for none at all runs
    // out of time.
    ASSERT_TRUE(workers::waitUntilIdle(20s, 1));
    EXPECT_FALSE(workers::waitUntilIdle(1ms));

    workers::stopAll();
    // Two owners are this test and the completion. A count of 1 would mean that a worker had
    // already destroyed the capture.
    EXPECT_EQ(held.use_count(), 2) << "what a completion holds must die on the main thread";
    // Drops the abandoned completion without calling it: the count falls to 1 and "stalled" is
    // never recorded.
    runPostedWork();
    EXPECT_THAT(answers, ElementsAre("你好"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Http, TheProcessExitsCleanlyWithATransferInFlight) {
    // This style runs the test program anew for the child, because a plain fork would not copy the
    // server's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileStalled = [this] {
        http::send({.url = url("/stall")}, [](const auto&) { std::abort(); });
        stalled.acquire();
        // std::exit destroys static objects but not the fixture, so the stalled transfer is still
        // open during the exit. If its completion ran, the abort would spoil the exit code.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileStalled(), testing::ExitedWithCode(0), "");
}

TEST_F(Http, AStreamGoesToItsSinkWhichCanRefuseIt) {
    std::string received;
    const auto keep = [&](std::string_view piece) { return !received.append(piece).empty(); };
    EXPECT_EQ(http::stream({.url = url("/hello")}, keep, {}).status, 200);
    EXPECT_EQ(received, "你好");
    // The server answers 200, but a sink that returns false turns the transfer into a failed one.
    EXPECT_EQ(http::stream({.url = url("/hello")}, [](auto) { return false; }, {}).status, 0);
}

}  // namespace
}  // namespace engine
