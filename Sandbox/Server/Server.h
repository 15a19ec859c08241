// The sandbox's account, game and pack server, on loopback. It listens from construction to destruction.
// Besides HTTP it has a C++ interface, for the desktop's payment panel and for tests; any thread may use it.
#pragma once

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "World.h"

namespace sandbox {

struct ServerOptions {
    std::filesystem::path assetsDir;  ///< holds the packs on offer; empty: none
    std::filesystem::path dataDir;    ///< holds the save file; empty: nothing is saved
    std::uint32_t seed = 1;
    int port = 0;                 ///< 0: any free one
    std::function<Time()> clock;  ///< called on the server's threads; empty: the system's
};

/// A request's `name` is its command number ("10027") or else its page ("game_in.php", "res/list",
/// "res/res.main.rzp").
struct ReceivedRequest {
    std::string name;
    std::string body;    ///< as it arrived
    Json::Value values;  ///< decoded; null for a GET or a malformed body
};

class Server {
public:
    static constexpr int kAlways = -1;

    /// Throws `std::runtime_error` when the port is taken or the save file cannot be read.
    explicit Server(const ServerOptions& options = {});
    ~Server();

    /// "http://127.0.0.1:<port>/"
    const std::string& url() const;

    /// Books an order as paid. False when no unpaid order has this id.
    bool settlePayment(const std::string& orderId);

    // The state. `user` is a platform user id or an account name. One that has no player yet gets one, with
    // the first starting hero and its own name as nickname, so a test can skip the registration and the
    // tutorial.

    Account account(const std::string& user);
    void editAccount(const std::string& user, const std::function<void(Account&)>& edit);
    World world();
    void editWorld(const std::function<void(World&)>& edit);
    void queueExplorationEvents(const std::string& user, const std::vector<ExplorationEvent>& events);
    /// Makes the user's next command fail with code 9000.
    void expireSession(const std::string& user);
    void advanceClock(std::chrono::seconds by);

    // Interference with the next `times` requests of a name.

    /// The request is not carried out.
    void replaceAnswer(const std::string& name, std::string body, int status = 200, int times = 1);
    /// The request is not carried out, and is answered with "state" false.
    void refuseRequest(const std::string& name, const std::string& msg, int code = 1, int times = 1);
    /// The request is carried out, but the connection breaks before the answer.
    void dropAnswer(const std::string& name, int times = 1);
    /// The request is carried out, and its answer waits for this much real time.
    void delayAnswer(const std::string& name, std::chrono::milliseconds delay, int times = 1);
    /// The request is carried out, and its answer is passed through `rewrite` on the server's thread.
    void rewriteAnswer(const std::string& name, std::function<std::string(const std::string&)> rewrite,
                       int times = 1);
    /// The request is carried out, and its answer waits for `releaseAnswers`, and is then passed through
    /// `rewrite` if there is one.
    void holdAnswer(const std::string& name, int times = 1,
                    std::function<std::string(const std::string&)> rewrite = {});
    void releaseAnswers();
    /// How many answers wait for `releaseAnswers` now.
    int heldAnswers() const;
    /// Forgets all interference that has not happened yet; a watcher stays.
    void answerNormally();
    /// Calls `watcher` on the server's thread with each request as it arrives, before the interference
    /// planned for it is looked up, so that it may plan some for this very request. An empty one stops.
    void watchRequests(std::function<void(const ReceivedRequest&)> watcher);

    /// The latest requests of this name, oldest first; with no name, of every name.
    std::vector<ReceivedRequest> requests(const std::string& name = {}) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
