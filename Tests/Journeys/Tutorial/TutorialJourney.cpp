// The tutorial, played as a newcomer does: by tapping whatever each step shows.
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "Catalogue.h"
#include "GLListSprite.h"
#include "GLModeLayer.h"
#include "GLUserData.h"
#include "GameData.h"
#include "Guide.h"
#include "GuideKit.h"
#include "HeroUpgradeView.h"
#include "HubLayers.h"
#include "Journey.h"
#include "Routes.h"
#include "Server/Forms.h"
#include "Tags.h"

namespace vaskor {
namespace {

// Number of the command that ends the tutorial. The tests refuse, hold or drop its answer and
// count how often it was sent.
constexpr const char* kEnd = "10048";
constexpr const char* kFarewell = "新手引导已经全部完成";
constexpr const char* kFinger = "教学手指头";
constexpr const char* kLevelUp = "升级底图";
constexpr const char* kLoginReward = "首次连续登录框-关闭";

// How play() carries a step out: Read taps the screen once the text stands, Press taps the copied
// button, Explore taps one fixed point until the next step shows, Watch does nothing, and Fight
// presses the copy and then plays the battle to its end.
enum Move { Read, Press, Explore, Watch, Fight };

struct Step {
    int number;
    Move move;
    const char* shows;  // for Press, both the real button and its copy
};

// The numbers must not fall, since playUpTo() walks the table once and stops at the first number
// that is not below its goal. Step 31 has two entries: playUpTo(31) stops before both and
// playUpTo(32) plays both.
constexpr Step kSteps[] = {
    {1, Read, "欢迎来到霜岬界"},
    {2, Read, "点击探险按钮"},
    {3, Press, "探险按钮1"},
    {4, Explore, kFinger},
    {5, Watch, "移动卡片"},
    {6, Read, "排阵完成后"},
    {7, Fight, "确认战斗按钮1"},
    {8, Read, "您已经探险完成"},
    {9, Read, "新的奖励通知"},
    {10, Press, "地图-奖励图标"},
    {11, Press, "一键领取按钮1"},
    {12, Read, "试试手气"},
    {13, Press, "商店按钮1"},
    {14, Press, "商店元宝抽奖按钮1"},
    {15, Press, "抽一次"},
    {16, Press, "关 闭"},
    {17, Read, "3星的英雄"},
    {18, Read, "添加到队伍"},
    {19, Press, "队伍按钮1"},
    {20, Press, "icon_frame_default"},
    {21, Press, "战场内容框"},
    {22, Press, "选择队员小框-确定1"},
    {23, Read, "化作英雄卡片"},
    {24, Press, "战场按钮1"},
    {25, Read, "选择一个副本"},
    {26, Press, "战场内容框"},
    {27, Read, "就选这个关卡"},
    {28, Press, "战场内容框"},
    {29, Read, "一名其它玩家"},
    {30, Press, "战场内容框"},
    {31, Read, "排阵完成后"},
    {31, Fight, "确认战斗按钮1"},
    {32, Read, "教学五行"},
    {33, Read, "添加助战好友"},
    {34, Press, "空按钮1-绿"},
    {35, Read, "完成战场有机会"},
    {36, Read, "可以获得友情点"},
    {37, Read, "呑食其它卡片"},
    {38, Press, "背包按钮1"},
    {39, Press, "背包-英雄按钮1"},
    {40, Press, "战场内容框"},
    {41, Press, "英雄详细-升级按钮1"},
    {42, Press, "hero_1_soul_small_icon"},
    {43, Press, "升级UI-确定按钮1"},
    {44, Press, "返回按钮1"},
    {45, Read, "到达等级上限后"},
    {46, Press, "英雄详细-进化按钮1"},
    {47, Press, "英雄进化UI-按钮1"},
    {48, Read, "进化到2星了"},
    {49, Press, "返回按钮1"},
    {50, Press, "返回按钮1"},
};

// Keeps a cursor into kSteps that moves forward only. A test calls begin(), then playUpTo() with
// rising numbers, and closes with finish(), or with leave() when the tutorial ends early. After a
// relaunch or a new login, beginAgain() must put the cursor back to the first step.
class TutorialJourney : public Journey {
protected:
    /// `starter` counts among the heroes offered at the registration.
    void begin(std::size_t starter = 0) {
        // The account is changed before the login, so the game meets it already in the tutorial.
        // An index past the offered heroes makes at() throw.
        server().editAccount("newcomer", [starter](sandbox::Account& account) {
            account.inTutorial = true;
            account.heroes.front().kind = sandbox::catalogue().settings.startingHeroes.at(starter);
        });
        loginAs("newcomer");
        beginAgain();
    }

    // Resets only the stored reward date and the cursor. Bringing the game itself back to step 1
    // is left to the caller; otherwise play() waits for a text that is not there.
    void beginAgain() {
        GLUserData::save(SLOT_LOGIN_REWARD_DATE, "");
        next_ = 0;
    }

    /// Plays on until the step of that number is the next.
    void playUpTo(int number) {
        while (next_ < std::size(kSteps) && kSteps[next_].number < number) play(kSteps[next_++]);
    }

    // The last step is number 50, so 51 plays whatever is left of the table.
    void finish() {
        playUpTo(51);
        leave();
    }

    /// Taps the end step away, and finds the tutorial over.
    void leave() {
        expect(kFarewell);
        if (takesPictures) snap("tutorial-end");
        read(kFarewell);
        // Awaited before the flags are read: the tap above only sends the end command, and the
        // reward box comes once that command is answered.
        expect(kLoginReward);
        EXPECT_EQ(gameData.playerData.isnew, 0);
        EXPECT_FALSE(account().inTutorial);
        EXPECT_FALSE(overlay());
        // Writing int{} fixes the element type of the deduced vector as int.
        EXPECT_EQ(views(), std::vector{int{VIEW_MAIN}});
        // The hub is the player's again, whichever screen the tutorial ended on.
        press(kLoginReward);
        press("背包按钮1");
        expectView(VIEW_BAG);
    }

    void read(const char* text) {
        expect(text);
        // A step ignores taps that come too early: OnlyTheStepTakesTaps taps step 1 at once and
        // again 0.7 s later, and its text still shows. 1.1 s is past that time.
        wait(1.1);
        tap(320, 480);
    }

    // Taps the centre of the copy, not the real button below. It does not move the cursor, so
    // after a refused tap the next playUpTo() plays the same step again.
    void pressCopy() { tap(awaitCopy().centre()); }

    /// Where the copied button lies, once it shows.
    Rect awaitCopy() {
        // The finger is awaited first because the overlay can exist while it is hidden, as at step
        // 44. The copy is then taken as the first child of the overlay's menu.
        expect(kFinger);
        return std::dynamic_pointer_cast<GLModeLayer>(overlay())->subMenu()->children().at(0)->screenBounds();
    }

    // Null when no step is up. A hidden overlay is still found, so tests that care about that ask
    // for visible() as well.
    static Ref<Node> overlay() { return _MainFrameView.childByTag(TAG_GUIDE_OVERLAY); }

    // Climbs the parents until it meets the overlay: a node under it belongs to the step, any
    // other to the screen below. A node that no longer exists counts as not copied.
    static bool isCopied(const driver::Shown& shown) {
        const Node* node = shown.node.lock().get();
        while (node && node->tag() != TAG_GUIDE_OVERLAY) node = node->parent();
        return node != nullptr;
    }

    // Numbers of the steps before which a level-up screen had to be closed, such as {32} for a
    // whole tutorial. beginAgain() does not clear it.
    std::vector<int> levelUpsBefore;
    bool takesPictures = false;

private:
    // Closes a level-up screen first, then waits for the step, lets it settle, takes the picture
    // if wanted, and acts on it last, so that the picture shows the step before its tap.
    void play(const Step& step) {
        SCOPED_TRACE(fmt::format("step {}", step.number));
        if (shows(kLevelUp)) closeLevelUp(step.number);
        // The name in a Press or Fight step also belongs to the real button, which can show
        // without the step. The finger tells that the step itself is up.
        expect(step.move == Press || step.move == Fight ? kFinger : step.shows);
        wait(0.6);  // for a list to slide in
        // The letter keeps the two entries of step 31 apart: tutorial-31a for the text,
        // tutorial-31b for the fight. Step 7, a lone fight, gives tutorial-07b.
        if (takesPictures) snap(fmt::format("tutorial-{:02}{}", step.number, step.move == Fight ? "b" : "a"));
        switch (step.move) {
            case Read: return read(step.shows);
            // Nothing to tap here; the next step's expect() waits until the hint has gone by.
            case Watch: return;
            // The goal is the text of step 5, so the exploration is tapped on until the following
            // step appears.
            case Explore: return tapUntil("移动卡片", {320, 76});
            case Press: checkCopy(step); return pressCopy();
            case Fight:
                checkCopy(step);
                pressCopy();
                return fight();
        }
    }

    // Notes the step that was due, then gives it 9 s to show itself wrongly above the level-up
    // screen. The text searched for is part of both the finger's name and the text of step 32.
    void closeLevelUp(int number) {
        levelUpsBefore.push_back(number);
        wait(9);
        EXPECT_FALSE(shows("教学")) << "a step covers the level-up screen";
        press(kLevelUp);
    }

    /// The copy covers the real button, and the finger is aimed at it from close by.
    void checkCopy(const Step& step) {
        const Rect copy = awaitCopy();
        // Finds the real button and its copy alike, as both bear the name and lie in the copy's
        // rectangle. all_of is also true for an empty list, so at every step but 10 the check
        // below fails as well when nothing of that name is there.
        const auto twins = driver::Screen().all(Target(step.shows).within(copy));
        // The real task badge is hidden during the tutorial.
        EXPECT_EQ(std::ranges::all_of(twins, isCopied), step.number == 10);
        for (const driver::Shown& twin : twins) {
            // Each twin is measured from the first one, on both axes apart: a shift of (3, -4)
            // passes with a slack of 4, one of (5, 0) fails.
            const Point apart = twin.middle - twins.front().middle;
            EXPECT_LE(std::max(std::abs(apart.x), std::abs(apart.y)), kSlack) << apart.x << ", " << apart.y;
        }

        const auto finger = expect(kFinger).node.lock();
        // A point in the finger's own coordinates, 25 past its right edge at half height: (85, 20)
        // for a finger of 60 by 40. toScreen() turns it with the finger, so one check serves every
        // direction.
        const Point beyondTip{finger->width() + 25, finger->height() / 2};
        // The copy grown by 20 on each side: a copy at (100, 200) of 80 by 30 gives (80, 180) and
        // 120 by 70.
        const Rect aim{copy.origin - Point{20, 20}, {copy.size.width + 40, copy.size.height + 40}};
        EXPECT_TRUE(aim.contains(finger->toScreen(beyondTip)));
    }

    // Looks before it taps, so a goal that already shows gets no tap. After 120 rounds it returns
    // without a failure; the next step's expect() then reports the missing goal.
    void tapUntil(const char* goal, Point at) {
        for (int second = 0; second < 120 && !shows(goal); ++second) {
            tap(at);
            wait(1);
        }
    }

    void fight() {
        expectView(VIEW_BATTLE);
        EXPECT_FALSE(overlay());
        // Ends as soon as the battle view is gone. Between waves the forward icon has to be
        // pressed, and the victory screen wants a tap. Running out of the 300 rounds is not
        // reported here but by the next step.
        for (int second = 0; second < 300 && view(VIEW_BATTLE); ++second) {
            wait(1);
            if (shows("前进图标")) {
                press("前进图标");
            } else if (shows("战斗胜利")) {
                tap(320, 480);
            }
        }
    }

    static constexpr float kSlack = 4;

    // Index of the next entry to play. It is not the step's number: up to 31 the number is the
    // index plus one, while from 32 on the doubled step makes the two equal.
    std::size_t next_ = 0;
};

TEST_F(TutorialJourney, LeadsFromTheRegistrationToTheFirstLoginReward) {
    takesPictures = true;
    launchToLoginFace("newcomer");
    for (const char* button : {"进入游戏按钮", "跳过动画按钮", "选人确定按钮", "input.png"}) press(button);
    type("子龙");
    press("注册-进入按钮");
    finish();
    snap("tutorial-reward");

    // The one level-up of the journey comes after the fight of step 31, so it is closed when step
    // 32 is due.
    EXPECT_EQ(levelUpsBefore, std::vector{32});
    EXPECT_EQ(sent(kEnd), 1u);
    std::vector<int> rarities;
    // A hero outside the team counts as 0, so the list below demands four heroes, all of them in
    // the team, with these rarities in this order.
    for (const sandbox::Hero& hero : account().heroes) rarities.push_back(hero.inTeam() ? hero.rarity : 0);
    EXPECT_THAT(rarities, testing::ElementsAre(2, 1, 1, 3));
    EXPECT_EQ(account().social.friends.size(), 1u);
    EXPECT_EQ(account().ingot, 200) << "the ticket pays for the draw";
    EXPECT_EQ(gameData.dupList.at(0)->dup.size(), 2u);

    // A relaunch must not bring the tutorial back, neither in the hub nor on the battlefield.
    restart();
    EXPECT_FALSE(overlay());
    press("战场按钮1");
    expectView(VIEW_BATTLEFIELD);
    EXPECT_FALSE(overlay());
}

TEST_F(TutorialJourney, TheStepsWriteTheirTextsInTheKindsThatTheySay) {
    using enum TextLook::Kind;
    // These look into gameData only when called. The cases are built before begin(), when the
    // areas and stages of this login are not there yet.
    const auto area = [] { return gameData.dupList.front(); };
    const auto stage = [area] { return area()->dup.front(); };
    struct Case {
        int step;
        std::function<std::string()> text;
        TextLook look;
    };
    const auto fixed = [](const char* text) { return [text] { return std::string(text); }; };
    // Must be sorted by step, as playUpTo() cannot go back. For a repeated number it plays
    // nothing, so several texts of one step are checked in a row.
    const std::vector<Case> cases{
        {1, fixed("欢迎来到霜岬界"), {Plain, 26, kWhite}},
        {1, fixed("请点击屏幕继续"), {Outlined, 20, kYellow}},
        {15, fixed("抽一次"), {Shadowed, 34, kWhite}},
        {16, fixed("关 闭"), {Shadowed, 34, kWhite}},
        {26, [area] { return area()->name; }, {Shadowed, 32, kWhite}},
        {26,
         [area] { return fmt::format("{}/{}", area()->get_star, area()->max_star); },
         {Plain, 20, {255, 255, 105}}},
        {28, [stage] { return stage()->name; }, {Shadowed, 32, kWhite}},
        // The stage list itself writes its costs plain.
        {28, [stage] { return fmt::format("战意:{}", stage()->phy_strength); }, {Shadowed, 26, {255, 30, 0}}},
        {34, fixed("添加"), {Shadowed, 34, kWhite}},
        {40, fixed("出战"), {Outlined, 24, {10, 255, 0}}},
        {42,
         [] {
             return _MainFrameView.childByTag<HeroUpgradeView>(VIEW_HERO_UPGRADE)->foods.front()->hero_name;
         },
         {Shadowed, 20, kWhite}},
    };
    begin();
    for (const Case& step : cases) {
        playUpTo(step.step);
        SCOPED_TRACE(fmt::format("step {}", step.step));
        // Step 1 is only read and has no finger to wait for; the other steps listed here all have
        // a copied button.
        if (step.step > 1) awaitCopy();
        // The topmost of the text and of its twin under the overlay, which must be the step's own.
        const Target text(step.text());
        EXPECT_TRUE(isCopied(expect(text)));
        EXPECT_EQ(textLook(text), step.look);
    }
}

TEST_F(TutorialJourney, BeginsAgainAfterAQuitAndAfterASecondLogin) {
    begin();
    playUpTo(16);
    restart();
    beginAgain();
    playUpTo(45);

    // Not the journey's own restart() used above: after this one the test presses the entry button
    // itself, which makes the second login.
    Routes::restart();
    press("进入游戏按钮");
    beginAgain();
    playUpTo(3);
    // This time the boss brings the level.
    editAccount([](sandbox::Account& account) { account.exp = 25; });
    // Entries of the earlier rounds would otherwise be compared too.
    levelUpsBefore.clear();
    finish();
    EXPECT_EQ(levelUpsBefore, std::vector{8});
}

TEST_F(TutorialJourney, ARefusedStepIsOfferedAgain) {
    begin(1);
    // Each pair names a step and the command that its tap sends.
    const std::pair<int, const char*> requests[] = {{7, "10005"},  {11, "10061"}, {22, "10016"},
                                                    {34, "10007"}, {43, "10011"}, {47, "10036"}};
    for (const auto& [number, command] : requests) {
        // The refused tap below leaves the cursor on its step, so the next round begins by playing
        // that same step again, which works only if the game offers it once more.
        playUpTo(number);
        server().refuseRequest(command, "服务器繁忙");
        pressCopy();
        // The member choice says nothing of a refusal.
        if (number != 22) press(Target("确定").exactly().near("服务器繁忙"));
    }

    playUpTo(51);
    // One tap on the farewell is followed by five refusals. The count of 5 below shows that the
    // game repeats the command by itself before it offers the farewell again.
    server().refuseRequest(kEnd, "稍后再结束", 1, 5);
    read(kFarewell);
    // The exploration's step would close its way back, and the tutorial would end with it closed.
    tap(511, 599);
    EXPECT_EQ(views(), std::vector{int{VIEW_MAIN}}) << "the map is deaf between the attempts";
    expect(kFarewell);
    EXPECT_EQ(sent(kEnd), 5u);
    EXPECT_TRUE(logged(R"("msg":"稍后再结束")")) << "each answer to the end is logged";
    // The next answer to the end is lost altogether, and leave() must still find the tutorial
    // over.
    server().dropAnswer(kEnd);
    leave();
}

TEST_F(TutorialJourney, TheMapIsDeafUntilTheEndIsAnsweredThoughAnotherAnswerLiftsTheWait) {
    begin();
    playUpTo(51);
    server().holdAnswer(kEnd);
    read(kFarewell);
    // The comeback's answer takes the one wait layer away while the end is still unanswered.
    background();
    foreground();
    wait(1);
    // Both conditions must hold for the tap below to prove anything: the comeback's command has
    // gone out, and the end's answer is still being held.
    ASSERT_EQ(sent("10049"), 1u);
    ASSERT_EQ(server().heldAnswers(), 1);
    // The exploration's hint would close the road's team, its way back and the system button for good.
    tap(511, 599);
    EXPECT_EQ(views(), std::vector{int{VIEW_MAIN}}) << "the map is deaf while the end is unanswered";

    server().releaseAnswers();
    expect(kLoginReward);
    EXPECT_EQ(gameData.playerData.isnew, 0);
    press(kLoginReward);
    press("探险按钮1");
    expectView(VIEW_EXPLORE);
    wait(1);
    // The exploration is opened for the first time since the end, to show that none of its
    // controls was left dead.
    EXPECT_EQ(deadControlsReport(), "");
    press("探险_返回按钮");
    expectView(VIEW_EXPLORE_STAGES);
}

TEST_F(TutorialJourney, OnlyTheStepTakesTaps) {
    begin();
    tap(320, 480);
    wait(0.7);
    tap(320, 480);
    EXPECT_TRUE(shows("欢迎来到霜岬界"));

    playUpTo(3);
    // Places of real buttons outside the copy; a tap that got through to one would open another
    // view.
    for (const Point real : {Point{281, 217}, Point{61, 64}, Point{467, 62}}) tap(real);
    EXPECT_EQ(views(), std::vector{int{VIEW_MAIN}});

    playUpTo(4);
    press("探险_返回按钮");
    EXPECT_EQ(views(), std::vector{int{VIEW_EXPLORE}});

    // The card-move hint holds the board for 3 s, the reveal for 7 s and the feeding's result for 3 s.
    playUpTo(5);
    // 1.5 s falls inside the 3 s hold, so the tap on the board must not start the fight, whose
    // command is 10005.
    wait(1.5);
    tap(318, 107);
    EXPECT_EQ(sent("10005"), 0u);

    playUpTo(16);
    // Half a second before the reveal's 7 s are over, the draw's result must still be on top.
    wait(6.5);
    tap(515, 40);
    EXPECT_EQ(views(), std::vector{int{VIEW_DRAW_RESULT}});

    playUpTo(44);
    // The overlay is there but hidden, and it still has to swallow the tap, or the feeding screen
    // would close.
    ASSERT_FALSE(overlay()->visible());
    tap(90, 915);
    EXPECT_TRUE(_MainFrameView.childByTag(VIEW_HERO_UPGRADE));
    finish();
}

TEST_F(TutorialJourney, KnownAlliesAndASecondFoodDoNotDerailIt) {
    begin(2);
    playUpTo(28);
    auto ally = std::make_shared<FightingFriend>();
    const sandbox::Account other = server().world().accounts.at(901);
    ally->read(sandbox::allyJson(account(), other));
    gameData.fightingFriendList = {ally};
    playUpTo(38);
    // With allies already in the list, entering the stage sends no 10004.
    EXPECT_EQ(sent("10004"), 0u);

    // It is the first spare hero, but the feeding screen puts the soul before it.
    auto spare = std::make_shared<HeroData>(*gameData.heroList.at(1));
    spare->id = 77;
    spare->inteam = 0;
    gameData.heroList.insert(gameData.heroList.begin() + 1, spare);
    playUpTo(42);
    // The copy shows the hero whom its tap feeds.
    expect(kFinger);
    const auto feeding = _MainFrameView.childByTag<HeroUpgradeView>(VIEW_HERO_UPGRADE);
    ASSERT_TRUE(feeding);
    const std::string fed = GameData::getCardIconFilename(feeding->foods.front()->filesign);
    const std::string spareIcon =
        GameData::getCardIconFilename(gameData.getHeroListNoInteam().front()->filesign);
    // With equal pictures the two counts below could not tell the foods apart.
    ASSERT_NE(fed, spareIcon);
    const auto copied = [](const char* name) {
        return std::ranges::count_if(driver::Screen().all(Target(name)), isCopied);
    };
    EXPECT_EQ(copied(fed.c_str()), 1);
    EXPECT_EQ(copied(spareIcon.c_str()), 0);
    finish();
}

TEST_F(TutorialJourney, AGuidedFoodTappedTwiceIsEatenOnce) {
    begin();
    playUpTo(43);
    const auto feeding = _MainFrameView.childByTag<HeroUpgradeView>(VIEW_HERO_UPGRADE);
    ASSERT_TRUE(feeding);
    const int food = feeding->foods.front()->id;
    // The second tap, before the next step covers the list.
    feeding->chooseHeroForUpgrade(*feeding->listIcons.front());
    playUpTo(44);
    expect("提示-升级成功");
    // The food's id must stand once after the leading -1: food 12 gives "-1,12".
    EXPECT_EQ(lastRequest("10011")["eat_hero_id"], fmt::format("-1,{}", food));
    finish();
}

TEST_F(TutorialJourney, AStepWithNothingToCopyLeadsToTheEnd) {
    begin();
    playUpTo(20);
    // Leaves only team heroes, so the step after this tap has no spare hero to copy.
    std::erase_if(gameData.heroList, [](const auto& hero) { return hero->inteam != 1; });
    pressCopy();
    leave();
}

TEST_F(TutorialJourney, AFirstStageThatCannotBeEnteredLeadsToTheEnd) {
    // The stage list turns such a stage down without a word, which would leave the hidden step blocking.
    void (*const spoilings[])(DupItem&) = {[](DupItem& stage) { stage.state = STAGE_LOCKED; },
                                           [](DupItem& stage) { stage.id = 0; }};
    for (const auto spoil : spoilings) {
        begin();
        playUpTo(27);
        expect("就选这个关卡");
        // Changed while step 27 shows: the stages have arrived by then, and step 28 has not yet
        // been set up.
        spoil(*gameData.dupList.front()->dup.front());
        playUpTo(28);
        leave();
        EXPECT_EQ(sent("10004"), 0u);
    }
}

TEST_F(TutorialJourney, AnEvolutionBelowTheRequiredLevelLeadsToTheEnd) {
    begin();
    playUpTo(47);
    // Lowered only in the game's own data and only once the evolution screen is open, so that the
    // tap at step 47 is what meets the low level.
    findBy(gameData.heroList, &HeroData::is_leader, 1)->level = 9;
    pressCopy();
    expect(kFarewell);
    EXPECT_FALSE(shows("英雄进化"));
    leave();
}

TEST_F(TutorialJourney, AnEvolveTapThatOpensNothingOffersItsStepAgain) {
    begin();
    playUpTo(46);
    // Without a rarity table no evolution opens; the tap has hidden the step, which would go on taking
    // every touch unseen.
    const auto rarities = std::exchange(gameData.uncommonLevelList, {});
    pressCopy();
    expect(kFinger);
    EXPECT_FALSE(shows("英雄进化UI"));
    // With the table back, the step that was offered again must open the evolution.
    gameData.uncommonLevelList = rarities;
    pressCopy();
    expect("英雄进化UI-按钮1");
}

// The rewrite takes every answer of the command from now on.
void spoilAnswers(sandbox::Server& server, const char* command, void (*spoil)(Json::Value& answer)) {
    server.rewriteAnswer(
        command,
        [spoil](const std::string& body) {
            Json::Value answer;
            Json::Reader().parse(body, answer);
            spoil(answer);
            return Json::FastWriter().write(answer);
        },
        sandbox::Server::kAlways);
}

TEST_F(TutorialJourney, AFoodThatCameSpoiltLeadsToTheEnd) {
    begin();
    playUpTo(31);
    // The stage's drop arrives as a hero of no kind, which has no picture to copy.
    spoilAnswers(server(), "10006",
                 [](Json::Value& answer) { answer["reward"]["hero_data"][0] = Json::Value(); });
    for (const char* picture : {"列表_.png", "hero__icon.png"}) allowMissing(picture);
    playUpTo(42);
    EXPECT_EQ(sent("10011"), 0u);
    leave();
}

TEST_F(TutorialJourney, AnExplorationThatKeepsBeingRefusedLeadsToTheEnd) {
    begin();
    playUpTo(4);
    // Entered without its stage, every step is out of step with the server.
    spoilAnswers(server(), "10018", [](Json::Value& answer) { answer.removeMember("dup_id"); });
    // The rewrite touches only answers still to come, so the exploration has to be entered anew,
    // from step 1 on.
    restart();
    beginAgain();
    playUpTo(4);
    for (int attempt = 0; attempt < 5; ++attempt) {
        expect(kFinger);
        press("探险-按钮1");
        wait(3);
    }
    EXPECT_EQ(sent("10019"), 5u);
    leave();
}

TEST_F(TutorialJourney, AStepThatKeepsFailingLeadsToTheEnd) {
    begin();
    playUpTo(11);
    server().refuseRequest("10061", "没有可领取的奖励", 1, sandbox::Server::kAlways);
    for (int attempt = 0; attempt < 5; ++attempt) {
        pressCopy();
        press("确定");
    }
    // Five refusals each brought a message to confirm. The sixth tap brings the farewell instead.
    pressCopy();
    leave();
}

TEST_F(TutorialJourney, RefusedRefillsAreNoFailedSteps) {
    begin();
    playUpTo(28);
    // Each tap on the stage without war will is a failed step; a refused purchase must not add one,
    // or the tutorial would end at the fourth attempt.
    gameData.playerData.war_will = 0;
    constexpr int kAttempts = 4;
    server().refuseRequest("10045", "商品已售罄", 1, kAttempts);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SCOPED_TRACE(fmt::format("attempt {}", attempt));
        pressCopy();
        expect("您的战意不足,马上补充吧!");
        press(Target("购买").exactly());
        press(Target("确定").exactly().near("商品已售罄"));
    }
    // Shows that each attempt really reached the purchase and was refused there.
    EXPECT_EQ(sent("10045"), std::size_t{kAttempts});
    gameData.playerData.war_will = 100;
    pressCopy();
    expect("一名其它玩家");
    EXPECT_TRUE(Guide::active());
}

TEST_F(TutorialJourney, ADetourFromARefusedDrawLeadsToTheEnd) {
    begin();
    playUpTo(15);
    // Two refusals, one for each way out of the question: the first is left by cancelling, the
    // second by going to the recharge.
    server().refuseRequest("10017", "元宝不足", 1, 2);
    for (const char* choice : {"取消", "充值"}) {
        pressCopy();
        press(Target(choice).exactly());
    }
    pressCopy();
    leave();
}

TEST_F(TutorialJourney, TheItemShopsStepGoesOnConfirm) {
    loginAs();
    press("商店按钮1");
    press("商店商城按钮1");
    // Set by hand on a finished account, after the shop is open, so that the tap on the item
    // raises this one step alone.
    gameData.playerData.isnew = 1;
    press(Target("战场内容框").nth(0));
    expect("点击确定,进行抽奖");
    snap("tutorial-item-shop");
    // The question's own buttons lie under the step.
    const Rect copy = awaitCopy();
    EXPECT_TRUE(isCopied(expect(Target("确定").exactly().within(copy))));
    EXPECT_EQ(textLook(Target("确定").exactly().within(copy)),
              (TextLook{TextLook::Kind::Shadowed, 34, kWhite}));
    EXPECT_EQ(textLook("点击确定,进行抽奖"), (TextLook{TextLook::Kind::Plain, 26, kBlack}));
    // Beside the copy: the question must stay open and nothing may be bought.
    tap(430, 450);
    EXPECT_TRUE(shows("取消"));
    EXPECT_EQ(sent("10029"), 0u);
    pressCopy();
    EXPECT_EQ(lastRequest("10029")["good_id"], GOOD_INGOT_DRAW_ONE);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(shows("消耗100元宝")) << "the question stays after its confirm";
}

TEST_F(TutorialJourney, TheFingerBouncesAlongItsDirectionAfterItsDelay) {
    loginAs();
    GuideKit::removeLayer();
    GuideKit::loadPictures();
    const struct {
        GuideKit::e_Rotation direction;
        Point bounce;
    } cases[] = {{GuideKit::POINT_LEFT, {20, 0}}, {GuideKit::POINT_UP, {0, 20}}};
    for (const auto& [direction, bounce] : cases) {
        SCOPED_TRACE(direction);
        const Point at{320, 480};
        const auto parent = _MainFrameView.add(make<Node>());
        GuideKit::createFinger(*parent, {at, direction, 1, 0.5f});
        const auto finger = parent->children().at(0);
        // The delay is 0.5 s: at 0.4 s the finger is still hidden, at 0.7 s it shows and has begun
        // to move.
        wait(0.4);
        EXPECT_FALSE(finger->visible());
        wait(0.3);
        EXPECT_TRUE(finger->visible());
        const Point moved = finger->position() - at;
        // A positive product means a move towards the bounce. The sum below is zero only without
        // sideways movement, as one part of each bounce is 0: for (20, 0), a move of (6, 0) gives
        // 120 here and 0 there.
        EXPECT_GT(moved.x * bounce.x + moved.y * bounce.y, 0);
        EXPECT_EQ(moved.x * bounce.y + moved.y * bounce.x, 0);
        parent->removeFromParent();
    }
}

}  // namespace
}  // namespace vaskor
