/*
 * Checks the driver that plays the game for tests and scripts: what it reads off the screen, how
 * it picks a target, when its clock waits for the network, which controls it calls dead and how it
 * answers script commands. The first tests build small scenes by hand and call the driver's
 * functions directly. The script tests send whole scripts through runScript, which turns the
 * output into one JSON reply for each line. Scenes are replaced or changed first and then stepped,
 * so that a frame has run before the driver judges them.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "DeadControls.h"
#include "GLJson.h"
#include "GLModeLayer.h"
#include "GameData.h"
#include "HubLayers.h"
#include "Journey.h"
#include "SceneTest.h"
#include "Script.h"
#include "Server/Server.h"
#include "Tags.h"
#include "engine/Clock.h"
#include "engine/EditBox.h"
#include "engine/Http.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "engine/Workers.h"

namespace vaskor {
namespace {

using testing::ElementsAre;

using DriverTest = SceneTest;

Ref<Label> label(const char* text) {
    return make<Label>(text, 24);
}

TEST_F(DriverTest, SeesOnlyWhatAPlayerCould) {
    // The two shadows lie one point apart in each direction, and texts() is expected to give them
    // as one, as for a text drawn twice to get a shadow.
    scene().add(label("shadow"), {101, 499});
    scene().add(label("shadow"), {100, 500});
    // The screen is 640 wide, so a label at x 900 is out of view.
    scene().add(label("off screen"), {900, 500});
    scene().add(label("faded"), {100, 300})->setOpacity(0);
    scene().add(make<Node>(), {.visible = false})->add(label("hidden"), {100, 200});
    // The window is 100 high, so the label at y 50 shows and the one at y 150 is clipped away.
    auto window = scene().add(ScrollView::create({200, 100}, ScrollView::Axis::Vertical, make<Layer>()));
    window->content()->add(label("inside"), {100, 50});
    window->content()->add(label("clipped"), {100, 150});

    EXPECT_THAT(texts(), ElementsAre("shadow", "inside"));
}

TEST_F(DriverTest, TargetsTellNamesakesApart) {
    scene().add(label("second row"), {100, 400});
    scene().add(label("buy"), {500, 390});
    scene().add(label("buy all"), {150, 300});
    // Added last but drawn first because of its z of -1, which makes it number 0 among the
    // matches.
    scene().add(label("buy"), {.at = Point(500, 500), .z = -1});

    // The middle of a label need not be a whole number, so it is rounded before the comparison.
    const auto rowOf = [this](const Target& target) { return std::round(expect(target).middle.y); };
    // Three labels contain "buy", in drawing order at y 500, 390 and 300. A bare target gives the
    // last drawn, which is "buy all".
    EXPECT_EQ(rowOf("buy"), 300);
    EXPECT_EQ(rowOf(Target("buy").exactly()), 390);
    EXPECT_EQ(rowOf(Target("buy").nth(0)), 500);
    // Nearness goes by row here: "buy" is 400 across but only 10 down from "second row", while
    // "buy all" is 50 across and 100 down.
    EXPECT_EQ(rowOf(Target("buy").near("second row")), 390);
    EXPECT_EQ(rowOf(Target("buy").within({0, 450, 640, 100})), 500);
    // Three matches are numbered 0 to 2, so number 3 finds nothing.
    EXPECT_FALSE(shows(Target("buy").nth(3)));
}

TEST_F(DriverTest, ClockWaitsForTransfersUnlessTheyAreHeldBack) {
    int answers = 0;
    const auto request = [&] { http::send({.url = server().url() + "res/list"}, [&](auto&) { ++answers; }); };

    // The answer takes 50 ms of real time, yet one step must be enough to receive it, so the step
    // has to wait for the transfer.
    server().delayAnswer("res/list", std::chrono::milliseconds(50));
    request();
    step();
    EXPECT_EQ(answers, 1);

    const std::time_t before = currentTime();
    // A held answer must not stop the clock: the five seconds of game time pass in full and the
    // count stays at 1 until the answer is released.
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
    // A tag alone does not make a layer a view. It has to be added to viewLayer, as the layer with
    // tag 2 is below.
    scene().add(make<Layer>(), {.tag = 1});
    EXPECT_THAT(views(), testing::IsEmpty());

    viewLayer.set(scene().add(make<Layer>()));
    const auto screen = viewLayer.add(make<Layer>(), {.tag = 2});
    viewLayer.add(make<Layer>(), {.tag = TAG_VIEW_DEFAULT});  // a screen without a view id
    EXPECT_THAT(views(), ElementsAre(2));
    EXPECT_EQ(view(2), screen);
}

// One button at a time, in each of the ways that a player may see it.
TEST_F(DriverTest, ADeadControlIsOneInSightDrawnAsLiveThatATapAtItsMiddleDoesNotReach) {
    struct Case {
        const char* name;
        // Gets a working button and its menu and changes them for the case, before a frame runs
        // and the check looks.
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
             // With a face for the switched-off state the player can see that the button is off,
             // so it is no finding.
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
             // The menu is off in this case and the ones after it, which alone would be a finding.
             // The empty result therefore shows that the button was left out for being covered,
             // off the screen or moving.
             menu.setEnabled(false);
             menu.parent()->add(make<ColorLayer>(Color{0, 0, 0, 255}));
         },
         nullptr},
        {"off the screen",
         [](Menu& menu, MenuItem& item) {
             menu.setEnabled(false);
             // The screen ends at x 640, so the button's middle lies outside it.
             item.setPosition({700, 500});
         },
         nullptr},
        {"moving",
         [](Menu& menu, MenuItem& item) {
             menu.setEnabled(false);
             // The move lasts 5 seconds, so it is still running after the single step before the
             // check.
             item.run(act::moveBy(5, {10, 0}));
         },
         nullptr},
    };
    for (const Case& test : cases) {
        // Each case has a layer of its own. It is removed at the end of the round, or its button
        // would be judged again in the next case.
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
            // The message is built only when the check fails, and then the list has a first
            // element to describe.
            EXPECT_THAT(dead, testing::IsEmpty()) << test.name << ": " << dead.front().describe();
        }
        screen->removeFromParent();
        step();
    }
}

// A wait layer that is hidden still takes every touch, so the check must judge it, but not while its answer
// is on its way: neither while the transfer runs, nor once it has ended and its answer waits for the next
// frame.
TEST_F(DriverTest, TheScreenStandsStillOnlyWhenNoAnswerIsOnItsWay) {
    const auto screen = scene().add(make<Layer>());
    screen->add(make<Menu>())->add(MenuItem::create(label("按钮"), nullptr, [](Node&) {}), {200, 300});
    // Hidden, but still listening for touches, so it takes the tap meant for the button.
    screen->add(make<GLModeLayer>(), {.visible = false});
    step();
    // Both lists of views are empty because the test adds plain layers and no view.
    const std::string dead =
        "a dead control on the screen [], on the hub []: \"按钮\" at 200 300 takes no tap: "
        "a hidden modal layer takes the tap";
    EXPECT_EQ(deadControlsReport(), dead);

    bool answered = false;
    server().delayAnswer("res/list", std::chrono::milliseconds(50));
    http::send({.url = server().url() + "res/list"}, [&](auto&) { answered = true; });
    // No step has run since the request was sent, so the transfer may still be going on and the
    // report must stay empty.
    EXPECT_EQ(deadControlsReport(), "") << "in flight";
    // Waits for the worker threads without running a frame. The transfer is over, but its callback
    // has not been called yet, which is the second moment at which the report must hold back.
    ASSERT_TRUE(workers::waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(deadControlsReport(), "") << "ended, its answer not yet handed over";
    step();
    ASSERT_TRUE(answered);
    EXPECT_EQ(deadControlsReport(), dead) << "answered, and the layer left standing";
}

TEST_F(DriverTest, APlayerCanBeLoadedWithoutAnyScreen) {
    // No scene is built here: the data alone is loaded, and it must match the sandbox server's
    // account.
    loadPlayer("veteran");
    EXPECT_EQ(gameData.playerData.id, server().account("veteran").id);
    EXPECT_EQ(gameData.heroList.size(), server().account("veteran").heroes.size());
}

// Runs a script and parses each line of output as one JSON reply. `passes` is the expected result
// of the whole script, which is false as soon as one command fails. A wrong result is reported
// without ending the test, so the replies still come back to the caller.
std::vector<Json::Value> runScript(driver::Driver& player, const std::string& script, bool passes) {
    std::istringstream in(script);
    std::stringstream out;
    EXPECT_EQ(driver::runScript(player, in, out), passes) << out.str();
    std::vector<Json::Value> replies;
    for (std::string line; std::getline(out, line);) replies.push_back(GLJson::parseJson(line));
    return replies;
}

// Owns a driver and gives each test an empty scene that is already running. The driver is a
// member, so it exists before the constructor's body replaces the scene.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() {
        director().replaceScene(make<Scene>());
        // The frame lets the new scene take over before a test fetches the running scene and adds
        // to it.
        player.step();
    }

    std::vector<Json::Value> run(const std::string& script, bool passes) {
        return runScript(player, script, passes);
    }

    driver::Driver player{{}};
};

TEST_F(ScriptTest, PlaysAndReports) {
    Scene& scene = *director().runningScene();
    // The box has no text yet, so the script finds it by its placeholder.
    auto box =
        scene.add(make<EditBox>(Size{300, 60}, nullptr, EditOptions{.placeholder = "昵称"}), {320, 600});
    // The label comes three seconds later, so the script's `expect` passes only if it waits for
    // the text to appear.
    scene.after(3, [&] { scene.add(label("later on"), {100, 200}); });
    // The space in the name checks that `shot` takes the rest of the line as one file name, as
    // `type` does with its text.
    const std::string file = player.dataFolder() / "a shot.png";

    const auto replies =
        run("# a comment\n\npress 昵称\ntype 你好 a\nexpect later on\nshot " + file + "\ndump", true);

    // Five commands give five replies. The comment and the empty line are not answered.
    ASSERT_EQ(replies.size(), 5U);
    EXPECT_EQ(box->text(), "你好 a");
    EXPECT_TRUE(std::filesystem::exists(file));
    const Json::Value& texts = replies.back()["texts"];
    EXPECT_EQ(texts[texts.size() - 1], GLJson::parseJson(R"({"text": "later on", "x": 100.0, "y": 200.0})"));
    EXPECT_EQ(replies.back()["nodes"], Node::liveCount());
}

// A node that shows a picture by name, without loading one.
class Picture : public Node {
public:
    // The size matters: a node without one has no visible area and would not count as drawn.
    Picture(std::string name, Size size) : name_(std::move(name)) { setSize(size); }
    // Showing a picture name makes the node one that covers what lies under it, and gives a button
    // its name.
    std::string_view shownPicture() const override { return name_; }

private:
    std::string name_;
};

// The text goes at 60 30, the middle of the 120 x 60 picture. A button with both is quoted with
// the picture first, as in "关闭.png" "关闭".
Ref<Node> picture(std::string name, std::string text = {}) {
    auto face = make<Picture>(std::move(name), Size{120, 60});
    if (!text.empty()) face->add(label(text.c_str()), {60, 30});
    return face;
}

TEST_F(ScriptTest, APressIsRefusedOnlyWhereAListenerOfferedTheTouchFirstTakesIt) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> arrange;
        const char* press;
        const char* error;  // null: the button is tapped
    };
    // Puts a second button exactly over the first. It has no handler, but it takes the tap all the
    // same.
    const auto menuOver = [](Scene& scene) {
        scene.add(make<Menu>())
            ->add(MenuItem::create(picture("关闭.png", "关闭"), nullptr, nullptr), {320, 480});
    };
    const Case cases[] = {
        {"a picture drawn over it",
         [](Scene& scene) {
             // A picture does not listen for touches, so the tap goes through to the button
             // although the button cannot be seen. The dead-control check, by contrast, goes by
             // what is in sight.
             scene.add(picture("体力槽.png"), {320, 480});
         },
         "按钮", nullptr},
        {"a coloured layer drawn over it",
         [](Scene& scene) {
             scene.add(make<ColorLayer>(Color{255, 255, 255, 255}, Size{400, 400}), {120, 280});
         },
         "按钮", nullptr},
        {"its name laid over it",
         [](Scene& scene) {
             // The label is drawn after the button, so pressing the label's text is taken to mean
             // the button beneath it.
             scene.add(label("名字"), {320, 480});
         },
         "名字", nullptr},
        {"a modal layer", [](Scene& scene) { scene.add(make<GLModeLayer>()); }, "按钮",
         "\"按钮\" at 320 480 is covered: a modal layer takes the tap; nothing was tapped"},
        {"a hidden modal layer", [](Scene& scene) { scene.add(make<GLModeLayer>())->setVisible(false); },
         "按钮", "\"按钮\" at 320 480 is covered: a hidden modal layer takes the tap; nothing was tapped"},
        {"a menu above", menuOver, "按钮",
         "\"按钮\" at 320 480 is covered: the button \"关闭.png\" \"关闭\" takes the tap; nothing was "
         "tapped"},
        {"a name under a menu above",
         [&](Scene& scene) {
             menuOver(scene);
             // Drawn before the menu because of its z of -1. The button then lies over the name
             // instead of under it, so the press is refused.
             scene.add(label("名字"), {.at = Point(320, 480), .z = -1});
         },
         "名字",
         "\"名字\" at 320 480 is covered: the button \"关闭.png\" \"关闭\" takes the tap; nothing was "
         "tapped"},
    };
    for (const Case& test : cases) {
        director().replaceScene(make<Scene>());
        player.step();
        Scene& scene = *director().runningScene();
        int taps = 0;
        scene.add(make<Menu>())
            ->add(MenuItem::create(label("按钮"), nullptr, Handler::unbound([&](Node&) { ++taps; })),
                  {320, 480});
        // Runs after the button is in place, so what the case adds at the same z is drawn over it.
        test.arrange(scene);
        player.step();
        const auto replies = run(std::string("press ") + test.press, !test.error);
        // jsoncpp reads a missing member as null and null as an empty string, so a reply without
        // an error compares equal to "".
        EXPECT_EQ(replies[0]["error"].asString(), test.error ? test.error : "") << test.name;
        EXPECT_EQ(taps, test.error ? 0 : 1) << test.name;
    }
}

TEST_F(ScriptTest, ANameThatSeveralThingsHoldMustBeOneOfThemWhole) {
    Scene& scene = *director().runningScene();
    std::vector<std::string> tapped;
    const auto menu = scene.add(make<Menu>());
    const auto button = [&](Ref<Node> face, Point at) {
        // Read before the face is moved into the item. The handler keeps its own copy, since this
        // variable ends with the call.
        const std::string name = driver::controlName(*face);
        menu->add(MenuItem::create(std::move(face), nullptr,
                                   Handler::unbound([&, name](Node&) { tapped.push_back(name); })),
                  at);
    };
    button(label("参拜"), {100, 800});
    button(label("参拜十次"), {400, 800});
    button(picture("技能重置.png"), {100, 600});
    button(label("技能重置说明"), {400, 600});
    button(label("确定"), {100, 400});
    button(label("确定"), {400, 400});

    // "参拜" is part of two names but the whole of one, so it is pressed. "技能重置" counts as whole
    // although the picture's name ends in .png. "参" is the whole of neither name, and "确定" is the
    // whole of two, so both are refused.
    const auto replies = run("press 参拜\npress 技能重置\npress 参\npress 确定", false);
    EXPECT_THAT(tapped, ElementsAre("参拜", "技能重置.png"));
    EXPECT_EQ(replies[2]["error"],
              "\"参\" is in the name of 2 things: \"参拜\" at 100 800, \"参拜十次\" at 400 800; "
              "nothing was tapped");
    EXPECT_EQ(replies[3]["error"],
              "\"确定\" is in the name of 2 things: \"确定\" at 100 400, \"确定\" at 400 400; "
              "nothing was tapped");
}

TEST_F(ScriptTest, ATapMustLieOnTheScreenAndAShotBeAPng) {
    const std::string png = player.dataFolder() / "a.PNG";
    const std::string jpeg = player.dataFolder() / "a.jpg";
    // The edges belong to the screen: 0 0 and 640 960 pass, while x 641 and y -1 are refused. The
    // file ending may be in capitals.
    const auto replies =
        run("tap 0 0\ntap 640 960\ntap 641 480\ntap 320 -1\nshot " + png + "\nshot " + jpeg, false);
    std::vector<std::string> errors;
    for (const auto& reply : replies) errors.push_back(reply["error"].asString());
    EXPECT_THAT(errors, ElementsAre("", "", "641 480 lies outside the screen, which is 640 x 960",
                                    "320 -1 lies outside the screen, which is 640 x 960", "",
                                    "a screenshot is a PNG file, so its name ends in .png: " + jpeg));
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_FALSE(std::filesystem::exists(jpeg));
}

TEST_F(ScriptTest, AGameInTheBackgroundCannotBeTouched) {
    director().pause();
    // No node is called "a" and no edit box is open, yet the error is about the background, so
    // that check comes first.
    for (const auto& reply : run("tap 1 1\ndrag 1 1 9 9\npress a\ntype a", false)) {
        EXPECT_EQ(reply["error"], "the game is in the background");
    }
}

TEST_F(ScriptTest, ABadCommandIsAnsweredAndTheRestStillRun) {
    // Covers an unknown command, missing, extra and unreadable arguments, numbers out of range,
    // names that are not on the screen, typing without an edit box and a folder that does not
    // exist.
    for (const std::string bad :
         {"jump", "tap 1", "tap 1 2 3", "wait x", "wait -1", "wait 1e30", "press", "dump all",
          "press nothing", "expect nothing", "type text", "shot /no/such/folder/a.png"}) {
        // The wait after the bad command must still be answered with ok, which shows that an error
        // does not end the script.
        const auto replies = run(bad + "\nwait 0.1", false);
        ASSERT_EQ(replies.size(), 2U) << bad;
        EXPECT_EQ(replies[0]["ok"], false) << bad;
        EXPECT_NE(replies[0]["error"].asString(), "") << bad;
        EXPECT_EQ(replies[1]["ok"], true) << bad;
    }
}

using HubScriptTest = Journey;

// The header's pictures lie over the round home button, and the map's picture over the system button.
TEST_F(HubScriptTest, PressesTheHubsButtonsUnderItsPictures) {
    loginAs();
    // The button is named by its picture without the ending. The pictures drawn over it take no
    // touch, so the press must reach it and open the view.
    runScript(*this, "press 首页-系统按钮", true);
    expectView(VIEW_SYSTEM);
    runScript(*this, "press 探险-按钮", true);
    expectView(VIEW_MAIN);
}

}  // namespace
}  // namespace vaskor
