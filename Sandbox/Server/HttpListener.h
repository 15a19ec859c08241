// A small HTTP server on loopback, on threads of its own. It keeps the HTTP library to one file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

struct HttpRequest {
    bool post = false;
    std::string page;  ///< the path without its first slash and its query
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string type = "application/json";
    bool broken = false;  ///< close the connection in place of the body
};

class HttpListener {
public:
    /// Takes the port (any free one for 0), or throws. Requests wait until `serve`.
    explicit HttpListener(int port);
    ~HttpListener();

    const std::string& url() const { return url_; }
    void serve(const std::function<HttpResponse(const HttpRequest&)>& handler);
    /// Waits for the handlers that are running.
    void stop();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread thread_;
};

}  // namespace sandbox
