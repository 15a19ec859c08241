#include "engine/Http.h"

#include "engine/MainThread.h"
#include "engine/Workers.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

namespace engine::http {
namespace {

using Clock = std::chrono::steady_clock;

/// An answer that is held in memory may be this large; anything larger has to be streamed.
constexpr std::size_t kMaxBodySize = std::size_t{64} << 20;
constexpr int kPollMilliseconds = 100;
constexpr long kMaxRedirects = 5;

Response failure(std::string error) {
    return {.status = 0, .body = {}, .error = std::move(error)};
}

void initializeCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Exit handlers run in reverse, so transfers end before the TLS library cleans itself up. The first
        // call makes sure that the workers are still there by then.
        workers::running();
        std::atexit(workers::stopAll);
    });
}

bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    const std::string_view host = text;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// One request on a connection of its own. A shared connection would be faster, but when it turns out to be
/// dead libcurl silently sends the request again, and a command must never reach the server twice.
class Transfer {
public:
    Transfer(const Request& request, const BodySink& sink) : request_(request), sink_(sink) {}

    Response run(const std::stop_token& stop) {
        if (!easy_ || !multi_ || !headers_) return failure("out of memory");
        configure();
        curl_multi_add_handle(multi_.get(), easy_.get());
        Response response = pump(stop);
        curl_multi_remove_handle(multi_.get(), easy_.get());
        return response;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void configure() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_ERRORBUFFER, errorText_.data());
        set(CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        // A proxy named in the environment cannot reach this machine's loopback interface.
        if (isLoopback(request_.url)) set(CURLOPT_NOPROXY, "*");
        if (request_.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
            set(CURLOPT_POSTFIELDS, request_.body->data());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, kMaxRedirects);
        }
    }

    Response pump(const std::stop_token& stop) {
        const std::stop_callback wakeOnStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            int active = 0;
            const CURLMcode code = curl_multi_perform(multi_.get(), &active);
            if (code != CURLM_OK) return failure(curl_multi_strerror(code));
            if (active == 0) return outcome();
            if (lastHeard_ && Clock::now() - *lastHeard_ > request_.readTimeout) {
                return failure("timed out waiting for the answer");
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return failure("abandoned");
    }

    Response outcome() {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) return failure(errorText_[0] ? errorText_.data() : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = {}, .error = {}};
    }

    static int onConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->lastHeard_ = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (!transfer.sink_({data, size * count})) return CURL_WRITEFUNC_ERROR;
        transfer.lastHeard_ = Clock::now();
        return size * count;
    }

    const Request& request_;
    const BodySink& sink_;
    /// Unset until the connection stands; up to then the connect time-out applies.
    std::optional<Clock::time_point> lastHeard_;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    /// The empty header spares a large POST the wait for "100 Continue".
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{
        curl_slist_append(nullptr, "Expect:"), curl_slist_free_all};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

Response fetch(const Request& request, const std::stop_token& stop) {
    std::string body;
    const auto collect = [&body](std::string_view piece) {
        return body.append(piece).size() <= kMaxBodySize;
    };
    Response response = stream(request, collect, stop);
    if (response.status != 0) response.body = std::move(body);
    return response;
}

}  // namespace

void send(Request request, Completion completion) {
    initializeCurl();
    // The completion may own nodes, so even an abandoned one is handed back to die on the main thread.
    const auto pending = std::make_shared<Completion>(std::move(completion));
    const auto deliver = [pending](std::optional<Response> response) {
        postToMainThread([done = std::exchange(*pending, {}), response = std::move(response)] {
            if (done && response) done(*response);
        });
    };
    const bool started = workers::start([deliver, request = std::move(request)](const std::stop_token& stop) {
        Response response = fetch(request, stop);
        deliver(stop.stop_requested() ? std::nullopt : std::optional(std::move(response)));
    });
    if (!started) deliver(failure("cannot start a thread"));
}

Response stream(const Request& request, const BodySink& sink, const std::stop_token& stop) {
    if (!isWebAddress(request.url)) return failure("not an http or https address");
    initializeCurl();
    return Transfer(request, sink).run(stop);
}

bool isWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
    };
    return hasScheme("http://") || hasScheme("https://");
}

}  // namespace engine::http
