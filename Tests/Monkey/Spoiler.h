// Spoils a share of the game server's answers, each by one fault. Whether and how an answer is spoilt follows
// from the seed, the command and how many requests of it came before, so a run repeats although the server's
// threads meet the requests of one frame in any order. Only commands are spoilt: the login, the entry and the
// packs are left alone, so that a game can start at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sandbox {
class Server;
struct ReceivedRequest;
}  // namespace sandbox

namespace monkey {

class Spoiler {
public:
    /// `share` of the commands' answers, from 0 to 1, is spoilt from now on, until the spoiler is gone.
    Spoiler(sandbox::Server& server, std::uint32_t seed, float share);
    ~Spoiler();
    Spoiler(const Spoiler&) = delete;
    Spoiler& operator=(const Spoiler&) = delete;

    /// How many answers have been spoilt so far.
    int spoilt() const;
    /// Whether any of them had values changed inside it, which may then name a picture that there is not.
    bool valuesSpoilt() const;
    /// What has been spoilt since the last call, a line each, such as "10005 #3 dropped": the third request
    /// of 10005 was carried out, and its answer lost.
    std::vector<std::string> takeNews();

private:
    struct Ledger;

    sandbox::Server& server_;
    /// Shared with the server's threads, which may still be watching a request while the spoiler goes.
    std::shared_ptr<Ledger> ledger_;
};

}  // namespace monkey
