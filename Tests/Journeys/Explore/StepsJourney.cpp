#include <algorithm>
#include <cmath>

#include "ExploreJourney.h"
#include "GateTables.h"
#include "LogCapture.h"
#include "MainFrameScene.h"
#include "SearchView.h"
#include "Server/Forms.h"

namespace vaskor {
namespace {

using namespace sandbox;
using testing::ElementsAre;

TEST_F(ExploreJourney, ARefusedOrDroppedStepIsRefundedOnce) {
    enterStage({{kCardEvent}});
    const int before = stamina();
    server().refuseRequest(kStep, "此路不通");
    press("自动探险按钮1");
    expect("此路不通");
    EXPECT_TRUE(shows("自动探险按钮1"));
    EXPECT_EQ(stamina(), before);
    // The hero still ends his stride, and the next step leaves the mark to its time.
    expect("感叹号");
    server().replaceAnswer(kStep, "{}");
    takeStep();
    EXPECT_TRUE(shows("感叹号"));

    // Without a "state" the step counts as refused, and its empty "msg" says nothing.
    wait(1);
    EXPECT_FALSE(shows("无法读取网络"));
    EXPECT_EQ(stamina(), before);

    server().dropAnswer(kStep);
    takeStep();
    expect("无法读取网络");
    EXPECT_EQ(stamina(), before);
    wait(12);
    EXPECT_LE(stamina(), before);

    // The server repeats the step whose answer was lost.
    takeStep();
    expect("获得卡片大字");
    expect("大EXP");
    EXPECT_EQ(stamina(), before - 2);
    expectClientToMatchServer();
}

TEST_F(ExploreJourney, ALateAnswerIsStoredButStagesNothing) {
    enterStage({{kWeaponEvent}});
    const int before = stamina();
    server().holdAnswer(kStep);
    takeStep();
    expect("网络读取失败!", 9.1);
    EXPECT_EQ(stamina(), before);
    server().releaseAnswers();
    expect("完成度: 8%");
    wait(3);
    EXPECT_FALSE(shows("获得装备大字"));
    EXPECT_TRUE(shows(kReady));
    EXPECT_EQ(gameData.step, 1);
    expectClientToMatchServer();
}

TEST_F(ExploreJourney, ARefusalThatComesAfterTheStepWasGivenUpIsNotRefundedAgain) {
    enterStage();
    const int before = stamina();
    // The server refuses a step of a stage that is not the one in progress.
    gameData.dup_id = 999;
    server().holdAnswer(kStep);
    takeStep();
    gameData.dup_id = 2201;
    expect("网络读取失败!", 9.1);
    EXPECT_EQ(stamina(), before);
    server().releaseAnswers();
    expect("探险进度错误");
    wait(0.5);
    EXPECT_EQ(stamina(), before);
}

TEST_F(ExploreJourney, AStepTakenAsTheHeroEndsARefusedStepsWalkWaitsItsWholeTimeForItsAnswer) {
    enterStage({{kMessageEvent}});
    gameData.dup_id = 999;
    server().holdAnswer(kStep);
    takeStep();
    gameData.dup_id = 2201;
    // The walk's 19th tick is behind, its 20th 0.3 s ahead.
    wait(8.7);
    server().releaseAnswers();
    expect("探险进度错误");
    server().holdAnswer(kStep);
    takeStep();
    wait(1);
    EXPECT_FALSE(shows("网络读取失败!"));
    server().releaseAnswers();
    expect("一路平安");
    awaitStepEnd();
}

TEST_F(ExploreJourney, StaminaThatAPollHasPutRightIsNotRefundedAgain) {
    enterStage();
    const int before = stamina();
    server().holdAnswer(kStep);
    takeStep();
    editAccount([&](Account& account) { account.stamina.value = before; });
    expect("网络读取失败!");
    EXPECT_EQ(stamina(), before);
    server().releaseAnswers();
}

TEST_F(ExploreJourney, ALateAnswerDoesNotDisturbTheNextStep) {
    enterStage({{kWeaponEvent}});
    server().holdAnswer(kStep);
    takeStep();
    expect("网络读取失败!");
    server().replaceAnswer(kStep, R"({"state": true, "step": 5, "event_title": "第二步", "type": 0})");
    takeStep();
    server().releaseAnswers();
    expect("第二步");
    awaitStepEnd();
    EXPECT_EQ(gameData.step, 5);
    EXPECT_EQ(gameData.equipList.size(), account().equipment.size());
}

TEST_F(ExploreJourney, TheNextRevealIsClosedOnlyByItsOwnTimer) {
    enterStage({{kWeaponEvent}, {kFragmentEvent}});
    const support::LogCapture logged;
    // The first reveal's own close comes while the second is still locked, whether or not a step cancels it.
    takeStep();
    expect("获得装备大字");
    // Too early: the reveal stays.
    wait(1);
    tap(320, 200);
    EXPECT_TRUE(shows("获得装备大字"));
    wait(1.1);
    tap(320, 200);
    takeStep();
    expect("获得碎片大字");
    wait(5.5);
    EXPECT_TRUE(shows("获得碎片大字"));
    expectGone("获得碎片大字", 1);
    wait(1);
    // Each reveal is logged as it goes; a close that is too early or finds none says nothing.
    EXPECT_EQ(std::ranges::count(logged.lines, "reqfin remove"), 2);
}

// The road's texts: the title over a shadow, the rest plain, the gains of a step in the green bitmap font.
TEST_F(ExploreJourney, EachTextOfTheRoadHasItsOwnLook) {
    using Kind = TextLook::Kind;
    enterStage();
    const DupItem* stage = nullptr;
    for (const auto& area : gameData.searchDupList) {
        if (const auto found = findById(area->dup, 2201)) stage = found.get();
    }
    ASSERT_NE(stage, nullptr);
    const std::tuple<Target, Kind, float> looks[] = {
        {Target(" - " + stage->name), Kind::Shadowed, 28},
        {"完成度", Kind::Plain, 23},
        {Target(stage->story).exactly(), Kind::Plain, 24},
        {"Lv.", Kind::Plain, 24},  // on the leader's icon
        {Target(std::to_string(stage->explore_gold)).exactly(), Kind::Bitmap, 0},
    };
    for (const auto& [target, kind, size] : looks) {
        SCOPED_TRACE(target.describe());
        const TextLook shown = textLook(target);
        EXPECT_EQ(shown.kind, kind) << shown;
        EXPECT_EQ(shown.size, size) << shown;
    }
}

// A stage row writes the stamina it costs, or the level it needs, as it writes the stage's name.
TEST_F(ExploreJourney, AStageRowWritesItsCostAndTheLevelItNeedsAsItsName) {
    using Kind = TextLook::Kind;
    enterStage();
    for (const auto& area : gameData.searchDupList) {
        if (const auto locked = findById(area->dup, 2202)) {
            locked->state = STAGE_LOCKED;
            locked->less_level = 77;
        }
    }
    press("探险_返回按钮");
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE_STAGES));
    for (const Target& text : {Target("风沙驿").exactly(), Target("体力:"), Target("需要等级:77")}) {
        SCOPED_TRACE(text.describe());
        const TextLook shown = textLook(text);
        EXPECT_EQ(shown.kind, Kind::Shadowed) << shown;
    }
    EXPECT_EQ(textLook("需要等级:77").size, 26) << "the level needed";
}

// A server that names a next stage which it then refuses: after the refusals the player is told why once and
// lands on the stage list of its area, and the map's explore button no longer leads to that stage.
TEST_F(ExploreJourney, AStageWhoseEntryIsRefusedToTheLastTryLeadsToItsAreasStagesAndIsForgotten) {
    // The veteran's level allows 狐鸣涧 but not the stage after it.
    enterStage({{kStageBossEvent}}, 2302);
    const Json::Value beyond = stageInAreaJson(account(), *catalogue().findStage(2303));
    server().rewriteAnswer("10006", [beyond](const std::string& body) {
        Json::Value result = GLJson::parseJson(body);
        result["explore_dup_data"] = beyond;
        return Json::FastWriter().write(result);
    });
    takeStep();
    expect("战斗UI-BOSS");
    fight();
    press("继续探险");
    expect("达到42级才能进入");
    EXPECT_EQ(sent(kEnter), 1u + 5u);
    EXPECT_THAT(views(), ElementsAre(VIEW_EXPLORE_STAGES));
    expect("需要等级:42");
    EXPECT_TRUE(shows("云梦雪山")) << "the stage list is titled with its area";
    wait(1);
    snap("explore-refused-stage");
    EXPECT_EQ(count("达到42级才能进入"), 1u);
    press("确定");
    EXPECT_FALSE(shows("达到42级才能进入"));
    snap("explore-refused-stage-list");

    press("返回按钮");
    expectView(VIEW_EXPLORE_AREAS);
    press("返回按钮");
    press("探险按钮1");
    expectView(VIEW_EXPLORE_AREAS);
    EXPECT_EQ(sent(kEnter), 6u);
}

TEST_F(ExploreJourney, WithNoStageChosenTheRoadIsLaidBeforeTheFirstStageIsTaken) {
    loginAs();
    gameData.dup_main_id = gameData.dup_id = 0;
    DupMainItem& first = *gameData.searchDupList.front();
    first.scene_filesign = "002";
    first.dup.front()->state = STAGE_CLEARED;
    GLUserData::save(SLOT_AUTO_EXPLORE, "off");
    MainFrameScene::setContentVIew(SearchView::create());
    expect(first.name + " - " + first.dup.front()->name);
    EXPECT_EQ(lastRequest(kEnter)["dup_id"].asInt(), first.dup.front()->id);
    EXPECT_TRUE(shows("tx_001.jpg"));
    EXPECT_FALSE(shows("tx_002"));
    // Only a stage that is not cleared switches auto-explore off in the settings.
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_EXPLORE), "off");
    EXPECT_TRUE(shows("自动探险按钮1"));
}

TEST_F(ExploreJourney, AGateThatNamesANegativeStepCostLeavesTheStaminaInRange) {
    loginAs();
    server().replaceAnswer(
        kEnter, R"({"state": true, "title": "幽冥之门", "step_phy": -2147483648, "finish_rate": 0})");
    MainFrameScene::setContentVIew(SearchView::createInGate(8));
    expect("幽冥之门");
    server().refuseRequest("10089", "门已关闭");
    takeStep();
    expect("门已关闭");
    awaitStepEnd();
}

TEST_F(ExploreJourney, TheListsLeadToAnotherStageWhereAHeroWhoIsGoneGivesWayToTheLeader) {
    enterStage();
    const int leader = gameData.exploreHeroId;
    tap(201, 300);
    wait(0.5);
    EXPECT_NE(gameData.exploreHeroId, leader);
    EXPECT_TRUE(played("jump"));

    press("探险_返回按钮");
    wait(1);
    snap("explore-stages");
    // A badge begins at its place on the row rather than centred on it, which would cut it at the row's edge.
    EXPECT_NEAR(expect("已通关").bounds.left(), 54 + 20, 1);
    press("返回按钮");
    wait(1);
    snap("explore-areas");
    press("落日荒原");
    EXPECT_EQ(gameData.dup_id, 2201);
    press("返回按钮");
    press("桃花溪");
    EXPECT_EQ(gameData.dup_id, -1);

    gameData.exploreHeroId = 987654;
    findById(gameData.searchDupList.front()->dup, 2102)->state = STAGE_OPEN;
    GLUserData::save(SLOT_AUTO_EXPLORE, "true");
    press("落英林");
    expect("桃花溪 - 落英林");
    EXPECT_EQ(gameData.exploreHeroId, leader);
    press("自动探险按钮1");
    expect("通关后才可以使用自动探险啊!");
    EXPECT_EQ(GLUserData::load(SLOT_AUTO_EXPLORE), "false");
    EXPECT_EQ(sent(kStep), 0u);
}

TEST_F(ExploreJourney, IdleBubblesAreSeenOnlyAtTheirPlacesAndOnlyOverATeam) {
    enterStage();
    // Above the team's icons, by slot.
    constexpr Point kPlaces[] = {{195, 380}, {281, 380}, {401, 380}, {361, 380}, {451, 380}};
    const auto bubblesSeen = [&](float seconds) {
        int seen = 0;
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            wait(0.1);
            for (const driver::Shown& bubble : driver::Screen().all("对话框2")) {
                ++seen;
                const Point middle = bubble.bounds.centre();
                EXPECT_TRUE(std::ranges::any_of(
                    kPlaces, [&](Point at) { return std::hypot(middle.x - at.x, middle.y - at.y) < 2; }))
                    << "at " << middle.x << ", " << middle.y;
            }
        }
        return seen;
    };
    // Long enough for two bubbles at least.
    EXPECT_GT(bubblesSeen(30), 0);

    // Heroes whose data names no leader or member have no icons to talk above; heroes that all claim to lead
    // share the leader's slot, and the talk keeps to the five places.
    for (const int leading : {0, 1}) {
        for (const auto& hero : gameData.heroList) {
            hero->is_leader = leading;
            hero->inteam = 0;
        }
        MainFrameScene::setContentVIew(SearchView::create());
        expect("完成度: 0 %");
        if (leading == 0) EXPECT_EQ(bubblesSeen(20), 0);
        if (leading == 1) EXPECT_GT(bubblesSeen(30), 0);
    }
}

Json::Value gateChatRows(int count) {
    const HeroData& hero = *gameData.heroList.front();
    Json::Value lines;
    for (int id = 1; id <= count; ++id) {
        Json::Value& line = lines.append({});
        line["id"] = id;
        line["player_name"] = "同伴";
        line["remark"] = fmt::format("第{}句", id);
        line["filesign"] = hero.filesign;
        line["five_e"] = hero.five_e;
    }
    return lines;
}

constexpr const char* kGateEntered =
    R"({"state": true, "title": "幽冥之门", "step_phy": 3, "finish_rate": 40})";

TEST_F(ExploreJourney, AGateChatStartsNearItsNewestLinesAndAsksOnEveryTickWhileNoAnswerComes) {
    loginAs();
    DimenGateTalkData::shareCreate().createData(gateChatRows(12), 8);
    server().replaceAnswer(kEnter, kGateEntered);
    server().holdAnswer("10092", Server::kAlways);
    MainFrameScene::setContentVIew(SearchView::createInGate(8));
    expect("幽冥之门");
    // Held answers are not waited for, so each check leaves the request some frames to arrive.
    waitUntil([&] { return sent("10092") == 1; });

    // A tick is 1.5 s; the fourth one asks again, and so does each after it.
    wait(1.6);
    EXPECT_TRUE(shows("第8句"));
    EXPECT_TRUE(shows("第4句"));
    EXPECT_FALSE(shows("第9句"));
    EXPECT_FALSE(shows("第3句"));
    wait(3);
    EXPECT_EQ(sent("10092"), 1u);
    wait(2);
    EXPECT_EQ(sent("10092"), 2u);
    wait(1.5);
    EXPECT_EQ(sent("10092"), 3u);
    EXPECT_TRUE(shows("第12句"));
    EXPECT_FALSE(shows("第7句"));
    server().answerNormally();
    server().releaseAnswers();
}

TEST_F(ExploreJourney, ARefusedGateChatSaysWhyOnlyOnceItsResendsRunOutAndAsksAgainOnItsTicks) {
    loginAs();
    server().replaceAnswer(kEnter, kGateEntered);
    server().refuseRequest("10092", "聊天暂停", 1, Server::kAlways);
    MainFrameScene::setContentVIew(SearchView::createInGate(8));
    expect("幽冥之门");
    // Silent while the resends run, then the fifth failure in a row is told.
    while (sent("10092") < 5u) {
        ASSERT_FALSE(shows("聊天暂停")) << sent("10092") << " sent";
        wait(0.25);
    }
    expect("聊天暂停");
    const size_t told = sent("10092");
    wait(10);
    EXPECT_GT(sent("10092"), told);
    server().answerNormally();
}

TEST_F(ExploreJourney, AGateShowsItsOwnChatAndTakesItsOwnSteps) {
    loginAs();
    const Json::Value ofAnotherGate = gateChatRows(30);
    DimenGateTalkData::shareCreate().createData(ofAnotherGate, 7);
    server().replaceAnswer(kEnter, kGateEntered);
    server().replaceAnswer("10092",
                           R"({"state": true, "other_player_msg": )" + gateChatRows(6).toStyledString() + "}",
                           200, Server::kAlways);
    MainFrameScene::setContentVIew(SearchView::createInGate(8));
    expect("幽冥之门");
    EXPECT_EQ(lastRequest(kEnter)["dup_main_id"].asInt(), EXPLORE_GATE_MODE);
    expect("第1句", 2);
    expect("第6句");
    wait(5);
    snap("explore-gate");
    EXPECT_FALSE(shows("第1句"));
    EXPECT_EQ(lastRequest("10092")["id"].asInt(), 6);

    const int before = stamina();
    server().replaceAnswer("10089",
                           R"({"state": true, "event_title": "!", "type": 10, "game_data": {"gameid": 2}})");
    takeStep();
    EXPECT_EQ(stamina(), before - 3);
    awaitStepEnd();
    EXPECT_EQ(lastRequest("10089")["gate_id"].asInt(), 8);
    EXPECT_EQ(lastRequest(kDodge)["dup_id"].asInt(), -1);
    press("探险_返回按钮");
    expectView(VIEW_GATE_LIST);
    EXPECT_EQ(gameData.exploreGateMode, 0);
}

TEST_F(ExploreJourney, AChatAnswerThatComesOnceItsGateIsLeftLeavesTheNextGatesChatAlone) {
    // The veteran explores gate 2 with friends; gate 3 is a copy of it with a chat of its own.
    editAccount([](Account& account) { account.stamina.value = 150; });
    loginAs();
    server().editWorld([](World& world) {
        OpenGate other = world.gates.at(1);
        other.id = 3;
        other.chat = {{other.creator, "另一扇门"}};
        world.gates.push_back(other);
    });
    server().holdAnswer("10092");
    MainFrameScene::setContentVIew(SearchView::createInGate(2));
    expect("完成度");
    waitUntil([&] { return sent("10092") == 1; });
    press("探险_返回按钮");
    expectView(VIEW_GATE_LIST);

    MainFrameScene::setContentVIew(SearchView::createInGate(3));
    expect("另一扇门", 6);
    const std::size_t asked = sent("10092");
    server().releaseAnswers();
    wait(1);
    EXPECT_EQ(DimenGateTalkData::shareCreate().talkGateId, 3);
    // Its next request goes on from the line it holds.
    waitUntil([&] { return sent("10092") > asked; });
    EXPECT_EQ(lastRequest("10092")["id"].asInt(), 1);
}

TEST_F(ExploreJourney, AGateStepThatMeetsTheBossHasPaidItsGainsWhenTheBoardIsLeft) {
    editAccount([](Account& account) {
        account.exploration.queued = {{kStageBossEvent}};
        // Overfull, so that no regeneration poll brings the server's figures in the meantime.
        account.stamina.value = 150;
    });
    loginAs();
    press("地图-次元之门文字");
    expectView(VIEW_GATE_LIST);
    wait(2);
    press("寒渊之门");
    press("探险绿按钮");
    expect("完成度: 25 %");
    takeStep();
    expectView(VIEW_FORMATION_CONFIRM);
    press("返回按钮1");
    expectView(VIEW_GATE_LIST);
    wait(2);
    expectClientToMatchServer();
}

}  // namespace
}  // namespace vaskor
