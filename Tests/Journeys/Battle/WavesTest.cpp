// Fights against the sandbox server, from the walk-in to the way back.
#include "BattleJourney.h"
#include "MainFrameScene.h"
#include "ScreenRoutes.h"
#include "engine/Audio.h"

namespace vaskor {
namespace {

/// One step of a walk-in: when it begins and how long its move takes (in units), how far below the walk's
/// start it takes the ground, and its footfall, which sounds half a unit into it.
struct WalkStep {
    float begins, moves, lowers;
    const char* foot;
};
constexpr WalkStep kWalk[] = {{0, 1, 65, "m_flght_runstep0.wav"},
                              {0.9f, 0.9f, 130, "m_flght_runstep1.wav"},
                              {1.8f, 0.9f, 195, "m_flght_runstep0.wav"},
                              {2.7f, 0.9f, 260, "m_flght_runstep1.wav"}};

/// Where the ground stands that many units into a walk that began at `start`. A step that begins while the
/// one before still moves takes over from wherever that one has got to.
float walkedGround(float start, float units) {
    const WalkStep* moving = nullptr;
    float from = start;
    const auto along = [&](float at) {
        const float done = std::min(1.0f, (at - moving->begins) / moving->moves);
        return from + (start - moving->lowers - from) * done;
    };
    for (const WalkStep& walk : kWalk) {
        if (units < walk.begins) break;
        if (moving) from = along(walk.begins);
        moving = &walk;
    }
    return moving ? along(units) : start;
}

class Waves : public BattleJourney {
protected:
    Waves() { loginAs(); }

    void ambush(std::set<int> places) {
        editAccount([&](sandbox::Account& account) { account.ambushes = {{1, places}}; });
    }

    void askToRevive(int position, int price) {
        tap(CardSprite::homePointOf(position));
        expect(fmt::format("需要花费 {} 铜钱复活英雄?您当前还有 {} 铜钱", price, account().coin), 1);
        press(Target("确定").exactly());
    }

    /// Fights by itself with the hero of the board's first place felled in the first wave, until the wave's
    /// end has cleared the dead marks; gives that place.
    int autoFightUntilTheFallenRise() {
        GLUserData::save(SLOT_AUTO_FIGHT, "true");
        const int fallen = placeOf(0);
        ambush({fallen});
        enterStage();
        const auto& entry = gameData.playerData.fightFormList.at(0);
        waitUntil([&] { return entry->isDead; });
        // Auto-fight clears the dead marks when the wave ends, and asks for the next one a moment later.
        waitUntil([&] { return !entry->isDead; });
        return fallen;
    }

    static Ref<HeroForm> entryAt(int position) {
        const auto& board = gameData.playerData.fightFormList;
        return *std::ranges::find_if(board, [&](const auto& form) { return form->pos == position; });
    }

    /// What the latest wave request says of that position.
    Json::Value requestedAt(int position) {
        const Json::Value request = lastRequest(kWave);
        for (const Json::Value& place : request["battle_array"]) {
            if (place["pos"] == position) return place;
        }
        return {};
    }
};

TEST_F(Waves, ThreeAreFoughtAndTheRewardsReachTheStore) {
    const int coins = gameData.playerData.coin;
    enterStage();
    const auto ally = gameData.fightingFriendList.front();
    EXPECT_FALSE(view(VIEW_FORMATION_CONFIRM));
    EXPECT_TRUE(shows("第一战役"));
    EXPECT_EQ(cardsAt(gameData.playerData.friend_pos).size(), 1);
    snap("battle-walk");
    expect("回合1.png");
    wait(0.2);
    snap("battle-banner");
    expect("回合 1/30");
    wait(1.1);
    snap("battle-blow");
    press(kForward);
    expect("回合2.png");
    EXPECT_TRUE(shows("第二战役"));
    EXPECT_EQ(lastRequest(kWave)["area"], 102);
    EXPECT_EQ(lastRequest(kWave)["help_fight_player_id"], ally->player_id);
    EXPECT_EQ(requestedAt(gameData.playerData.friend_pos)["hero_id"], ally->id);
    press(kForward);
    expect("战斗UI-BOSS");
    wait(0.2);
    snap("battle-boss");

    expect("战斗胜利1");
    tap(kScreenCentre);
    ASSERT_TRUE(view(VIEW_BATTLE)) << "a tap in the first two seconds does not leave";
    wait(1);
    snap("battle-victory");
    // Each star lands on its place, and the places stand in the middle of the board.
    const auto stars = driver::Screen().all(Target("结算-星星.png").exactly());
    const auto places = driver::Screen().all(Target("结算-星星底.png").exactly());
    ASSERT_EQ(stars.size(), 3);
    ASSERT_EQ(places.size(), 3);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_LT((stars[i].middle - places[i].middle).length(), 1) << i;
    }
    EXPECT_NEAR(places[1].middle.x, 320, 1);
    EXPECT_EQ(gameData.heroList.size(), account().heroes.size());
    EXPECT_EQ(gameData.equipList.size(), account().equipment.size());
    EXPECT_EQ(gameData.playerData.coin, coins) << "the player record waits for the hub";
    EXPECT_TRUE(shows(Target(std::to_string(account().coin - coins)).exactly()));

    tap(kScreenCentre);
    EXPECT_FALSE(view(VIEW_BATTLE) || preViewForBattle);
    EXPECT_EQ(gameData.playerData.coin, account().coin);
    EXPECT_EQ(MainFrameScene::battleffan, ally);
    EXPECT_EQ(sent(kResult), 1);
}

TEST_F(Waves, EachWalkInIsFourStepsOf65PointsToAlternatingFootfalls) {
    enterStage();
    const Node& ground = *picturesOnBattle("scene_").at(0)->parent();
    const float framesPerUnit = BattleScene::getDur1() * 60;
    // One frame of the fastest step's motion, for a step that the timer begins on the next frame.
    const float slack = 80 / framesPerUnit + 0.5f;

    for (const float start : {0.0f, -260.0f}) {
        SCOPED_TRACE(start);
        std::vector<std::pair<std::int64_t, float>> heights;
        std::vector<std::pair<std::string, std::int64_t>> footfalls;
        const std::int64_t end = frame() + static_cast<std::int64_t>(6 * framesPerUnit);
        for (std::size_t heard = audio::played().size(); frame() < end; heard = audio::played().size()) {
            step();
            heights.emplace_back(frame(), ground.position().y);
            for (std::size_t i = heard; i < audio::played().size(); ++i) {
                if (audio::played()[i].find("runstep") != std::string::npos) {
                    footfalls.emplace_back(audio::played()[i], frame());
                }
            }
        }
        // The first step moves 65 points in a unit, so its first lowered frame tells when the walk began.
        const auto first =
            std::ranges::find_if(heights, [&](const auto& height) { return height.second < start; });
        ASSERT_NE(first, heights.end());
        const float began = static_cast<float>(first->first) - (start - first->second) / 65 * framesPerUnit;
        const auto unitsIn = [&](std::int64_t at) {
            return (static_cast<float>(at) - began) / framesPerUnit;
        };

        ASSERT_EQ(footfalls.size(), 4);
        for (std::size_t i = 0; i < footfalls.size(); ++i) {
            EXPECT_EQ(footfalls[i].first, kWalk[i].foot) << i;
            // Heard on the first frame at or after half a unit into its step: the timer ticks on frames.
            const float framesLate = (unitsIn(footfalls[i].second) - kWalk[i].begins - 0.5f) * framesPerUnit;
            EXPECT_GE(framesLate, -0.25f) << i;
            EXPECT_LE(framesLate, 1.25f) << i;
        }
        for (const auto& [at, y] : heights) EXPECT_NEAR(y, walkedGround(start, unitsIn(at)), slack) << at;
        EXPECT_FLOAT_EQ(ground.position().y, start - 260) << "the ground is never put back";
        press(kForward);
    }
}

TEST_F(Waves, ALostOneEndsTheBattleWhichLeavesByItself) {
    ambush({0, 2, 4, 6, 8, 10});
    enterStage();
    expect("战斗失败1");
    expect("小提示:");
    wait(1);
    snap("battle-defeat");
    EXPECT_TRUE(played("battlelose"));
    waitUntil([&] { return !view(VIEW_BATTLE); }, 8);
    EXPECT_EQ(sent(kWave), 1);
    EXPECT_FALSE(views().empty());
}

TEST_F(Waves, SwapsAndRevivesBetweenThemReachTheNextRequest) {
    const int first = placeOf(0), second = placeOf(1), third = placeOf(2), living = placeOf(3);
    const int firstId = gameData.playerData.fightFormList[0]->id;
    const int livingId = gameData.playerData.fightFormList[3]->id;
    ambush({first, second, third});
    enterStage();
    expect(kForward);
    EXPECT_EQ(count("点击復活"), 3);
    wait(0.8);
    snap("battle-between-waves");

    drag(CardSprite::homePointOf(living), {320, 470});
    wait(0.3);
    EXPECT_EQ(cardsAt(living).at(0)->position(), CardSprite::homePointOf(living));

    // The dead hero is revived on its new place, which must leave the card that it was swapped with alone.
    drag(CardSprite::homePointOf(first), CardSprite::homePointOf(living));
    wait(0.3);
    const int coins = account().coin;
    askToRevive(living, 1000);
    askToRevive(second, 2000);
    EXPECT_EQ(gameData.playerData.coin, coins - 3000);
    for (const int position : {first, second, living}) {
        ASSERT_EQ(cardsAt(position).size(), 1);
        EXPECT_FALSE(cardsAt(position)[0]->isDead());
    }

    const Point forward = expect(kForward).middle;
    tap(forward);
    tap(forward);
    expect("回合2.png");
    EXPECT_EQ(sent(kWave), 2);
    EXPECT_EQ(requestedAt(living)["hero_id"], firstId);
    EXPECT_EQ(requestedAt(living)["type"], 0);
    EXPECT_EQ(requestedAt(first)["hero_id"], livingId);
    EXPECT_EQ(requestedAt(third)["type"], -1);
    EXPECT_TRUE(cardsAt(third).at(0)->isDead());
}

// The battle keeps one point of pick-up: a finger that picks up a second card moves the point from which the
// first finger is measured, so the first no longer taps its dead card.
TEST_F(Waves, AFingerIsMeasuredFromWhereTheLastCardWasPickedUp) {
    const int first = placeOf(0), second = placeOf(1);
    ambush({first, second});
    enterStage();
    expect(kForward);
    const Point onFirst = CardSprite::homePointOf(first), onSecond = CardSprite::homePointOf(second);
    ASSERT_GT(std::max(std::abs(onFirst.x - onSecond.x), std::abs(onFirst.y - onSecond.y)), 11);
    auto& touches = director().touches();
    touches.began(onFirst, 0);
    touches.began(onSecond, 1);
    touches.moved(onFirst + Point{1, 0}, 0);
    touches.ended(onFirst + Point{1, 0}, 0);
    touches.ended(onSecond, 1);
    wait(0.3);
    EXPECT_FALSE(shows("需要花费"));

    tap(onFirst);
    EXPECT_TRUE(shows("需要花费"));
}

TEST_F(Waves, ADragThatOutlastsTheRequestSwapsNothing) {
    enterStage();
    const int first = placeOf(0), second = placeOf(1);
    const Point forward = expect(kForward).middle;
    server().holdAnswer(kWave);
    tap(forward);

    auto& touches = director().touches();
    touches.began(CardSprite::homePointOf(first));
    touches.moved(CardSprite::homePointOf(second));
    ASSERT_EQ(cardsAt(first).at(0)->position(), CardSprite::homePointOf(second));
    waitUntil([&] { return sent(kWave) == 2; });
    touches.ended(CardSprite::homePointOf(second));
    wait(0.3);
    EXPECT_EQ(placeOf(0), first);
    EXPECT_EQ(cardsAt(first).at(0)->position(), CardSprite::homePointOf(first));
}

TEST_F(Waves, TheSlotFramesWaitOutOfSightAndAnEarlierForwardButtonStaysBehindUnseen) {
    const auto homes = [] {
        std::vector<Point> points;
        for (const int position : {0, 2, 4, 6, 8, 10}) points.push_back(CardSprite::homePointOf(position));
        return points;
    }();
    const auto framesAt = [&] {
        std::vector<Point> places;
        for (const auto& frame : picturesOnBattle("战斗UI-卡片排阵框")) places.push_back(frame->position());
        return places;
    };
    const auto buttons = [&] {
        std::vector<Node*> found;
        for (const auto& face : picturesOnBattle(kForward)) found.push_back(face->parent());
        return found;
    };
    const std::vector<Point> away(6, Point(-2000, -2000));

    enterStage();
    EXPECT_EQ(framesAt(), away);
    waitUntil([&] { return !buttons().empty(); });
    EXPECT_EQ(buttons()[0]->position(), Point(320, -280));
    EXPECT_FALSE(buttons()[0]->visible());
    expect(kForward);
    EXPECT_EQ(buttons()[0]->position(), Point(320, 630));
    wait(2 * BattleScene::getDur1());
    EXPECT_THAT(framesAt(), testing::UnorderedElementsAreArray(homes));

    press(kForward);
    expect("回合2.png");
    EXPECT_EQ(framesAt(), away);
    ASSERT_EQ(buttons().size(), 1);
    EXPECT_EQ(buttons()[0]->position(), Point(320, 1080));
    EXPECT_FALSE(buttons()[0]->visible());

    expect(kForward);
    ASSERT_EQ(buttons().size(), 2);
    EXPECT_FALSE(buttons()[0]->visible());
    EXPECT_EQ(buttons()[1]->position(), Point(320, 630));
}

// Between waves every card counts for a swap, also one that is still gliding back to its place.
TEST_F(Waves, ATouchEndSwapsACardThatGlidesOverAnotherPlace) {
    enterStage();
    expect(kForward);
    const int glider = 0, covered = 2, tapped = 8;
    ASSERT_EQ(cardsAt(glider).size(), 1);
    ASSERT_EQ(cardsAt(tapped).size(), 1);
    const auto card = cardsAt(glider)[0];
    const auto gliding = entryAt(glider), passed = entryAt(covered);

    auto& touches = director().touches();
    touches.began(CardSprite::homePointOf(glider));
    touches.moved({560, 420});
    touches.ended({560, 420});
    ASSERT_EQ(gliding->pos, glider) << "dropped where it covers no other place";
    waitUntil([&] { return card->bounds().contains(CardSprite::homePointOf(covered)); }, 0.2);
    touches.began(CardSprite::homePointOf(tapped));
    touches.ended(CardSprite::homePointOf(tapped));
    wait(0.3);
    EXPECT_EQ(gliding->pos, covered);
    EXPECT_EQ(passed->pos, glider);
    EXPECT_EQ(card->getIndex(), covered);
    EXPECT_EQ(card->position(), CardSprite::homePointOf(covered));
    EXPECT_EQ(cardsAt(tapped).at(0)->position(), CardSprite::homePointOf(tapped));
}

// A cancelled touch leaves its card held, so the next drag carries it along with the card picked up.
TEST_F(Waves, ACardLeftHeldIsSwappedWithTheCardDroppedOnItsPlace) {
    enterStage();
    expect(kForward);
    const int left = 0, dragged = 2;
    ASSERT_EQ(cardsAt(left).size(), 1);
    ASSERT_EQ(cardsAt(dragged).size(), 1);
    const auto leftCard = cardsAt(left)[0], draggedCard = cardsAt(dragged)[0];
    const auto leftEntry = entryAt(left), draggedEntry = entryAt(dragged);

    auto& touches = director().touches();
    touches.began(CardSprite::homePointOf(left));
    touches.moved(CardSprite::homePointOf(left) + Point(0, 30));
    touches.cancelled();
    ASSERT_TRUE(leftCard->getMoving());
    touches.began(CardSprite::homePointOf(dragged));
    touches.moved(CardSprite::homePointOf(left));
    touches.ended(CardSprite::homePointOf(left));
    wait(0.3);
    EXPECT_EQ(leftCard->position(), CardSprite::homePointOf(dragged));
    EXPECT_EQ(draggedCard->position(), CardSprite::homePointOf(left));
    EXPECT_FALSE(leftCard->getMoving() || draggedCard->getMoving());
    EXPECT_EQ(leftEntry->pos, dragged);
    EXPECT_EQ(draggedEntry->pos, left);
}

// Asking again cannot change the server's mind, so a refused wave ends the battle without a result, as a
// refused result does. By hand it is asked for once; auto-fight repeats it as it repeats any failure.
TEST_F(Waves, ARefusedWaveEndsTheBattleUnsettled) {
    for (const auto& [automatic, requests] : {std::pair{false, 1U}, {true, 5U}}) {
        SCOPED_TRACE(automatic);
        GLUserData::save(SLOT_AUTO_FIGHT, automatic ? "true" : "false");
        server().refuseRequest(kWave, "服务器繁忙", 1, sandbox::Server::kAlways);
        const std::size_t before = sent(kWave);
        replay(R"({"fight_ani": [{"type": 2, "state": true}]})");
        if (!automatic) press(kForward);
        expect("服务器繁忙");
        EXPECT_FALSE(shows("点击确定重试"));
        press(Target("确定").exactly());
        wait(3);
        EXPECT_EQ(sent(kWave) - before, requests);
        EXPECT_FALSE(view(VIEW_BATTLE) || preViewForBattle);
        EXPECT_FALSE(views().empty());
        // This battle has no ally.
        EXPECT_EQ(lastRequest(kWave)["help_fight_player_id"], -1);
        EXPECT_EQ(requestedAt(gameData.playerData.friend_pos)["hero_id"], -1);
    }
}

// The server has fought the second wave already, so asking again must bring the same wave.
TEST_F(Waves, AWaveWhoseAnswerIsLostIsAskedForAgainByTheButton) {
    enterStage();
    server().dropAnswer(kWave);
    press(kForward);
    waitUntil([&] { return sent(kWave) == 2; });
    wait(3);
    press(kForward);
    expect("回合2.png");
    EXPECT_EQ(sent(kWave), 3);
    press(kForward);
    expect("战斗胜利1");
}

// Such a battle could never be settled: the server refuses the result of a fight that it has not ended.
TEST_F(Waves, AWaveThatDoesNotSayHowItEndsIsTakenForAFailure) {
    const auto withoutEnd = [](const std::string& body) {
        Json::Value answer = GLJson::parseJson(body);
        answer.removeMember("fight_ani");
        return Json::FastWriter().write(answer);
    };
    driver::openStageBoard(*this, "断桥伏兵");
    server().rewriteAnswer(kWave, withoutEnd);
    press("确认战斗按钮");
    expect("网络读取失败!");
    EXPECT_EQ(view(VIEW_BATTLE), nullptr);
    press(Target("确定").exactly());

    replay(R"({"fight_ani": [{"type": 2, "state": true}]})");
    server().rewriteAnswer(kWave, withoutEnd);
    press(kForward);
    wait(3);
    expect(kForward);
    EXPECT_EQ(sent(kResult), 0U);
    press(kForward);
    expectGone(kForward, 3);
}

TEST_F(Waves, OnlyARefusedReviveOffersCoins) {
    const int fallen = placeOf(0);
    ambush({fallen});
    enterStage();
    expect(kForward);
    const auto before = texts();

    server().replaceAnswer(kRevive, "", 500);
    askToRevive(fallen, 1000);
    wait(2);
    EXPECT_EQ(texts(), before);

    server().refuseRequest(kRevive, "铜钱不足");
    askToRevive(fallen, 1000);
    wait(2);
    EXPECT_NE(texts(), before);
    EXPECT_TRUE(cardsAt(fallen).at(0)->isDead());
}

// The answer of the wave that ended the fight may be lost. The player may still revive before asking for
// that wave again, which is then fought anew.
TEST_F(Waves, AReviveBeforeALostLastWaveIsAskedForAgainIsSold) {
    const int fallen = placeOf(0);
    editAccount([&](sandbox::Account& account) {
        account.ambushes = {{1, {fallen}}, {2, {0, 2, 4, 6, 8, 10}}};
    });
    enterStage();
    server().dropAnswer(kWave);
    press(kForward);
    waitUntil([&] { return sent(kWave) == 2; });
    expect(kForward);
    const int coins = account().coin;
    askToRevive(fallen, 1000);
    wait(1);
    EXPECT_FALSE(shows("您没有铜钱了"));
    EXPECT_FALSE(cardsAt(fallen).at(0)->isDead());
    EXPECT_EQ(account().coin, coins - 1000);
    EXPECT_EQ(gameData.playerData.coin, account().coin);
    press(kForward);
    expect("战斗失败1");
    EXPECT_EQ(sent(kWave), 3);
}

// A revive answered after its battle has gone changes nothing: the battle array may be that of a later battle
// by then, and the player record that the answer brings is older than the one that has come since.
TEST_F(Waves, AReviveAnsweredAfterItsBattleHasGoneRevivesNobodyLater) {
    const int fallen = placeOf(0);
    ambush({fallen});
    enterStage();
    expect(kForward);
    server().holdAnswer(kRevive);
    askToRevive(fallen, 1000);
    MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
    expectView(VIEW_MAIN);

    ambush({fallen});
    enterStage();
    expect(kForward);
    const auto& entry = gameData.playerData.fightFormList.at(0);
    ASSERT_TRUE(entry->isDead);
    server().releaseAnswers();
    wait(1);
    EXPECT_TRUE(entry->isDead);
    EXPECT_TRUE(cardsAt(fallen).at(0)->isDead());
    EXPECT_FALSE(shows("复活英雄") || shows("您没有铜钱了"));
    EXPECT_EQ(gameData.playerData.war_will, account().warWill.value);
    EXPECT_EQ(gameData.playerData.coin, account().coin);
}

TEST_F(Waves, AReviveAnsweredAfterItsBattleHasReturnedLeavesTheResultsPlayerRecord) {
    const int fallen = autoFightUntilTheFallenRise();
    server().holdAnswer(kRevive);
    const int coins = account().coin;
    askToRevive(fallen, 1000);
    waitUntil([&] { return !view(VIEW_BATTLE); }, 60);
    ASSERT_EQ(sent(kRevive), 1);
    ASSERT_EQ(gameData.playerData.coin, account().coin);
    ASSERT_GT(account().coin, coins - 1000) << "the battle has paid";
    server().releaseAnswers();
    wait(1);
    EXPECT_EQ(gameData.playerData.coin, account().coin);
}

// Auto-fight goes on behind the question, and revives everybody for free anyway.
TEST_F(Waves, AReviveConfirmedOnceTheNextWaveIsAskedForIsNotBought) {
    const int fallen = autoFightUntilTheFallenRise();
    tap(CardSprite::homePointOf(fallen));
    expect("需要花费 1000 铜钱复活英雄", 0.5);
    waitUntil([&] { return sent(kWave) == 2; });
    wait(0.2);
    press(Target("确定").exactly());
    wait(0.5);
    EXPECT_FALSE(shows("复活英雄"));
    EXPECT_EQ(sent(kRevive), 0);
}

TEST_F(Waves, AutoFightRunsThroughAndRevivesForFree) {
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    const int fallen = placeOf(0);
    ambush({fallen});
    enterStage();
    expect("坟墓UI");
    expect("回合2.png");
    EXPECT_EQ(requestedAt(fallen)["type"], 0);
    expect("战斗胜利1");
    EXPECT_EQ(sent(kWave), 3);
    EXPECT_EQ(sent(kRevive), 0);
}

TEST_F(Waves, FailingRequestsNeverThrowAWonFightAway) {
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    enterStage();
    server().dropAnswer(kWave, 5);
    waitUntil([&] { return sent(kWave) == 1 + 5; });
    press(Target("确定").exactly());

    server().dropAnswer(kResult, 5);
    press(kForward);
    expect("点击确定重试");
    EXPECT_EQ(sent(kResult), 5);
    press(Target("确定").exactly());
    expect("战斗胜利1");
    EXPECT_EQ(gameData.heroList.size(), account().heroes.size());
}

// Asking again cannot change the server's mind, so a refused result leaves the battle without one.
TEST_F(Waves, ARefusedResultEndsTheBattleUnsettled) {
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    server().refuseRequest(kResult, "战斗尚未结束", 1, 5);
    enterStage();
    expect("战斗尚未结束");
    EXPECT_FALSE(shows("点击确定重试"));
    EXPECT_EQ(sent(kResult), 5);
    press(Target("确定").exactly());
    EXPECT_FALSE(view(VIEW_BATTLE) || preViewForBattle);
    EXPECT_FALSE(views().empty());
}

// The battle may be replaced from outside while its result is on the way. What the server has paid is still
// the player's, but nothing of the battle shows over the screen that took its place, and a failed answer is
// not asked for again.
TEST_F(Waves, AResultAnsweredAfterTheBattleHasGoneIsStoredUnseen) {
    GLUserData::save(SLOT_AUTO_FIGHT, "true");
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> rewrite;
    };
    const Case cases[] = {
        {"paid", {}},
        {"refused", [](const std::string&) { return R"({"state": false, "code": 1, "msg": "服务器繁忙"})"; }},
        {"not JSON", [](const std::string&) { return "<html></html>"; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t results = sent(kResult);
        const std::size_t heroes = gameData.heroList.size();
        const std::size_t equipment = gameData.equipList.size();
        server().holdAnswer(kResult, 1, each.rewrite);
        enterStage();
        waitUntil([&] { return sent(kResult) == results + 1; }, 60);
        MainFrameScene::setContentVIew(Routes::create(VIEW_MAIN));
        expectView(VIEW_MAIN);
        server().releaseAnswers();
        wait(3);
        EXPECT_THAT(views(), testing::ElementsAre(VIEW_MAIN));
        EXPECT_EQ(sent(kResult), results + 1);
        EXPECT_FALSE(shows("战斗结算-底") || shows("服务器繁忙") || shows("点击确定重试") ||
                     shows("网络不通"));
        if (each.rewrite) {
            EXPECT_EQ(gameData.heroList.size(), heroes);
            EXPECT_EQ(gameData.equipList.size(), equipment);
        } else {
            ASSERT_GT(account().heroes.size() + account().equipment.size(), heroes + equipment);
            EXPECT_EQ(gameData.heroList.size(), account().heroes.size());
            EXPECT_EQ(gameData.equipList.size(), account().equipment.size());
        }
    }
}

TEST_F(Waves, TheSpeedStaysOnceTheBattleIsOver) {
    const Target speed = Target("加速").within({540, 880, 100, 80});
    gameData.playerData.rmb = 1;
    replay(R"({"dup_end": true, "fight_ani": [{"type": 2, "state": true}]})");
    press(speed);
    ASSERT_EQ(BattleScene::getDur1(), 0.2f);
    expect("战斗胜利1");
    press(speed);
    EXPECT_EQ(BattleScene::getDur1(), 0.3f) << "the result is shown at the slowest speed";
    EXPECT_EQ(GLUserData::load(SLOT_BATTLE_SPEED), "2");
}

TEST_F(Waves, SpeedsAreGatedByLevelAndPaymentAndRemembered) {
    struct Case {
        int level, rmb;
        float onEntry;
        std::vector<float> afterTaps;
    };
    // Each battle starts with the speed that the one before has left.
    const Case cases[] = {{9, 1, 0.3f, {0.2f, 0.15f, 0.3f, 0.2f, 0.15f}},
                          {9, 1, 0.15f, {}},
                          {10, 0, 0.3f, {0.2f, 0.3f, 0.2f}},
                          {10, 0, 0.2f, {}},
                          {9, 0, 0.3f, {0.3f, 0.3f, 0.3f}}};
    for (const Case& each : cases) {
        gameData.playerData.level = each.level;
        gameData.playerData.rmb = each.rmb;
        replay("{}");
        EXPECT_EQ(BattleScene::getDur1(), each.onEntry);
        for (const float unit : each.afterTaps) {
            press(Target("加速").within({540, 880, 100, 80}));
            EXPECT_EQ(BattleScene::getDur1(), unit);
        }
        EXPECT_EQ(shows("提示-10级开启"), each.level < 10 && each.rmb == 0);
    }
}

}  // namespace
}  // namespace vaskor
