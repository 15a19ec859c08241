#include <gmock/gmock.h>

#include <sstream>

#include "DeadControls.h"
#include "GLJson.h"
#include "GLModeLayer.h"
#include "GameData.h"
#include "HubLayers.h"
#include "SceneTest.h"
#include "Script.h"
#include "Server/Server.h"
#include "engine/Clock.h"
#include "engine/EditBox.h"
#include "engine/Http.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

using DriverTest = SceneTest;

Ref<Label> label(const char* text) {
    return make<Label>(text, 24);
}

TEST_F(DriverTest, SeesOnlyWhatAPlayerCould) {
    scene().add(label("shadow"), {101, 499});
    scene().add(label("shadow"), {100, 500});
    scene().add(label("off screen"), {900, 500});
    scene().add(label("faded"), {100, 300})->setOpacity(0);
    scene().add(make<Node>(), {.visible = false})->add(label("hidden"), {100, 200});
    auto window = scene().add(ScrollView::create({200, 100}, ScrollView::Axis::Vertical, make<Layer>()));
    window->content()->add(label("inside"), {100, 50});
    window->content()->add(label("clipped"), {100, 150});

    EXPECT_THAT(texts(), ElementsAre("shadow", "inside"));
}

TEST_F(DriverTest, TargetsTellNamesakesApart) {
    scene().add(label("second row"), {100, 400});
    scene().add(label("buy"), {500, 390});
    scene().add(label("buy all"), {150, 300});
    scene().add(label("buy"), {.at = Point(500, 500), .z = -1});

    const auto rowOf = [this](const Target& target) { return std::round(expect(target).middle.y); };
    EXPECT_EQ(rowOf("buy"), 300);
    EXPECT_EQ(rowOf(Target("buy").exactly()), 390);
    EXPECT_EQ(rowOf(Target("buy").nth(0)), 500);
    EXPECT_EQ(rowOf(Target("buy").near("second row")), 390);
    EXPECT_EQ(rowOf(Target("buy").within({0, 450, 640, 100})), 500);
    EXPECT_FALSE(shows(Target("buy").nth(3)));
}

TEST_F(DriverTest, ClockWaitsForTransfersUnlessTheyAreHeldBack) {
    int answers = 0;
    const auto request = [&] { http::send({.url = server().url() + "res/list"}, [&](auto&) { ++answers; }); };

    server().delayAnswer("res/list", std::chrono::milliseconds(50));
    request();
    step();
    EXPECT_EQ(answers, 1);

    const std::time_t before = currentTime();
    server().holdAnswer("res/list");
    request();
    wait(5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(currentTime() - before, 5);

    server().releaseAnswers();
    step();
    EXPECT_EQ(answers, 2);
}

TEST_F(DriverTest, ViewsAreThoseOfTheHubsContentLayer) {
    scene().add(make<Layer>(), {.tag = 1});
    EXPECT_THAT(views(), testing::IsEmpty());

    viewLayer.set(scene().add(make<Layer>()));
    const auto screen = viewLayer.add(make<Layer>(), {.tag = 2});
    EXPECT_THAT(views(), ElementsAre(2));
    EXPECT_EQ(view(2), screen);
}

// One button at a time, in each of the ways that a player may see it.
TEST_F(DriverTest, ADeadControlIsOneInSightDrawnAsLiveThatATapAtItsMiddleDoesNotReach) {
    struct Case {
        const char* name;
        std::function<void(Menu&, MenuItem&)> arrange;
        const char* cause;  // null: no finding
    };
    const Case cases[] = {
        {"live", [](Menu&, MenuItem&) {}, nullptr},
        {"menu off", [](Menu& menu, MenuItem&) { menu.setEnabled(false); }, "its menu is switched off"},
        {"off without a face", [](Menu&, MenuItem& item) { item.setEnabled(false); },
         "it is switched off and has no face that shows it"},
        {"off with a face",
         [](Menu&, MenuItem& item) {
             item.setDisabledFace(label("off"));
             item.setEnabled(false);
         },
         nullptr},
        {"hidden modal",
         [](Menu& menu, MenuItem&) { menu.parent()->add(make<GLModeLayer>())->setVisible(false); },
         "a hidden modal layer takes the tap"},
        {"transparent", [](Menu& menu, MenuItem& item) { menu.setEnabled(false), item.setOpacity(0); },
         nullptr},
        {"covered",
         [](Menu& menu, MenuItem&) {
             menu.setEnabled(false);
             menu.parent()->add(make<ColorLayer>(Color{0, 0, 0, 255}));
         },
         nullptr},
        {"off the screen",
         [](Menu& menu, MenuItem& item) {
             menu.setEnabled(false);
             item.setPosition({700, 500});
         },
         nullptr},
        {"moving",
         [](Menu& menu, MenuItem& item) {
             menu.setEnabled(false);
             item.run(act::moveBy(5, {10, 0}));
         },
         nullptr},
    };
    for (const Case& test : cases) {
        const auto screen = scene().add(make<Layer>());
        const auto menu = screen->add(make<Menu>());
        const auto item = menu->add(MenuItem::create(label("按钮"), nullptr, [](Node&) {}), {200, 300});
        test.arrange(*menu, *item);
        step();
        const auto dead = driver::deadControls();
        if (test.cause) {
            ASSERT_EQ(dead.size(), 1U) << test.name;
            EXPECT_EQ(dead[0].describe(), fmt::format("\"按钮\" at 200 300 takes no tap: {}", test.cause));
        } else {
            EXPECT_THAT(dead, testing::IsEmpty()) << test.name << ": " << dead.front().describe();
        }
        screen->removeFromParent();
        step();
    }
}

TEST_F(DriverTest, APlayerCanBeLoadedWithoutAnyScreen) {
    loadPlayer("veteran");
    EXPECT_EQ(gameData.playerData.id, server().account("veteran").id);
    EXPECT_EQ(gameData.heroList.size(), server().account("veteran").heroes.size());
}

class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        director().replaceScene(make<Scene>());
        player.step();
    }

    std::vector<Json::Value> run(const std::string& script, bool passes) {
        std::istringstream in(script);
        std::stringstream out;
        EXPECT_EQ(driver::runScript(player, in, out), passes) << out.str();
        std::vector<Json::Value> replies;
        for (std::string line; std::getline(out, line);) replies.push_back(GLJson::parseJson(line));
        return replies;
    }

    driver::Driver player{{}};
};

TEST_F(ScriptTest, PlaysAndReports) {
    Scene& scene = *director().runningScene();
    auto box =
        scene.add(make<EditBox>(Size{300, 60}, nullptr, EditOptions{.placeholder = "昵称"}), {320, 600});
    scene.after(3, [&] { scene.add(label("later on"), {100, 200}); });
    const std::string file = player.dataFolder() / "a shot.png";

    const auto replies =
        run("# a comment\n\npress 昵称\ntype 你好 a\nexpect later on\nshot " + file + "\ndump", true);

    ASSERT_EQ(replies.size(), 5U);
    EXPECT_EQ(box->text(), "你好 a");
    EXPECT_TRUE(std::filesystem::exists(file));
    const Json::Value& texts = replies.back()["texts"];
    EXPECT_EQ(texts[texts.size() - 1], GLJson::parseJson(R"({"text": "later on", "x": 100.0, "y": 200.0})"));
    EXPECT_EQ(replies.back()["nodes"], Node::liveCount());
}

TEST_F(ScriptTest, APressOnWhatIsCoveredIsAnErrorAndTapsNothing) {
    Scene& scene = *director().runningScene();
    int taps = 0;
    const auto menu = scene.add(make<Menu>());
    menu->add(MenuItem::create(label("按钮"), nullptr, Handler::unbound([&](Node&) { ++taps; })), {320, 480});
    const auto sheet = scene.add(make<ColorLayer>(Color{255, 255, 255, 255}, Size{400, 400}), {120, 280});

    const auto covered = run("press 按钮", false);
    EXPECT_EQ(covered[0]["error"], "按钮 is covered at 320 480 by a coloured layer; nothing was tapped");
    sheet->setVisible(false);
    run("press 按钮", true);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScriptTest, AGameInTheBackgroundCannotBeTouched) {
    director().pause();
    for (const auto& reply : run("tap 1 1\ndrag 1 1 9 9\npress a\ntype a", false)) {
        EXPECT_EQ(reply["error"], "the game is in the background");
    }
}

TEST_F(ScriptTest, ABadCommandIsAnsweredAndTheRestStillRun) {
    for (const std::string bad :
         {"jump", "tap 1", "tap 1 2 3", "wait x", "wait -1", "wait 1e30", "press", "dump all",
          "press nothing", "expect nothing", "type text", "shot /no/such/folder/a.png"}) {
        const auto replies = run(bad + "\nwait 0.1", false);
        ASSERT_EQ(replies.size(), 2U) << bad;
        EXPECT_EQ(replies[0]["ok"], false) << bad;
        EXPECT_NE(replies[0]["error"].asString(), "") << bad;
        EXPECT_EQ(replies[1]["ok"], true) << bad;
    }
}

}  // namespace
}  // namespace vaskor
