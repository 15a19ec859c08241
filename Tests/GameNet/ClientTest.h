// The fixture of the server client's tests: a screen in a running scene, and a server on loopback that
// records what it is sent and answers what it is told.
#pragma once

#include "DataRobot.h"
#include "Driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace vaskor {

class ScriptedServer {
public:
    struct Request {
        std::string path;
        std::string body;
    };

    ScriptedServer();
    ~ScriptedServer();

    std::string url() const;
    void answerWith(std::string body, int status = 200);
    Request lastRequest() const;
    int requestCount() const;
    // From now on connections are refused.
    void stop();

private:
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::string body_ = R"({"state":true})";
    int status_ = 200;
};

// What lies on a screen while it waits.
enum class Cover { None, Silent, Spinner };

class ClientTest : public testing::Test {
protected:
    ClientTest();

    static DataRobot& client() { return DataRobot::shareDataRobot(); }
    // A reply to `screen` that collects into `answers`.
    Reply reply();
    Cover cover() const;
    // Runs the frame in which the answers in flight arrive.
    void deliver() { game.step(); }

    ScriptedServer server;
    driver::Driver game;
    Ref<Scene> scene = make<Scene>();
    Ref<Node> screen = scene->add(make<Layer>());
    std::vector<Answer> answers;
};

}  // namespace vaskor
