// The team overview with the choices of leader and members.
#include <fmt/core.h>

#include "GameData.h"
#include "Journey.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "StageBattle.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

// The leader's slot is the leftmost of five. The members' slots follow at x 226, 334, 442 and 550,
// so kLastSlot is the fourth member's.
constexpr Point kLeaderSlot{86, 670};
constexpr Point kLastSlot{550, 670};
constexpr Point kHomeTab{320, 70};
constexpr Rect kListWindow{54, 130, 538, 570};

class LineUpJourney : public Journey {
protected:
    // A leader who costs 9 and a member who costs 9, with 21 points of leadership. On the bench are heroes
    // who cost 12 (青帝), 2 (石墩) and 2 (阿蘅).
    void loginWithSmallTeam() {
        editAccount([](sandbox::Account& account) {
            account.level = 1;
            // Keeps the three benched kinds and those team heroes whose kind is at most 119, and
            // removes everyone else, other bench heroes included. It runs before the login, so the
            // client never loads the larger team.
            std::erase_if(account.heroes, [](const sandbox::Hero& hero) {
                const bool benched = hero.kind == 123 || hero.kind == 104 || hero.kind == 105;
                return !benched && !(hero.inTeam() && hero.kind <= 119);
            });
        });
        loginAs();
        press("队伍按钮");
    }

    void openSlot(Point slot) {
        tap(slot);
        wait(1);
    }

    void pressHero(const char* name) { press(Target(name).within(kListWindow)); }

    // Looks for the tick in a band around the hero's name, from 70 below its middle to 20 above.
    // For a name at 400 that is 330 to 420, so the ticks of other rows do not count.
    bool ticked(const char* name) {
        const float y = expect(Target(name).within(kListWindow)).middle.y;
        return shows(Target("勾.png").exactly().within({0, y - 70, 640, 90}));
    }

    // The hero must be in the list, as the result of the search is used unchecked.
    static int idOf(const char* name) { return findBy(gameData.heroList, &HeroData::hero_name, name)->id; }
};

TEST_F(LineUpJourney, ANewLeaderAndNewMembersReachTheOverviewTheBoardAndTheFight) {
    loginWithSmallTeam();
    expect("18/21");
    openSlot(kLeaderSlot);
    pressHero("青帝");
    // The new leader costs 12 and the member 9. Together they use up the 21 points exactly, which
    // is allowed; the old leader has left the team.
    expect("21/21");
    EXPECT_THAT(views(), ElementsAre(VIEW_TEAM));

    openSlot(kLastSlot);
    // With no points left, the old leader (9), 石墩 (2) and 阿蘅 (2) are all out of reach. Unticking
    // 岳镇山 frees 9 points, enough for any one of them, and the three notices go.
    EXPECT_EQ(count("统率力不足"), 3u);
    snap("team-members");
    pressHero("石墩");
    EXPECT_FALSE(ticked("石墩"));
    pressHero("岳镇山");
    EXPECT_EQ(count("统率力不足"), 0u);
    // The taps on 石墩 tick, untick and tick it again, so it ends up behind 阿蘅. The cost is 12 + 2 +
    // 2 = 16.
    for (const char* name : {"石墩", "阿蘅", "石墩", "石墩"}) pressHero(name);
    expect("16/21");

    // The choice outlasts a sort and a look at a hero.
    press("排序按钮");
    press("按获得时间");
    wait(1);
    press(Target("_icon.png").nth(0));
    expect("英雄详细title");
    snap("team-members-detail");
    EXPECT_TRUE(shows("队员title"));
    press("返回按钮");
    snap("team-members-back");
    EXPECT_TRUE(ticked("石墩"));
    EXPECT_FALSE(shows("队伍按钮"));

    press("选择队员小框-确定");
    // The ids follow the order of ticking, not the order in the list, behind a leading -1.
    EXPECT_EQ(lastRequest("10016")["hero_id"], fmt::format("-1,{},{}", idOf("阿蘅"), idOf("石墩")));
    expectView(VIEW_TEAM);
    expect("16/21");
    expect(Target(std::to_string(gameData.playerData.fight_val)).within({0, 520, 640, 100}));
    EXPECT_LT(expect("hero_qingdi_icon").middle.x, expect("hero_shidun_icon").middle.x);
    // Three of the five slots are filled, so two show the empty frame.
    EXPECT_EQ(count("icon_frame_default"), 2u);

    tap(kHomeTab);
    driver::openStageBoard(*this, "村口遇袭");
    for (const char* card : {"qingdi_card", "shidun_card", "aheng_card"}) expect(card);
    press("确认战斗按钮");
    expectView(VIEW_BATTLE);
    const int ally = gameData.fightingFriendList.front()->id;
    std::vector<int> fighters;
    // The request is stored in the loop's own initializer, so it lives as long as the entries that
    // the loop refers to.
    for (const Json::Value request = lastRequest("10005"); const auto& entry : request["battle_array"]) {
        fighters.push_back(entry["hero_id"].asInt());
    }
    EXPECT_THAT(fighters, testing::UnorderedElementsAre(idOf("青帝"), idOf("石墩"), idOf("阿蘅"), ally));
}

// The choice may be replaced from outside while its answer is awaited; the team is still taken in.
TEST_F(LineUpJourney, ALeaderAnsweredAfterTheChoiceHasGoneOpensNoScreen) {
    loginWithSmallTeam();
    openSlot(kLeaderSlot);
    answerAfterTheScreenIsReplaced("10015", [&] { pressHero("青帝"); });
    // No screen opens, but the client's hero list must already follow the leader that the server
    // accepted.
    EXPECT_EQ(findById(gameData.heroList, account().leader)->is_leader, 1);
}

TEST_F(LineUpJourney, ARefusedLeaderLeavesTheOldOneTickedAndTheListOpen) {
    loginWithSmallTeam();
    openSlot(kLeaderSlot);
    snap("team-leader");
    // The choice sleeps under a hero's detail, with the hub's bottom bar, and wakes again. It stays in
    // sight below the detail, but its rows take no tap.
    press(Target("_icon.png").nth(0));
    expect("英雄详细title");
    snap("team-leader-detail");
    EXPECT_FALSE(shows("队伍按钮"));
    EXPECT_TRUE(shows("队长title"));
    // Taps the spot of a visible row beneath the detail. The count of zero requests shows that the
    // tap did not get through to the choice.
    tap(expect(Target("青帝").within(kListWindow)).middle);
    wait(0.5);
    EXPECT_EQ(sent("10015"), 0u);
    press("返回按钮");
    expect("队长title");
    expect("队伍按钮");
    snap("team-leader-back");
    // The refusal holds for one request, so the choice of 石墩 further down succeeds and gives 2 + 9
    // = 11.
    server().refuseRequest("10015", "此人不愿带队");
    pressHero("青帝");
    expect("此人不愿带队");
    press(Target("确定").exactly());
    EXPECT_TRUE(ticked("霍惊雷"));
    EXPECT_FALSE(ticked("青帝"));

    pressHero("石墩");
    expect("11/21");
    openSlot(kLeaderSlot);
    // Leaving without a choice keeps the leader and the cost.
    press("返回按钮");
    expect("11/21");
}

TEST_F(LineUpJourney, AFullTeamTakesNoFifthMemberAndBackChangesNothing) {
    loginAs();
    press("队伍按钮");
    expect(gameData.playerData.usedTroopsName);
    expect("48/60");
    snap("team-overview");
    openSlot(kLastSlot);
    // Counting from 0, this is the fifth box. Four members are already ticked, so the tap adds
    // none, and leadership is not the reason: 48 of 60 leaves 12 points.
    press(Target("勾底框").nth(4));
    EXPECT_EQ(count(Target("勾.png").exactly()), 4u);
    EXPECT_FALSE(shows("统率力不足"));
    press(Target("勾底框").nth(0));
    expect("36/60");

    // The unticked member was never confirmed, so back discards the change and the cost is 48
    // again.
    press("返回按钮");
    expect("48/60");
    press("改变阵法");
    EXPECT_THAT(views(), ElementsAre(VIEW_FORMATIONS));
    press("队伍按钮");
    press("技能学习");
    EXPECT_THAT(views(), ElementsAre(VIEW_LEARN_SKILL));
}

TEST_F(LineUpJourney, TheOverviewPutsTheLeaderFirstAndSignsTheFormationsBonuses) {
    loginAs();
    auto& heroes = gameData.heroList;
    const auto leader = findBy(heroes, &HeroData::is_leader, 1);
    // Puts the leader last in the list, so that its place in the first slot cannot come from the
    // order of the data.
    std::erase(heroes, leader);
    heroes.push_back(leader);
    leader->leader_skill_name.clear();
    TroopsData& formation = *findById(gameData.troopsList, gameData.playerData.usedTroopsId);
    // One bonus of each sign: 5 is shown as "+5", -3 as "-3" and 0 as " -".
    formation.hp = 5;
    formation.attack = -3;
    formation.hit = 0;
    press("队伍按钮");

    EXPECT_EQ(expect(gameData.getCardIconFilename(leader->id)).middle.x, kLeaderSlot.x);
    std::vector<float> memberSlots;
    for (const auto& hero : heroes) {
        if (hero->inteam == 1 && hero != leader)
            memberSlots.push_back(expect(gameData.getCardIconFilename(hero->id)).middle.x);
    }
    // The places were collected in the order of the list, so this also shows that the members fill
    // their slots from left to right in that order.
    EXPECT_THAT(memberSlots, ElementsAre(226, 334, 442, 550));
    expect("无");
    EXPECT_FALSE(shows(leader->leaderSkillIntro));
    // The numbers stand by their left ends.
    expect(Target("+5").exactly().within({382, 402, 60, 20}));
    expect(Target("-3").exactly().within({512, 402, 60, 20}));
    expect(Target(" -").exactly().within({252, 372, 60, 20}));

    // Without a formation in use its name becomes a dash, and all eight bonuses show the sign for
    // zero. Leaving for the home tab and returning builds the overview from the changed data.
    gameData.playerData.usedTroopsId = 0;
    tap(kHomeTab);
    press("队伍按钮");
    expect(Target("－").exactly());
    EXPECT_EQ(count(Target(" -").exactly()), 8u);

    // Every hero that the list marks as leader counts, though only one can show.
    const auto benched = findBy(heroes, &HeroData::inteam, 0);
    // Marks a hero outside the team as a second leader, whose cost is then added to the 48 of the
    // team.
    benched->is_leader = 1;
    tap(kHomeTab);
    press("队伍按钮");
    expect(fmt::format("{}/60", 48 + benched->witchcraft));
}

}  // namespace
}  // namespace vaskor
