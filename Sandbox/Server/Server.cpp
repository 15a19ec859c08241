/*
 * Joins the listener, the game's state and the planned interference into one server. An HTTP
 * request enters at `Parts::handle`, where the wiretap sees it first; a page, a payment or a
 * download then answers it, and the answer may be held back, broken off or rewritten. The C++
 * interface reaches the state through `Parts::edit`, which runs its work as a transaction of the
 * keeper, and plans interference directly on the wiretap.
 */
#include "Server.h"

#include "Catalogue.h"
#include "Files.h"
#include "HttpListener.h"
#include "Logins.h"
#include "Progress.h"
#include "RequestBody.h"
#include "Serialisation.h"
#include "Wiretap.h"
#include "WorldKeeper.h"

namespace sandbox {
namespace {

constexpr std::string_view kPackFolder = "res/";
constexpr std::string_view kOrderPrefix = "order_id=";
constexpr std::string_view kRegisterPlayer = "10002";

Json::Value runCommand(Visit& visit) {
    const std::string number = visit.request.text("cmd");
    // Registration creates the player, so it must branch off before `signedInPlayer`, which the
    // other commands go through.
    if (number == kRegisterPlayer) return registerPlayer(visit);
    Context context{visit, signedInPlayer(visit)};
    // Brings the account up to the present before the handler reads it, so that no command works
    // with values from the last visit.
    catchUp(context.account, context.now);
    return found(findCommand(number), "未知的命令").handle(context);
}

struct Page {
    std::string_view path;
    Encoding encoding;
    Json::Value (*handle)(Visit&);
};

constexpr Page kPages[] = {
    {"platform/kp27/game_login.php", Encoding::Plain, platformLogin},
    {"game_login.php", Encoding::Scrambled, passwordLogin},
    {"game_reg.php", Encoding::Plain, registerAccount},
    {"game_onekeyreg.php", Encoding::Plain, registerByOneKey},
    {"game_in.php", Encoding::Plain, enterGame},
    {"game_if.php", Encoding::Scrambled, runCommand},
};

// Null for a GET as well as for an unknown page; `handle` then tries a payment for a POST and a
// download for a GET.
const Page* findPage(const HttpRequest& request) {
    const Page* page = std::ranges::find(kPages, request.page, &Page::path);
    return request.post && page != std::end(kPages) ? page : nullptr;
}

// The name is the command number if the body has one as a string, else the page. A body that
// cannot be decoded gives null values, in which the lookup finds nothing, so the page names it.
ReceivedRequest decode(const HttpRequest& request, const Page* page) {
    const Json::Value values = page ? decodeBody(request.body, page->encoding) : Json::Value();
    return {values["cmd"].isString() ? values["cmd"].asString() : request.page, request.body, values};
}

HttpResponse noticePage() {
    std::string html = "<!doctype html><meta charset=utf-8><title>公告</title><h1>公告</h1>";
    for (const std::string& notice : catalogue().settings.notices) html += "<p>" + notice + "</p>";
    return {.body = html, .type = "text/html"};
}

HttpResponse download(const std::filesystem::path& assets, const std::string& page) {
    if (page == "notices" || page == "forum" || page == "www/help.php") return noticePage();
    // Must be tested before the folder prefix, which it also begins with; otherwise it would be
    // looked up as a pack called "list".
    if (page == "res/list") return {.body = writeJson(packList(assets))};
    if (page.starts_with(kPackFolder)) {
        if (auto pack = readPack(assets, page.substr(kPackFolder.size()))) {
            return {.body = std::move(*pack), .type = "application/octet-stream"};
        }
    }
    return {.status = 404};
}

}  // namespace

// The order of the members matters: the keeper is constructed with the listener's URL, so the
// listener must be declared, and thereby built, before it.
struct Server::Parts {
    std::filesystem::path assets;
    HttpListener listener;
    WorldKeeper keeper;
    Wiretap wiretap;

    explicit Parts(const ServerOptions& options)
        : assets(options.assetsDir),
          listener(options.port),
          keeper(options.dataDir, options.seed, options.clock, listener.url()) {}

    HttpResponse answer(const Page& page, const Json::Value& values) {
        const Json::Value json = keeper.answer(Request(values), [&](Visit& visit) {
            // Checked inside the visit rather than before it, so that a malformed body is refused
            // in the same way as a broken rule in a page's handler.
            require(values.isObject(), "请求格式错误");
            return page.handle(visit);
        });
        return {.body = writeJson(json)};
    }

    bool settle(const std::string& orderId) {
        bool settled = false;
        edit([&](Visit& visit) {
            // The search stops at the first account that books the order, so one call settles it
            // for at most one player.
            settled = std::ranges::any_of(visit.world.accounts,
                                          [&](auto& entry) { return bookPayment(entry.second, orderId); });
        });
        return settled;
    }

    HttpResponse takePayment(const HttpRequest& request) {
        // `settle` stands last because it changes state: it runs only for the payment page and a
        // body with the prefix. "order_id=77" settles order "77".
        const bool paid = request.page == kPaymentPage && request.body.starts_with(kOrderPrefix) &&
                          settle(request.body.substr(kOrderPrefix.size()));
        return {.status = paid ? 200 : 404};
    }

    HttpResponse handle(const HttpRequest& request) {
        const Page* page = findPage(request);
        const ReceivedRequest received = decode(request, page);
        const Interference interference = wiretap.receive(received);
        // Returns before any handler runs, so the state stays as it was. Delay, drop and rewrite
        // are skipped as well.
        if (interference.replacement) return {interference.status, *interference.replacement};

        HttpResponse response = page           ? answer(*page, received.values)
                                : request.post ? takePayment(request)
                                               : download(assets, request.page);
        // The wait comes after the answer is made, so the request's changes are already in place
        // while the client waits. The rewrite follows the wait, and so a held answer is rewritten
        // only once it is released.
        wiretap.wait(interference);
        response.broken = interference.drop;
        if (interference.rewrite) response.body = interference.rewrite(response.body);
        return response;
    }

    // No client stands behind this visit, so its request has no values to read.
    void edit(const std::function<void(Visit&)>& work) { keeper.transact(Request({}), work); }
};

Server::Server(const ServerOptions& options) : parts_(std::make_unique<Parts>(options)) {
    // Serving starts only once the parts are complete. The handler keeps a bare pointer to them,
    // which the destructor allows for by stopping the listener before they are freed.
    parts_->listener.serve(
        [parts = parts_.get()](const HttpRequest& request) { return parts->handle(request); });
}

// Server threads may be waiting in the wiretap for a held or delayed answer, so it is closed
// before the listener is stopped.
Server::~Server() {
    parts_->wiretap.close();
    parts_->listener.stop();
}

const std::string& Server::url() const {
    return parts_->listener.url();
}

bool Server::settlePayment(const std::string& orderId) {
    return parts_->settle(orderId);
}

// Reading goes through `editAccount`, so it too can create the player, and it brings the account
// up to date. The result is a copy, which later changes do not reach.
Account Server::account(const std::string& user) {
    Account copy;
    editAccount(user, [&](const Account& account) { copy = account; });
    return copy;
}

// The reference given to `edit` belongs to the visit's world and must not be kept after the call.
// Catching up first lets the edit have the last word over what time has changed.
void Server::editAccount(const std::string& user, const std::function<void(Account&)>& edit) {
    parts_->edit([&](Visit& visit) {
        Account& account = playerOfUser(visit.world, user, visit.now);
        catchUp(account, visit.now);
        edit(account);
    });
}

// Unlike `account`, this does not catch anyone up, so the accounts appear as their last visit or
// edit left them.
World Server::world() {
    World copy;
    editWorld([&](const World& world) { copy = world; });
    return copy;
}

void Server::editWorld(const std::function<void(World&)>& edit) {
    parts_->edit([&](Visit& visit) { edit(visit.world); });
}

// Events are appended, so those queued earlier still come first; exploration takes one per step.
void Server::queueExplorationEvents(const std::string& user, const std::vector<ExplorationEvent>& events) {
    editAccount(user, [&](Account& account) {
        std::ranges::copy(events, std::back_inserter(account.exploration.queued));
    });
}

void Server::expireSession(const std::string& user) {
    editAccount(user, [](Account& account) { account.secureKey.clear(); });
}

void Server::advanceClock(std::chrono::seconds by) {
    parts_->keeper.advanceClock(by.count());
}

void Server::replaceAnswer(const std::string& name, std::string body, int status, int times) {
    parts_->wiretap.plan(name, {.replacement = std::move(body), .status = status}, times);
}

void Server::refuseRequest(const std::string& name, const std::string& msg, int code, int times) {
    // The status is 200 because the refusal is told in the JSON. The cast lets a caller use a
    // number that `Code` does not name.
    replaceAnswer(name, writeJson(refusalJson({static_cast<Code>(code), msg})), 200, times);
}

void Server::dropAnswer(const std::string& name, int times) {
    // `handle` marks the connection as broken only after the command has run, so its changes
    // remain although the client gets no answer.
    parts_->wiretap.plan(name, {.drop = true}, times);
}

void Server::delayAnswer(const std::string& name, std::chrono::milliseconds delay, int times) {
    parts_->wiretap.plan(name, {.delay = delay}, times);
}

void Server::rewriteAnswer(const std::string& name, std::function<std::string(const std::string&)> rewrite,
                           int times) {
    parts_->wiretap.plan(name, {.rewrite = std::move(rewrite)}, times);
}

void Server::holdAnswer(const std::string& name, int times,
                        std::function<std::string(const std::string&)> rewrite) {
    parts_->wiretap.plan(name, {.hold = true, .rewrite = std::move(rewrite)}, times);
}

void Server::releaseAnswers() {
    parts_->wiretap.release();
}

int Server::heldAnswers() const {
    return parts_->wiretap.heldCount();
}

void Server::answerNormally() {
    parts_->wiretap.forgetPlans();
}

void Server::watchRequests(std::function<void(const ReceivedRequest&)> watcher) {
    parts_->wiretap.watch(std::move(watcher));
}

std::vector<ReceivedRequest> Server::requests(const std::string& name) const {
    return parts_->wiretap.received(name);
}

}  // namespace sandbox
