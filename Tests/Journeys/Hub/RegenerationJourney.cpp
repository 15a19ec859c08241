// Stamina and war will over time, and the profile that shows them.
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "engine/Clock.h"

namespace vaskor {
namespace {

// The tests set stamina or war will near an edge, on the server's account or straight in the
// player's data, and let the countdown to the next point run out. A countdown that ends sends a
// request, and the server's answer brings the new value. Going to the background and back sends
// the comeback request, whose answer refreshes the player's data and the countdown. Edits of the
// account reach the game only through such an answer, so they come before the login or the
// comeback that is to carry them.
constexpr const char* kAskStamina = "10039";
constexpr const char* kAskWarWill = "10050";
constexpr const char* kComeback = "10049";

class RegenerationJourney : public Journey {
protected:
    // The next point of stamina is 20 s away at most.
    void loginWithStamina(int stamina) {
        launchToLoginFace();
        editAccount([&](sandbox::Account& account) { account.stamina = {stamina, currentTime() - 160}; });
        loginAs();
    }

    void openProfile() {
        tap(200, 870);
        expect("基本信息");
    }

    PlayerData& player = gameData.playerData;
};

TEST_F(RegenerationJourney, StaminaGrowsToItsLimitAndThenRests) {
    loginWithStamina(97);
    // The 20 s that may be left, and a margin for the answer.
    waitUntil([&] { return player.phy_strength == 98; }, 22);
    EXPECT_TRUE(logged("phy timer : 1"));
    EXPECT_NEAR(player.next_addphy_time, player.addphy_time_per, 2);

    // Shortens the second wait.
    skipTime(std::chrono::seconds(175));
    // The comeback brings in the skipped time: of a period of 180 s about 5 s remain, which fits
    // the 8 s below.
    background();
    foreground();
    waitUntil([&] { return player.phy_strength == player.phy_strength_limit; }, 8);
    // At the limit a countdown of 0 means rest, whereas below it 0 means that a point is due at
    // once.
    EXPECT_EQ(player.next_addphy_time, 0);
    const auto asked = sent(kAskStamina);
    wait(5);
    EXPECT_EQ(sent(kAskStamina), asked);
    EXPECT_EQ(sent(kAskWarWill), 0);
}

TEST_F(RegenerationJourney, AStartAtZeroAsksAtOnceAndAFailureWaitsAFullPeriod) {
    loginAs();
    // Shortens the period. The refused request goes out at about 1 s, so the next is due at about
    // 11 s: still one at 10.2 s, two at 11.2 s.
    player.addwar_time_per = 10;
    server().refuseRequest(kAskWarWill, "忙");
    MainFrameScene::updatePlayerData(GLJson::parseJson(R"({"war_will": 5, "next_addwar_time": 0})"), true);
    wait(1.2);
    EXPECT_EQ(sent(kAskWarWill), 1);
    wait(9);
    EXPECT_EQ(sent(kAskWarWill), 1);
    wait(1);
    EXPECT_EQ(sent(kAskWarWill), 2);
    // The answer replaces the 5 with the server's value instead of adding a point to it.
    EXPECT_EQ(player.war_will, player.warpath_limit);

    // Any negative start, like one of -1, counts a full period.
    MainFrameScene::updatePlayerData(GLJson::parseJson(R"({"war_will": 5, "next_addwar_time": -5})"), true);
    wait(9.5);
    EXPECT_EQ(sent(kAskWarWill), 2);
    wait(1);
    EXPECT_EQ(sent(kAskWarWill), 3);
}

TEST_F(RegenerationJourney, OverfullResourcesAskForNothing) {
    editAccount([](sandbox::Account& account) { account.stamina.value = account.warWill.value = 150; });
    loginAs();
    wait(5);
    EXPECT_EQ(sent(kAskStamina) + sent(kAskWarWill), 0);
}

TEST_F(RegenerationJourney, TheComebackIsResentAndItsFinalFailureLetsStaminaGoOn) {
    loginWithStamina(50);
    // Changed on the server alone after the login, so the number can appear only through the
    // comeback's answer.
    editAccount([](sandbox::Account& account) { account.ingot = 4242; });
    server().refuseRequest(kComeback, "忙", 1, 2);
    background();
    foreground();
    expect("4242", 4);
    EXPECT_EQ(sent(kComeback), 3);

    // With every try refused, the fifth is the last and its message is shown.
    server().refuseRequest(kComeback, "服务器忙", 1, sandbox::Server::kAlways);
    background();
    foreground();
    expect("服务器忙");
    waitUntil([&] { return player.phy_strength == 51; }, 25);
    EXPECT_EQ(sent(kComeback), 3 + 5);
}

// The comeback's answer restarts the countdown; until then no point is asked for, whose answer could come
// after the comeback's with older values.
TEST_F(RegenerationJourney, NoPointIsAskedForWhileTheComebackWaits) {
    loginWithStamina(50);
    server().holdAnswer(kComeback);
    background();
    foreground();
    // Outlasts the 20 s at most that the countdown had left, so one that kept running would have
    // asked.
    wait(25);
    EXPECT_EQ(sent(kAskStamina), 0);
    server().releaseAnswers();
    waitUntil([&] { return player.phy_strength == 51; }, 25);
    EXPECT_EQ(sent(kAskStamina), 1);
}

TEST_F(RegenerationJourney, TheProfileCountsDownAndBuysOnlyWhatIsMissing) {
    loginWithStamina(96);
    openProfile();
    expect(std::to_string(player.id + 18000000));
    // Waiting for this second fixes the moment for the next line: three points are missing, one in
    // 10 s and two more at 180 s each, 370 s in all.
    expect("00:00:10");
    EXPECT_TRUE(shows("00:06:10"));
    // War will is full, so both of its times are zero.
    EXPECT_EQ(count("00:00:00"), 2);

    press("购买战意");
    expect("战意值已满");
    EXPECT_EQ(sent("10045"), 0);

    press("购买体力");
    EXPECT_EQ(lastRequest("10045")["good_id"], GOOD_PHY_REFILL);
    EXPECT_FALSE(shows("基本信息"));
    EXPECT_GT(player.phy_strength, 96);
}

TEST_F(RegenerationJourney, TheProfileDrawsItsCountingNumbersUnderItsFixedTexts) {
    loginAs();
    openProfile();
    // The profile is drawn last, so its texts are the last of their names.
    const driver::Screen screen;
    // Gives the place of the last match in drawing order, counted from 1, or 0 if there is none:
    // the fourth of five texts gives 4.
    const auto lastDrawn = [&screen](const std::string& text) {
        const auto& shown = screen.everything();
        const auto found = std::ranges::find(shown.rbegin(), shown.rend(), text, &driver::Shown::name);
        return std::distance(found, shown.rend());
    };
    const auto ingots = lastDrawn(std::to_string(player.ingot));
    // Rules out the 0 of a missing text, which would pass the comparison below.
    EXPECT_GT(ingots, 0);
    EXPECT_LT(ingots, lastDrawn(player.name));
    EXPECT_LT(lastDrawn(std::to_string(player.coin)), lastDrawn(std::to_string(player.level)));
}

// No button of the panel carries this tag; given it, a button leads to the recharge.
TEST_F(RegenerationJourney, TheProfilesCloseTagLeadsToTheRecharge) {
    loginAs();
    openProfile();
    // The text found need not be the button itself, so the loop climbs to the menu item around it.
    Node* button = expect("购买战意").node.lock().get();
    while (!dynamic_cast<MenuItem*>(button)) button = button->parent();
    button->setTag(2);
    press("购买战意");
    expectView(VIEW_RECHARGE);
    EXPECT_FALSE(shows("基本信息"));
}

TEST_F(RegenerationJourney, TheProfileNeverShowsANegativeTimeAndOpensOnlyFromTheMap) {
    loginAs();
    player.phy_strength = player.phy_strength_limit + 20;
    player.next_addphy_time = 125;
    openProfile();
    EXPECT_EQ(count("00:02:05"), 1);
    // War will gives two zeros. The third is stamina's time until full, which 20 points over the
    // limit would make negative: 125 - 21 * 180.
    EXPECT_EQ(count("00:00:00"), 3);
    press("关闭");

    // The bag now covers the map, and the same tap opens nothing.
    press("背包按钮");
    tap(200, 870);
    EXPECT_FALSE(shows("基本信息"));
}

}  // namespace
}  // namespace vaskor
