// The panel of the first seven days' rewards.
#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "RewardTables.h"
#include "ScreenRoutes.h"

namespace vaskor {
namespace {

constexpr char kMark[] = "已领取图标";
constexpr char kClose[] = "首次连续登录框-关闭";

class FirstLoginJourney : public Journey {
protected:
    // Goes to the shop and back, so that the main view is entered anew; openNextDay relies on this
    // to bring up the panel after it has moved the clock.
    void goHome() {
        press("商店按钮");
        press("探险-按钮");
    }

    void openNextDay() {
        skipTime(std::chrono::hours(24));
        goHome();
        expect(kClose);
    }
};

TEST_F(FirstLoginJourney, ShowsOncePerDay) {
    loginAs("player");
    openNextDay();
    wait(1);
    snap("activity-first-login");
    press("战场按钮");
    // The press on the battlefield button must not get through the open panel, so the main view is
    // still the only one.
    EXPECT_THAT(views(), testing::ElementsAre(VIEW_MAIN));
    press(kClose);
    goHome();
    EXPECT_FALSE(shows(kClose));
    openNextDay();
}

TEST_F(FirstLoginJourney, OnlyTheLatestReceivedDayIsStamped) {
    loginAs();
    auto& rows = MFirstContinueLoginReward::shareMFirstContinueLoginReward().modelList;
    // States 0 and 1 both end up marked and -1 does not. The latest marked day gets its mark last:
    // {0, -1, 1, ...} shows one mark after the first step and two a second later.
    const struct {
        std::vector<int> states;
        std::size_t marksAtOnce;
        std::size_t marksLater;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, 6, 7},
        {{0, -1, 1, -1, -1, -1, -1}, 1, 2},
        {{-1, -1, -1, -1, -1, -1, -1}, 0, 0},
        {{1, 1}, 1, 2},
        {{}, 0, 0},
    };
    for (const auto& [states, marksAtOnce, marksLater] : cases) {
        // The cases shrink from seven rows to none, because rows that resize adds hold no model
        // that the next line could write to.
        rows.resize(states.size());
        for (std::size_t day = 0; day < states.size(); ++day) rows[day]->state = states[day];
        msglayer.add(Routes::createFirstLoginReward());
        step();
        EXPECT_EQ(count(kMark), marksAtOnce);
        wait(1);
        EXPECT_EQ(count(kMark), marksLater);
        press(kClose);
    }
}

}  // namespace
}  // namespace vaskor
