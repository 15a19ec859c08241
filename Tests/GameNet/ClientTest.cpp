#include "ClientTest.h"

#include "GameData.h"
#include "GameKit.h"
#include "Tags.h"
#include "engine/Settings.h"

#include <httplib.h>

namespace vaskor {

ScriptedServer::ScriptedServer() : http_(std::make_unique<httplib::Server>()) {
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_max_count(1);
    http_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        requests_.push_back({request.path, request.body});
        response.status = status_;
        response.set_content(body_, "text/plain");
    });
    port_ = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A server that is not running yet would ignore stop().
    while (!http_->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    stop();
}

std::string ScriptedServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ScriptedServer::answerWith(std::string body, int status) {
    const std::lock_guard lock(mutex_);
    body_ = std::move(body);
    status_ = status;
}

ScriptedServer::Request ScriptedServer::lastRequest() const {
    const std::lock_guard lock(mutex_);
    return requests_.empty() ? Request{} : requests_.back();
}

int ScriptedServer::requestCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

void ScriptedServer::stop() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

ClientTest::ClientTest() : game({.server = server.url()}) {
    GameKit::server_url = server.url() + "game/";
    GameKit::selected_server_id = 2;
    gameData.playerData.id = 42;
    gameData.secure_key = "s3cret-key";
    settings::open(game.dataFolder());
    director().replaceScene(scene);
    game.step();
}

Reply ClientTest::reply() {
    return {screen, [this](const Answer& answer) { answers.push_back(answer); }};
}

Cover ClientTest::cover() const {
    const auto layer = screen->childByTag(DIALOG_REQUEST_WAIT);
    if (!layer) return Cover::None;
    return layer->children().empty() ? Cover::Silent : Cover::Spinner;
}

}  // namespace vaskor
