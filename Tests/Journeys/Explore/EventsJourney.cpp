/*
 * Puts the veteran on a stage with a queue of events, or replaces the server's answer to a step,
 * and checks what each event shows, stores and costs. enterStage() logs in and opens the road, and
 * each takeStep() then plays the next event. A step has to end before another can begin, so the
 * tests wait for the step button to return or for a text that comes after it. Many finish by
 * comparing gameData with the server's account. Several follow a fight back to the road, to check
 * the buttons and screens that it leaves behind.
 */
#include "CardSprite.h"
#include "ExploreJourney.h"
#include "ReturnPaths.h"
#include "SearchView.h"
#include "Widgets.h"

namespace vaskor {
namespace {

using namespace sandbox;
using testing::ElementsAre;

TEST_F(ExploreJourney, AStageIsExploredToItsCompletionPanel) {
    // A player who is already a friend gets another answer to the friend button and no request is
    // sent, so the list is emptied to make the request happen.
    editAccount([](Account& account) { account.social.friends.clear(); });
    enterStage({{kMessageEvent},
                {kWeaponEvent},
                {kMiniGameEvent, kChestGame},
                {kPlayerEvent},
                {kMiniGameEvent, kDodgeGame},
                {kStageBossEvent}});
    // The title begins at its place rather than centred on it, which would put half of it off the screen.
    EXPECT_NEAR(expect("落日荒原 - 风沙驿").bounds.left(), 20, 3);
    expect("对话框2");
    wait(0.4);
    snap("explore-idle");
    const int before = stamina();
    const auto pieces = gameData.equipList.size();

    takeStep();
    // The cost leaves the client's stamina as soon as the step begins, before its event is shown.
    EXPECT_EQ(stamina(), before - 2);
    // While the step runs, neither the step button nor the way back may do anything. The count of
    // one request below proves that no second step began.
    press(kBusy);
    press("探险_返回按钮");
    expect("一路平安");
    expect("大EXP");
    wait(0.3);
    snap("explore-gain");
    EXPECT_EQ(sent(kStep), 1u);
    // One step of twelve is 8.33 percent, shown as 8.
    EXPECT_TRUE(shows("完成度: 8%"));
    EXPECT_TRUE(shows(Target(std::to_string(before - 2)).exactly().within({240, 0, 160, 150})));

    takeStep();
    expect("恭喜你获得武器【");
    wait(1);
    snap("explore-weapon");
    tap(320, 200);
    wait(1);
    EXPECT_TRUE(shows("获得装备大字"));
    tap(320, 200);
    EXPECT_FALSE(shows("获得装备大字"));
    EXPECT_EQ(gameData.equipList.size(), pieces + 1);

    takeStep();
    press(Target("宝箱1").nth(0));
    // A second chest is tapped after the first was chosen. The count of one opened chest shows
    // that the choice is final.
    tap(480, 500);
    snap("explore-chests");
    EXPECT_EQ(count("宝箱2"), 1u);
    expect("大EXP");

    takeStep();
    expect("遇见玩家");
    snap("explore-player");
    // Each caption lies on its button, squeezed with it.
    const auto caption = expect("加好友");
    EXPECT_NEAR(caption.bounds.size.width, 0.75f * shadowLabel("加好友", 30)->width(), 1);
    press("加好友");
    expect("提示-成功发送好友申请");
    EXPECT_EQ(lastRequest("10007")["friend_id"].asInt(), account().exploration.wayfarer);

    takeStep();
    expect("点击闪避");
    wait(0.6);
    snap("explore-dodge");
    // Pressing in time reports a successful dodge to the server; without the press the arrow hits
    // and the result is false.
    press("点击闪避");
    EXPECT_TRUE(lastRequest(kDodge)["result"].asBool());
    awaitStepEnd();
    expectClientToMatchServer();

    takeStep();
    expect("竟敢闯进");
    wait(0.4);
    snap("explore-boss");
    expect("战斗UI-BOSS");
    fight();
    // Beating the stage's boss moves the road on, so the title already names the next stage while
    // the completion panel is still to come.
    expect("落日荒原 - 古战场");
    expectClientToMatchServer();
    wait(1);
    press("继续探险");
    expect("沙下的甲士");
}

TEST_F(ExploreJourney, AutoExploreRunsThroughEveryEventUntilTheStaminaIsGone) {
    // Six steps of 2 use 12 of the 13 points. The one left cannot pay for a seventh, so exactly
    // six requests are sent and auto-explore switches itself off.
    editAccount([](Account& account) { account.stamina.value = 13; });
    enterStage({{kCardEvent},
                {kFragmentEvent},
                {kEncounterEvent},
                {kMiniGameEvent, kDodgeGame},
                {kMiniGameEvent, kChestGame},
                {kWeaponEvent + 2}});
    press("自动探险按钮1");
    expect("获得碎片大字");
    wait(1);
    snap("explore-fragment");
    expect("左砍效果紫");
    expect("小游戏_箭");
    wait(0.2);
    snap("explore-arrow");
    // Nobody presses the dodge button here: auto-explore dodges by itself and reports success.
    EXPECT_TRUE(lastRequest(kDodge)["result"].asBool());
    expect("恭喜你获得坐骑【");
    // The encounter's slash stays on the road, hidden on its last frame.
    const auto& onRoad = view(VIEW_EXPLORE)->children();
    EXPECT_TRUE(std::ranges::any_of(onRoad, [](const Ref<Node>& node) {
        return !node->visible() && node->shownPicture() == "左砍效果紫4.png";
    }));
    expect("自动探险按钮1");
    EXPECT_EQ(sent(kStep), 6u);
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_EXPLORE), "false");
    expectClientToMatchServer();
}

TEST_F(ExploreJourney, ATalkLineWaitsOffTheScreenAndABeatenEnemyStaysOnTheRoadHidden) {
    enterStage({{kEncounterEvent}, {kEncounterEvent}});
    const auto road = view(VIEW_EXPLORE);
    const auto childrenOfRoad = [&](const std::function<bool(const Node&)>& wanted) {
        std::vector<Ref<Node>> found;
        std::ranges::copy_if(road->children(), std::back_inserter(found),
                             [&](const auto& node) { return wanted(*node); });
        return found;
    };
    const auto bubbles = [&] {
        return childrenOfRoad([](const Node& node) { return node.shownPicture() == "对话框1.png"; });
    };
    const auto onScreen = [](Point at) { return at.x >= 0 && at.x <= 640 && at.y >= 0 && at.y <= 960; };
    // Enemy cards are told from the hero's by their place, right of 320, the middle of the 640
    // wide screen.
    const auto enemyCards = [&] {
        return childrenOfRoad([](const Node& node) {
            return dynamic_cast<const CardSprite*>(&node) && node.position().x > 320;
        });
    };

    for (std::size_t fights = 1; fights <= 2; ++fights) {
        // Children are listed in the order they were added, so the last of the two bubbles is the
        // enemy's.
        takeStep();
        // The enemy's line is added with its wait: until then it stands out of sight, at full size.
        waitUntil([&] { return bubbles().size() == 2; });
        const auto line = bubbles().back();
        EXPECT_TRUE(line->visible() && !onScreen(line->position()))
            << "at " << line->position().x << ", " << line->position().y;
        waitUntil([&] { return onScreen(line->position()); }, 1.1);
        EXPECT_EQ(line->position(), Point(431, 675));
        EXPECT_TRUE(line->visible());

        // Each beaten enemy keeps its card on the road, hidden, and the next brings a card of its own.
        awaitStepEnd();
        wait(0.5);
        const auto cards = enemyCards();
        // One card after the first fight and two after the second: a reused or removed card would
        // break the count.
        ASSERT_EQ(cards.size(), fights);
        for (const auto& card : cards) {
            EXPECT_FALSE(card->visible());
            EXPECT_EQ(card->opacity(), 0);
        }
    }
}

TEST_F(ExploreJourney, AnArrowThatHitsCostsCoins) {
    enterStage({{kMiniGameEvent, kDodgeGame}});
    const int coins = gameData.playerData.coin;
    takeStep();
    expect("等级大字符-");
    EXPECT_FALSE(lastRequest(kDodge)["result"].asBool());
    // The step itself pays 100 coins and the arrow takes 50, so the balance ends 50 higher.
    EXPECT_EQ(gameData.playerData.coin, coins + 100 - 50);
}

TEST_F(ExploreJourney, AFightWithAPlayerOrALesserBossLeadsBackToTheRoad) {
    // Makes every computer player a friend, so whoever is met on the road is one already. The
    // friend button then gives friendship points and sends no request, as the last line checks.
    const auto computers = server().world().accounts;
    editAccount([&](Account& account) {
        for (const auto& entry : computers) {
            if (entry.second.computer) account.social.friends.insert(entry.first);
        }
    });
    enterStage({{kPlayerEvent}, {kPlayerEvent}, {kPlayerEvent}, {kRoadBossEvent}});
    takeStep();
    press("加好友");
    expect("已经是你的好友了!获得友情点10");
    takeStep();
    press("无视");
    takeStep();
    press("削她");
    fight();
    // Three of twelve steps make 25 percent and the fourth 33. Befriending, ignoring and fighting
    // each count as one step.
    expect("完成度: 25 %");
    takeStep();
    fight();
    expect("完成度: 33 %");
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE));
    EXPECT_EQ(sent("10007"), 0u);
}

TEST_F(ExploreJourney, AFightOnTheRoadThatCannotBeFoughtLeadsBackToTheSameStage) {
    editAccount([](Account& account) { account.social.friends.clear(); });
    enterStage({{kRoadBossEvent}, {kStageBossEvent}, {kPlayerEvent}, {kMessageEvent}});
    takeStep();
    fight();
    expect("完成度: 8 %");

    // After a won fight the refused one must not pass for the stage's end.
    takeStep();
    expect(Target("确认战斗按钮"));
    EXPECT_FALSE(shows("返回按钮"));
    // Refuses the battle itself once the board is confirmed. The step was already taken, so the
    // progress still goes from 8 to 16 percent when the player returns.
    server().refuseRequest("10005", "没有可以出战的英雄");
    press("确认战斗按钮");
    expect("没有可以出战的英雄");
    press(Target("确定").exactly());
    expect("返回按钮");
    snap("road-board-refused");
    press("返回按钮");
    expectView(VIEW_EXPLORE);
    expect("完成度: 16 %");
    EXPECT_FALSE(shows("探险完成"));
    expectClientToMatchServer();

    // Without a hero of the player's on the board, there is nothing to confirm.
    takeStep();
    // Removes the player's heroes from the client's formation only. Confirming is then impossible,
    // and the battle requests stay at two: the won fight and the refused one.
    std::erase_if(gameData.playerData.fightFormList, [](const auto& place) { return place->id > 0; });
    press("削她");
    press("返回按钮");
    expect("完成度: 25 %");
    EXPECT_EQ(sent("10005"), 2u);
    takeStep();
    awaitStepEnd();
    expectClientToMatchServer();
}

TEST_F(ExploreJourney, ARefusedFriendRequestStillEndsTheStepOnce) {
    editAccount([](Account& account) { account.social.friends.clear(); });
    enterStage({{kPlayerEvent}});
    takeStep();
    server().refuseRequest("10007", "对方好友已满");
    press("加好友");
    expect("对方好友已满");
    EXPECT_FALSE(shows("遇见玩家"));
    expect("大EXP");
    // Leaves time for a second gain to appear if the refusal and the closing dialog both ended the
    // step.
    wait(0.5);
    EXPECT_EQ(count("大EXP"), 1u);
    awaitStepEnd();
    EXPECT_EQ(sent("10007"), 1u);
}

TEST_F(ExploreJourney, TheBottomBarWorksInTheSystemMenuAfterAFightOnTheRoad) {
    enterStage({{kRoadBossEvent}});
    takeStep();
    fight();
    awaitStepEnd();
    // Only a refused step switches the system button on.
    gameData.playerData.phy_strength = 0;
    takeStep();
    press("取消");
    press("首页-系统按钮");
    press("背包按钮");
    expectView(VIEW_BAG);
}

// The fight leaves the tabs off; the lists that the full bag's offer leads through switch them on again.
TEST_F(ExploreJourney, TheBottomBarWorksInTheFoodChoiceAfterAFightOnTheRoad) {
    enterStage({{kRoadBossEvent}});
    takeStep();
    fight();
    awaitStepEnd();
    // A limit equal to the number of heroes held makes the bag exactly full, so the next step
    // brings the full bag's offer instead of an event.
    gameData.playerData.bag_limit = static_cast<int>(gameData.heroList.size());
    takeStep();
    press(Target("吞食").exactly());
    press("技能学习-选择英雄");
    expectView(VIEW_UPGRADE_HERO_CHOICE);
    wait(1);
    press("背包按钮");
    expectView(VIEW_BAG);
}

// The road's screen switches the hub's system button on as it leaves; both ways to the formation board switch
// it off only after that, so that the button is dead on the board.
TEST_F(ExploreJourney, TheSystemButtonIsDeadOnEveryBoardThatTheRoadOpens) {
    enterStage({{kRoadBossEvent}, {kPlayerEvent}});
    const auto expectSystemButtonDead = [&] {
        expect(Target("确认战斗按钮"));
        // Taps the place of the button and lets the game advance, then checks that the board is
        // still the view.
        tap(expect("系统按钮").middle);
        step();
        expectView(VIEW_FORMATION_CONFIRM);
    };
    takeStep();
    expectSystemButtonDead();
    fight();
    awaitStepEnd();
    // The boss opened the board directly; this step reaches it through the dialog of a player who
    // is met.
    takeStep();
    press("削她");
    expectSystemButtonDead();
}

// The recharge screen shows the bar that the fight hid, with the tabs that the fight switched off.
TEST_F(ExploreJourney, TheBottomBarWorksInTheRechargeScreenAfterAFightOnTheRoad) {
    enterStage({{kRoadBossEvent}});
    takeStep();
    fight();
    awaitStepEnd();
    // Without ingots the purchase of stamina cannot be paid, and the way leads on to the recharge
    // screen.
    editAccount([](Account& account) { account.ingot = 0; });
    gameData.playerData.phy_strength = 0;
    takeStep();
    press("购买");
    press(Target("充值").exactly());
    expectView(VIEW_RECHARGE);
    wait(1);
    press("背包按钮");
    expectView(VIEW_BAG);
}

TEST_F(ExploreJourney, AnEventThatTheClientDoesNotKnowEndsTheStep) {
    enterStage();
    int coins = 0;
    // In turn: no title, an unknown type, an unknown mini game, a mini game with a type that
    // brings nothing, and a find with an empty reward.
    for (const std::string event : {
             R"("type": 2)",
             R"("event_title": "?", "type": 77)",
             R"("event_title": "?", "type": 10, "game_data": {"gameid": 9})",
             R"("event_title": "?", "type": 10, "game_data": {"gameid": 1, "type": 3})",
             R"("event_title": "?", "type": 5, "reward": [])",
         }) {
        // Each answer carries a coin balance one higher than the last, from 1 to 5. Finding that
        // number in gameData proves that the player's data was stored although the event could not
        // be staged. The doubled braces are fmt's escape for single ones.
        server().replaceAnswer(
            kStep, fmt::format(R"({{"state": true, "player_data": {{"coin": {}}}, {}}})", ++coins, event));
        takeStep();
        awaitStepEnd();
        EXPECT_EQ(gameData.playerData.coin, coins) << event;
    }
}

// A "reward" block with a hero, a piece of equipment and fragments, none of which the player holds.
Json::Value rewardOfEveryKind(int firstId) {
    // Look and type are borrowed from a hero and a piece that the player holds, so neither list
    // may be empty and the login must come first.
    const HeroData& hero = *gameData.heroList.front();
    const EquipData& piece = *gameData.equipList.front();
    Json::Value card;
    for (const auto& [key, value] : {std::pair{"filesign", hero.filesign},
                                     {"type", hero.type},
                                     {"short_name", hero.short_name},
                                     {"five_e", hero.five_e}}) {
        card[key] = value;
    }
    // A rarity beyond the seven there are.
    card["uncommon"] = "40";
    // Copied before the card gets its ids and name, so the fragment shares only the look and the
    // rarity.
    Json::Value chip = card;
    card["id"] = firstId;
    card["hero_id"] = hero.hero_id;
    card["hero_name"] = "远方来客";
    // The three rewards take firstId and the two ids after it, so callers must leave a gap of at
    // least three between calls.
    chip["id"] = chip["chip_id"] = firstId + 1;
    chip["card_id"] = hero.hero_id;
    chip["chip_name"] = "远方来客碎片";
    chip["count"] = 3;

    Json::Value reward;
    reward["card_data"].append(card);
    reward["chip_data"].append(chip);
    Json::Value& equipment = reward["equip_data"].append({});
    equipment["id"] = firstId + 2;
    equipment["equip_id"] = piece.equip_id;
    equipment["filesign"] = piece.filesign;
    equipment["level"] = piece.level;
    equipment["equip_name"] = "远方的枪";
    return reward;
}

// Every answer brings a hero, a piece and a fragment stack together, yet only the list that
// belongs to the event's kind may grow, and by one. In the chest game the kind comes from the type
// inside "game_data".
TEST_F(ExploreJourney, AFindKeepsOnlyWhatItsKindBrings) {
    enterStage();
    const struct {
        int type;
        int chest;  // the kind in the chest game, or none
        const char* caption;
        std::size_t heroes, equipment, fragments;
    } kFinds[] = {
        {kCardEvent, -1, "获得卡片大字", 1, 0, 0},
        {kWeaponEvent + 1, -1, "获得防具大字", 0, 1, 0},
        {kFragmentEvent, -1, "获得碎片大字", 0, 0, 1},
        {kMiniGameEvent, kCardEvent, "获得卡片大字", 1, 0, 0},
        {kMiniGameEvent, kFragmentEvent, "获得碎片大字", 0, 0, 1},
    };
    int firstId = 90000;
    for (const auto& find : kFinds) {
        const std::size_t heroes = gameData.heroList.size();
        const std::size_t equipment = gameData.equipList.size();
        const std::size_t fragments = gameData.chipList.size();
        Json::Value answer;
        answer["state"] = true;
        answer["event_title"] = "?";
        answer["type"] = find.type;
        // A chest game carries its reward inside "game_data", any other find at the top level.
        // Indexing creates the missing member, so the reference can be filled at once.
        Json::Value& reward = find.chest < 0 ? answer["reward"] : answer["game_data"]["reward"];
        // The ids start at 90010 and rise by ten, so no find repeats an id of an earlier one,
        // which would not be stored as new.
        reward = rewardOfEveryKind(firstId += 10);
        if (find.chest >= 0) {
            answer["game_data"]["gameid"] = kChestGame;
            answer["game_data"]["type"] = find.chest;
        }
        server().replaceAnswer(kStep, answer.toStyledString());
        takeStep();
        expect(find.caption);
        wait(0.5);
        // The close button alone shows the background.
        EXPECT_EQ(count("获得卡片底图"), 1u) << find.caption;
        if (find.type == kCardEvent) {
            snap("explore-card");
            EXPECT_EQ(count(Target("星星.png").exactly()), 7u);
        }
        awaitStepEnd();
        EXPECT_EQ(gameData.heroList.size(), heroes + find.heroes) << find.type << " " << find.chest;
        EXPECT_EQ(gameData.equipList.size(), equipment + find.equipment) << find.type << " " << find.chest;
        EXPECT_EQ(gameData.chipList.size(), fragments + find.fragments) << find.type << " " << find.chest;
    }
}

TEST_F(ExploreJourney, AFullBagStopsTheStepBeforeAnythingIsCharged) {
    enterStage();
    const int before = stamina();
    gameData.playerData.bag_limit = 1;
    // Set to a stale value so that the zero below proves that the full bag resets it.
    preViewIDForCheDimen = 1;
    press("自动探险按钮1");
    EXPECT_EQ(sent(kStep), 0u);
    EXPECT_EQ(stamina(), before);
    // The sale screen's way back is set to the road.
    EXPECT_EQ(preViewIDForSale, VIEW_EXPLORE);
    EXPECT_EQ(preViewIDForCheDimen, 0);
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_EXPLORE), "false");
}

TEST_F(ExploreJourney, TheStagesCostNotTheStepsDecidesWhetherAStepMayBegin) {
    enterStage();
    // The stage now costs 6 while a step still costs 2. With 5 points the step could be paid, but
    // it is refused by the stage's figure and no request is sent.
    findById(findById(gameData.searchDupList, 22)->dup, 2201)->phy_strength = 6;
    gameData.playerData.phy_strength = 5;
    takeStep();
    expect("您没有体力了");
    EXPECT_EQ(sent(kStep), 0u);
    EXPECT_EQ(preViewIDForMoney, VIEW_EXPLORE);
}

TEST_F(ExploreJourney, AHeroOrEquipmentThatIsFoundTwiceIsStoredOnce) {
    enterStage({{kWeaponEvent}, {kCardEvent}});
    for (const char* caption : {"获得装备大字", "获得卡片大字"}) {
        server().holdAnswer(kStep);
        takeStep();
        expect("网络读取失败!");
        // The server answers the second try as it did the first.
        takeStep();
        // Released only after the second try has begun, so the late first answer and the second
        // both deliver the same find.
        server().releaseAnswers();
        expect(caption);
        expect("大EXP");
        awaitStepEnd();
        expectClientToMatchServer();
    }
}

TEST_F(ExploreJourney, TheScreensOwnCompletionPanelOnlyCloses) {
    enterStage();
    // Opens the panel directly with an empty value and without a boss fight, so closing it has no
    // next stage to lead to.
    expectView<SearchView>(VIEW_EXPLORE)->CheckisFinish({});
    press("继续探险");
    EXPECT_FALSE(shows("探险完成"));
}

}  // namespace
}  // namespace vaskor
