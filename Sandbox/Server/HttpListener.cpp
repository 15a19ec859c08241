#include "HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 1 << 20;

void send(HttpResponse answer, httplib::Response& response) {
    response.status = answer.status;
    if (answer.broken) {
        response.set_content_provider(answer.body.size() + 1, answer.type,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_header("Content-Type", answer.type);
        response.body = std::move(answer.body);
    }
}

std::string pageOf(const httplib::Request& request) {
    return request.path.substr(request.path.starts_with('/') ? 1 : 0);
}

}  // namespace

HttpListener::HttpListener(int port) : server_(std::make_unique<httplib::Server>()) {
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(kLargestBody);
    // An idle connection would hold up the shutdown.
    server_->set_keep_alive_max_count(1);
    // The library's own options would let a second server share the port unnoticed.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0                                ? server_->bind_to_any_port(kLoopback)
                      : server_->bind_to_port(kLoopback, port) ? port
                                                               : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    url_ = fmt::format("http://{}:{}/", kLoopback, bound);
}

HttpListener::~HttpListener() {
    stop();
}

void HttpListener::stop() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void HttpListener::serve(const std::function<HttpResponse(const HttpRequest&)>& handler) {
    server_->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        send(handler({.page = pageOf(request)}), response);
    });
    // Reading the body ourselves stops the library from treating it as a form, with a form's size limit.
    server_->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
        HttpRequest post{.post = true, .page = pageOf(request)};
        const bool whole = read([&](const char* data, std::size_t size) {
            post.body.append(data, size);
            return post.body.size() <= kLargestBody;
        });
        if (whole) send(handler(post), response);
    });
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the loop had begun would be missed.
    while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace sandbox
