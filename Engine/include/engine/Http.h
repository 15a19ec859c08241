// The HTTP client: http and https only, certificates checked, several transfers at once.
// `workers::waitUntilIdle` waits for the transfers in flight and `workers::stopAll` abandons them.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine::http {

struct Request {
    std::string url;
    /// With a body the request is a POST that sends it as it is; without, a GET.
    std::optional<std::string> body = std::nullopt;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    /// The transfer fails when nothing has arrived for this long.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(30);
};

struct Response {
    /// The HTTP status, or 0 when the transfer did not complete; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
};

using Completion = std::function<void(const Response&)>;

/// Starts a transfer. `completion` is called, and destroyed, on the main thread, never inside this call;
/// an abandoned transfer does not call it.
void send(Request request, Completion completion);

/// Takes the next piece of a body; returning false abandons the transfer.
using BodySink = std::function<bool(std::string_view piece)>;

/// A blocking transfer for a worker's own thread. The body goes to `sink`, not into the response.
Response stream(const Request& request, const BodySink& sink, const std::stop_token& stop);

/// Whether `url` is an http or https address.
bool isWebAddress(std::string_view url);

}  // namespace engine::http
