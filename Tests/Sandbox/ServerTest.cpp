/*
 * Tests the sandbox server from outside, over HTTP: file delivery, registration, session keys,
 * refused input, the save file, payments, and the hooks that refuse, drop, delay or hold answers.
 * A test sends a request through the fixture's helpers, then looks both at the JSON answer and at
 * the account or world that the server holds, so a polite answer without the right change still
 * fails. Order matters: enter() comes before the numbered commands that need a session, and a hook
 * is set before the request that it is meant for.
 */
#include <fstream>
#include <future>

#include "Figures.h"
#include "SandboxTest.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;
using ServerTest = SandboxTest;

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end iterator at once.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(ServerTest, OffersItsPacksAndNoOtherFile) {
    // The unnamed streams close at the end of their statements, so both files are complete on disk
    // before the first request.
    std::ofstream(folder / "res.main.rzp") << "abc";
    std::ofstream(folder / "private.txt") << "secret";

    // Compared as text, so the order of the keys and the lack of spaces count as well. The size 3
    // is the length of "abc".
    EXPECT_EQ(transfer(server->url() + "res/list").body,
              R"({"files":[{"filename":"res.main.rzp","md5":"900150983cd24fb0d6963f7d28e17f72","size":3}]})");
    EXPECT_EQ(transfer(server->url() + "res/res.main.rzp").body, "abc");
    // Three ways to miss: a file that exists but is no pack, a pack name without a file, and an
    // existing pack reached by a path that leaves res/ through "..".
    for (const std::string& page : {std::string("res/private.txt"), std::string("res/res.none.rzp"),
                                    "res/../" + folder.filename().string() + "/res.main.rzp"}) {
        EXPECT_EQ(transfer(server->url() + page).status, 404) << page;
    }
}

TEST_F(ServerTest, ANewPlayerRegistersAndEnters) {
    const Json::Value credentials = signIn("ann");
    const Json::Value first = post("game_in.php", plainBody(credentials));
    ASSERT_EQ(first["new_player"], true);
    ASSERT_EQ(first["sys_data"]["initHero"][1]["hero_id"], "102");

    // The account stays the same in every call; only name, hero and password vary, so each refusal
    // below can be traced to one of them.
    const auto registers = [&](const std::string& nickname, int hero, const Json::Value& password) {
        return send("10002", {{"account", credentials["account"]},
                              {"pwd", password},
                              {"nickname", nickname},
                              {"hero_id", hero}})["state"]
            .asBool();
    };
    // In turn: empty, eight characters long, the word for an administrator, a name already in use,
    // one with a line break, and a UTF-8 sequence cut off after two of its three bytes.
    for (const char* nickname : {"", "八个字的名字太长", "管理员", "清风客", "a\nb", "\xE5\xB0"}) {
        EXPECT_FALSE(registers(nickname, 102, credentials["pwd"])) << nickname;
    }
    // The same name is accepted below with hero 102 and the right password, so here the hero, and
    // in the next check the password, is what gets refused.
    EXPECT_FALSE(registers("小倩", 126, credentials["pwd"]));
    EXPECT_FALSE(registers("小倩", 102, "guess"));
    EXPECT_TRUE(registers("小倩", 102, credentials["pwd"]));
    EXPECT_TRUE(registers("小倩", 102, credentials["pwd"])) << "a repeat after a lost answer";
    EXPECT_FALSE(registers("清风客", 102, credentials["pwd"])) << "a repeat may not take a name in use";
    EXPECT_TRUE(registers("小青", 102, credentials["pwd"])) << "a repeat with another name";

    // The same page that reported a new player now brings the player's data. The name is the one
    // from the last accepted repeat, which shows that a repeat renames the player and does not add
    // another.
    const Json::Value player = post("game_in.php", plainBody(credentials))["player_data"];
    EXPECT_EQ(player["base_data"]["name"], "小青");
    EXPECT_EQ(player["base_data"]["id"], "1001");
    EXPECT_EQ(player["hero_data"][0]["hero_name"], "聂小倩");
    EXPECT_EQ(player["hero_data"][0]["is_leader"], 1);
    EXPECT_EQ(player["dup_data"].size(), 1u);
    EXPECT_EQ(player["dup_data"][0]["dup"].size(), 1u);
    EXPECT_EQ(player["dup_data"][0]["dup"][0]["state"], "0");
}

TEST_F(ServerTest, TheVeteranHasSomethingOfEverythingInTheStrictForms) {
    const Json::Value answer = enter("veteran");
    const Json::Value& player = answer["player_data"];
    // empty() is true for null as well as for an empty array or object, so a block that is absent
    // fails here too.
    for (const char* block : {"recharge_data", "property_data", "shop_data", "turntable_data", "ad_data",
                              "noti", "vip_config", "pvp_reward", "suit_data", "boss_data", "stone_data"}) {
        EXPECT_FALSE(answer[block].empty()) << block;
    }
    for (const char* block : {"equip_data", "dup_data", "explore_data", "troops_data", "property_data",
                              "chip_data", "task_data", "handbook"}) {
        EXPECT_FALSE(player[block].empty()) << block;
    }
    // The type itself is checked, since asString() would also turn a number into text and hide the
    // difference.
    for (const Json::Value* value :
         {&player["hero_data"][0]["id"], &player["hero_data"][0]["uncommon"],
          &player["chip_data"][0]["uncommon"], &player["dup_data"][0]["dup"][0]["phy_strength"],
          &player["task_data"][0]["r1"], &answer["shop_data"][0]["ingot"]}) {
        EXPECT_TRUE(value->isString()) << *value;
    }

    const Account veteran = account();
    const Limits limits = limitsOf(veteran);
    int leadership = 0;
    for (const Hero* hero : teamOf(veteran)) leadership += rarityOf(*hero).leadership;
    EXPECT_LE(leadership, limits.leadership);
    EXPECT_GT(veteran.heroes.size(), 20u);
    // std::ssize is signed like the limit, so no signed value is compared with an unsigned one.
    // With 25 heroes, 25 + 20 = 45 must stay below the limit, which then has to be at least 46.
    EXPECT_LT(std::ssize(veteran.heroes) + 20, limits.heroes) << "two ten-draws must fit";
    EXPECT_LT(std::ssize(veteran.equipment), limits.equipment);
    EXPECT_EQ(player["base_data"]["stop_continue_login"], 1);
}

TEST_F(ServerTest, OwnAccountsAreRegisteredAndChecked) {
    const auto credentials = [](const char* name, const char* password) {
        return object({{"account", name}, {"pwd", password}});
    };
    EXPECT_EQ(post("game_reg.php", plainBody(credentials("bob", "short")))["state"], false);
    // The password is good enough for bob in the next check, so it is the account name that is
    // refused.
    EXPECT_EQ(post("game_reg.php", plainBody(credentials("kp27_veteran", "secret1")))["state"], false);
    EXPECT_EQ(post("game_reg.php", plainBody(credentials("bob", "secret1")))["account"], "bob");
    // A second registration must not replace the password: the logins below still refuse "secret2"
    // and take "secret1".
    EXPECT_EQ(post("game_reg.php", plainBody(credentials("bob", "secret2")))["state"], false);

    EXPECT_EQ(post("game_login.php", scrambledBody(credentials("bob", "secret2")))["state"], false);
    EXPECT_EQ(post("game_in.php", plainBody(credentials("bob", "")))["state"], false);
    EXPECT_EQ(post("game_login.php", scrambledBody(credentials("bob", "secret1")))["servers"][0]["url"],
              server->url());

    // The generated credentials are passed on exactly as they came, so the answer must hold what
    // game_in.php expects.
    const Json::Value generated = post("game_onekeyreg.php", plainBody(object({{"imei", "1"}})));
    EXPECT_EQ(post("game_in.php", plainBody(generated))["new_player"], true);
}

TEST_F(ServerTest, OnlyTheLatestKeyOfThePlayerOpensASession) {
    const Json::Value othersKey = enter("other")["secure_key"];
    // The second enter() makes this key the old one. The accepted command after it proves that the
    // newest key works, so the refusals that follow are due to the key alone.
    const Json::Value oldKey = enter()["secure_key"];
    enter();
    accepted("10049");
    EXPECT_EQ(refused("10049", {{"secure_key", oldKey}}), 9000);
    EXPECT_EQ(refused("10049", {{"secure_key", othersKey}}), 9000);
    EXPECT_EQ(refused("10049", {{"secure_key", ""}, {"player_id", 901}}), 9000);
    // The key that was accepted above is now refused with the same code as a wrong one.
    server->expireSession("player");
    EXPECT_EQ(refused("10049"), 9000);
}

TEST_F(ServerTest, MalformedRequestsAreRefused) {
    enter();
    // The bodies fail at different stages, from no content at all, through text that does not
    // decode and a command without a session, to valid JSON that is no object. The 20,000 open
    // brackets would exhaust the stack of a recursive parser that has no depth limit.
    for (const std::string& body : {std::string(), std::string("r="), std::string("r=abcVefgk===="),
                                    plainBody(object({{"cmd", "10049"}})), scrambledBody("not an object"),
                                    "r=" + std::string(20'000, '[')}) {
        for (const char* page : {"game_if.php", "game_in.php"}) EXPECT_EQ(post(page, body)["state"], false);
    }
    refused("99999");
    refused("10027");
    refused("10027", {{"task_id", "501"}});
    // 1e30 is a number but far outside int, a range error that Json::Value::asInt reports by
    // throwing. The client must still get an ordinary refusal.
    refused("10027", {{"task_id", 1e30}});
}

TEST_F(ServerTest, TheSaveFileKeepsTheWorldButNoSecret) {
    restart();
    const std::string key = enter("veteran")["secure_key"].asString();
    accepted("10059", {{"account", "old"}, {"pwd", "open sesame"}, {"repwd", "open sesame"}});
    accepted("10061");
    const std::string ticket = signIn("veteran")["pwd"].asString();
    // Copied after the last command that may change the world, and held by value so that it
    // outlives the restart.
    const World before = server->world();

    restart();
    EXPECT_TRUE(server->world() == before);
    // The session does not survive the restart, although the world does. The password still opens
    // the account in the next check, even though the file does not contain it as plain text.
    EXPECT_EQ(refused("10049"), 9000);
    EXPECT_EQ(post("game_in.php", plainBody(object({{"account", "old"}, {"pwd", "open sesame"}})))["state"],
              true);
    for (const std::string& secret : {key, ticket, std::string("open sesame")}) {
        EXPECT_EQ(contentOf(folder / "sandbox.json").find(secret), std::string::npos);
    }
}

TEST_F(ServerTest, AChangeThatCannotBeSavedIsNotMade) {
    restart();
    enter();
    const int ingots = account().ingot;
    // A directory cannot be opened as a file for writing, so a save that goes through this name
    // fails.
    std::filesystem::create_directory(folder / "sandbox.json.new");
    EXPECT_EQ(send("10045", {{"good_id", 14}})["state"], false);
    // The refusal alone would not show that the purchase was undone; the unchanged balance does.
    EXPECT_EQ(account().ingot, ingots);
}

TEST_F(ServerTest, DoesNotStartOnADamagedSaveFileOrATakenPort) {
    std::ofstream(folder / "sandbox.json") << R"({"logins": [)";
    EXPECT_THROW(Server({.dataDir = folder}), std::runtime_error);
    // The damaged file must stay byte for byte as it was, so that a failed start does not destroy
    // what could still be rescued.
    EXPECT_EQ(contentOf(folder / "sandbox.json"), R"({"logins": [)");

    // For a url that ends in ":8080/" the substring is "8080/", and std::stoi stops at the slash.
    // No data folder is given to the second server, so only the port can make it throw.
    const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
}

TEST_F(ServerTest, APaymentIsBookedOnceAndArrivesAsGifts) {
    enter();
    // Called before the snapshot, so whatever it changes is already in `before` and the 60 ingots
    // below can come only from the order.
    accepted("10061");
    const Account before = account();
    edit([](Account& account) { account.payments.orders.push_back({.id = "A1", .offer = 1}); });

    EXPECT_FALSE(server->settlePayment("A2"));
    EXPECT_EQ(transfer(server->url() + "paid", "order_id=A1").status, 200);
    // The same order a second time is no longer open and gets 404, which keeps a repeated notice
    // from paying twice.
    EXPECT_EQ(transfer(server->url() + "paid", "order_id=A1").status, 404);

    const Json::Value answer = accepted("10061");
    EXPECT_EQ(answer["player_data"]["ingot"], before.ingot + 60);
    EXPECT_EQ(answer["player_data"]["total_rmb"], 6);
    EXPECT_EQ(answer["hero_data"].size(), 2u) << "one for the first recharge, one for VIP 1";
}

TEST_F(ServerTest, AReplacedRequestIsNotCarriedOutButADroppedOneIs) {
    enter();
    const int ingots = account().ingot;
    // Both plans are for the same command and are used up one after the other: the first request
    // is refused, the second is carried out but gets no answer, and the third runs normally.
    server->refuseRequest("10045", "不行", 1003);
    server->dropAnswer("10045");

    EXPECT_EQ(refused("10045", {{"good_id", 13}}), 1003);
    EXPECT_TRUE(send("10045", {{"good_id", 13}}).isNull());
    // Two requests have been sent but just one was carried out, so the balance falls by 20 and not
    // by 40.
    EXPECT_EQ(account().ingot, ingots - 20);
    accepted("10045", {{"good_id", 13}});
    // The refused request is recorded too, with its values, so a test can look at what was sent
    // whatever became of it.
    ASSERT_EQ(server->requests("10045").size(), 3u);
    EXPECT_EQ(server->requests("10045")[0].values["good_id"], 13);
}

TEST_F(ServerTest, AWatcherMayPlanForTheRequestThatItSees) {
    enter();
    const int ingots = account().ingot;
    // The watcher runs before the server looks for a plan, so a refusal made here applies to the
    // very request being watched. Without a code of its own it arrives as 1.
    server->watchRequests([&](const ReceivedRequest& request) {
        if (request.name == "10045" && request.values["good_id"] == 13)
            server->refuseRequest("10045", "不行");
    });

    EXPECT_EQ(refused("10045", {{"good_id", 13}}), 1);
    EXPECT_EQ(account().ingot, ingots);
    // Without this the watcher would refuse the next purchase as well.
    server->watchRequests({});
    accepted("10045", {{"good_id", 13}});
}

TEST_F(ServerTest, ADelayedAnswerComesLateButWhole) {
    server->delayAnswer("res/list", 50ms);
    // Only a lower bound is checked, on a clock that never jumps back, so a slow machine cannot
    // fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(transfer(server->url() + "res/list").complete);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST_F(ServerTest, AHeldAnswerWaitsForItsReleaseOrTheShutdown) {
    server->holdAnswer("res/list", Server::kAlways);
    // The transfer blocks while its answer is held, so it runs on a thread of its own. That thread
    // gets a copy of the url and never touches `server`, which is reset below while the transfer
    // is pending. The lambda returns only once the server counts a held answer.
    const auto startHeld = [&] {
        auto pending =
            std::async(std::launch::async, [url = server->url()] { return transfer(url + "res/list"); });
        while (server->heldAnswers() == 0) std::this_thread::yield();
        return pending;
    };

    auto released = startHeld();
    // Another request is served in the meantime, so a held answer must not block the whole server.
    enter();
    EXPECT_EQ(released.wait_for(0s), std::future_status::timeout);
    server->releaseAnswers();
    EXPECT_TRUE(released.get().complete);

    auto abandoned = startHeld();
    server.reset();
    // Only the end of the transfer matters here. wait() does not look at the result, nor would it
    // rethrow an exception.
    abandoned.wait();
}

}  // namespace
}  // namespace sandbox
