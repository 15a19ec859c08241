// The fixture of the server's tests: a server of its own, and a bare client that speaks to it over HTTP.
#pragma once

#include <gtest/gtest.h>

#include "JsonBuilders.h"
#include "Server.h"

namespace sandbox {

struct Transfer {
    bool complete = false;
    long status = 0;
    std::string body;
};

/// A POST when there is a body, else a GET.
Transfer transfer(const std::string& url, const std::optional<std::string>& body = {});

std::string plainBody(const Json::Value& values);
std::string scrambledBody(const Json::Value& values);

using Members = std::initializer_list<JsonMember>;

class SandboxTest : public testing::Test {
protected:
    /// The clock stands at this local noon until a test advances it.
    static Time noon();

    SandboxTest();
    ~SandboxTest() override;

    /// Starts the server anew, on the same folder. Only then does it save; the first one keeps no file.
    void restart();

    Json::Value post(const std::string& page, const std::string& body);
    /// The platform login; returns "account" and "pwd".
    Json::Value signIn(const std::string& user);
    /// Enters as the user, who gets a player if need be, and returns the login answer.
    Json::Value enter(const std::string& user = "player");

    // These are for the user who entered last.

    Json::Value send(const std::string& number, Members values = {});
    /// Sends a command that must succeed.
    Json::Value accepted(const std::string& number, Members values = {});
    /// Sends a command that must be refused with a message and change nothing; returns its code.
    int refused(const std::string& number, Members values = {});
    Account account() { return server->account(user_); }
    void edit(const std::function<void(Account&)>& change) { server->editAccount(user_, change); }

    std::filesystem::path folder;  ///< temporary; serves as both assets and data folder
    std::unique_ptr<Server> server;

private:
    std::string user_;
    Json::Value session_ = object();
};

}  // namespace sandbox
