// The fixture of a journey: the whole game, played by real taps over HTTP. See DrivenTest.h and Driver.h for
// the commands, and Server/Server.h for setting the stage and interfering with answers.
//
//     using ShopJourney = Journey;
//
//     TEST_F(ShopJourney, BuyingCostsIngots) {
//         editAccount([](sandbox::Account& account) { account.ingot = 100; });
//         loginAs("veteran");
//         press("商店按钮");
//         press("商店商城按钮");
//         expectView(VIEW_ITEM_SHOP);
//         press("超级抽奖宝玉");
//         press(Target("确定").exactly());
//         EXPECT_EQ(account().ingot, 0);
//     }
#pragma once

#include "DrivenTest.h"
#include "Server/Server.h"
#include "ViewIds.h"

namespace vaskor {

class Journey : public DrivenTest {
public:
    static constexpr const char* kVeteran = "veteran";

    /// Starts the game at its start-up scene. The platform will sign this user in.
    void launch(const std::string& user = kVeteran);
    /// Launches and taps through to the login face, past the notice board.
    void launchToLoginFace(const std::string& user = kVeteran, driver::Caller caller = {});
    /// Launches and taps through to the home map, with no daily reward or web page over it. A user who has no
    /// player yet is given one, so there is no registration.
    void loginAs(const std::string& user = kVeteran, driver::Caller caller = {});

    /// Ends the game and forgets all that it held in memory; the server and the data folder stay. Any of the
    /// three above starts it again.
    void quit() { device().quit(); }
    /// Quits, and logs the same user in again.
    void restart(driver::Caller caller = {}) { loginAs(user(), caller); }

    /// Runs the clock until the screen with that view id is in the hub's content layer, and gives it.
    template <class View = Node>
    Ref<View> expectView(int viewId, driver::Caller caller = {}) {
        return std::dynamic_pointer_cast<View>(awaitView(viewId, caller));
    }

    // The server's side, for the current user: the veteran until another is launched.

    sandbox::Account account() { return server().account(user()); }
    void editAccount(const std::function<void(sandbox::Account&)>& edit) {
        server().editAccount(user(), edit);
    }
    /// How often a command such as "10027" has been sent.
    std::size_t sent(const std::string& command) { return server().requests(command).size(); }
    /// The values of its latest sending.
    Json::Value lastRequest(const std::string& command, driver::Caller caller = {});

    /// Confirms the formation board on auto fight and waits until the battle's result has shown for 3 s.
    void fightToResult(driver::Caller caller = {});

    /// Holds the answer to `command` that `ask` brings about, replaces the screen by the home map from
    /// outside, as a payment's return may, and then lets the answer come, passed through `rewrite` if there
    /// is one: only the home map may then show.
    void answerAfterTheScreenIsReplaced(const std::string& command, const std::function<void()>& ask,
                                        std::function<std::string(const std::string&)> rewrite = {},
                                        driver::Caller caller = {});

protected:
    Journey() {
        activity().setUser(kVeteran);
        setChecksControls(true);
    }

private:
    std::string user() { return activity().user(); }
    Ref<Node> awaitView(int viewId, driver::Caller caller);
};

}  // namespace vaskor
