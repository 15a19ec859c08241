/*
 * Runs a real server for each test and talks to it through libcurl. enter signs in, posts the
 * login and keeps the player id and key as the session; send adds that session to a command,
 * scrambles the body and posts it, and accepted and refused judge the answer. A test must call
 * enter before sending commands or using account and edit, which rely on the remembered user.
 */
#include "SandboxTest.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <ctime>

#include "Secrets.h"
#include "Serialisation.h"

namespace sandbox {
namespace {

// curl may deliver a body in several pieces, so each is appended. Returning any other number than
// the bytes received would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, std::string* body) {
    body->append(data, size * count);
    return size * count;
}

}  // namespace

Transfer transfer(const std::string& url, const std::optional<std::string>& body) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    Transfer result;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    // Stops curl from resolving dot segments, so the server sees the path as the test wrote it.
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &result.body);
    // curl keeps only the pointer, so the body has to live until the transfer is done. Setting it
    // also turns the request into a POST.
    if (body) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->c_str());
    result.complete = curl_easy_perform(curl.get()) == CURLE_OK;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

std::string plainBody(const Json::Value& values) {
    return "r=" + writeJson(values) + "\n";
}

std::string scrambledBody(const Json::Value& values) {
    const std::string json = writeJson(values) + "\n";
    // Base64 needs four characters for every three bytes begun, plus a final zero, and this is
    // always enough. The resize then drops the surplus and the zero.
    std::string encoded(2 * json.size() + 4, '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                   reinterpret_cast<const unsigned char*>(json.data()),
                                   static_cast<int>(json.size())));
    // The second position counts the V already inserted: ABCDEFGH becomes ABCVDEFkGH. The JSON
    // with its newline must have at least 4 bytes, or the second insert throws.
    return "r=" + encoded.insert(3, "V").insert(7, "k");
}

Time SandboxTest::noon() {
    // Months count from 0 and years from 1900. The -1 lets mktime work out daylight saving time
    // itself.
    std::tm date{.tm_hour = 12, .tm_mday = 10, .tm_mon = 0, .tm_year = 130, .tm_isdst = -1};
    return std::mktime(&date);
}

SandboxTest::SandboxTest()
    : folder(std::filesystem::path(testing::TempDir()) / ("sandbox-" + randomHex(12))) {
    std::filesystem::create_directory(folder);
    server = std::make_unique<Server>(ServerOptions{.assetsDir = folder, .clock = noon});
}

SandboxTest::~SandboxTest() {
    // Members outlive the destructor's body, so without this the server would still be running
    // while its folder is deleted.
    server.reset();
    std::filesystem::remove_all(folder);
}

void SandboxTest::restart() {
    // The old server must be gone first, since a plain assignment would build the new one beside
    // it.
    server.reset();
    server = std::make_unique<Server>(ServerOptions{.assetsDir = folder, .dataDir = folder, .clock = noon});
}

Json::Value SandboxTest::post(const std::string& page, const std::string& body) {
    // An answer that is not JSON becomes null, whose members read as null too, so the checks fail
    // instead of the parsing.
    return parseJson(transfer(server->url() + page, body).body).value_or(Json::nullValue);
}

Json::Value SandboxTest::signIn(const std::string& user) {
    const Json::Value answer =
        post("platform/kp27/game_login.php", plainBody(object({{"uid", user}, {"session_id", "session"}})));
    return object({{"account", answer["user_name"]}, {"pwd", answer["user_pwd"]}});
}

Json::Value SandboxTest::enter(const std::string& user) {
    // Must come first, because account() looks up this name.
    user_ = user;
    const int id = account().id;
    Json::Value answer = post("game_in.php", plainBody(signIn(user)));
    session_ = object({{"player_id", id}, {"secure_key", answer["secure_key"]}});
    return answer;
}

Json::Value SandboxTest::send(const std::string& number, Members values) {
    return post("game_if.php", scrambledBody(with(with(session_, {{"cmd", number}}), values)));
}

Json::Value SandboxTest::accepted(const std::string& number, Members values) {
    Json::Value answer = send(number, values);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(answer["state"], true) << number << ": " << answer["msg"].asString();
    return answer;
}

int SandboxTest::refused(const std::string& number, Members values) {
    const World before = server->world();
    const Json::Value answer = send(number, values);
    EXPECT_EQ(answer["state"], false) << number;
    EXPECT_NE(answer["msg"].asString(), "") << number;
    // This is the general message for a server error, which must not pass for a deliberate
    // refusal.
    EXPECT_NE(answer["msg"], "服务器出错了") << number;
    EXPECT_TRUE(server->world() == before) << number << " changed the world";
    return answer["code"].asInt();
}

}  // namespace sandbox
