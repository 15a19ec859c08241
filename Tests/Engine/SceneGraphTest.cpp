// The rules of nodes, time and touch that screens rely on without saying so.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/ScrollView.h"

namespace engine {
namespace {

// Puts a fresh scene into the shared director and spends one step on it before the test begins.
// Tests move time by whole steps of a sixtieth of a second and send touches directly, so nothing
// depends on real time. What happens is written to `events` one letter at a time, which makes the
// order easy to compare.
class SceneGraph : public testing::Test {
protected:
    SceneGraph() {
        director().replaceScene(scene);
        director().step();
    }
    // The director outlives the fixture and must not keep this test's scene for the next one.
    ~SceneGraph() override { director().shutDown(); }

    static void steps(int count) {
        while (count-- > 0) director().step();
    }
    static void tap(Point at) {
        director().touches().began(at);
        director().touches().ended(at);
    }
    static Ref<Node> box(Size size) {
        auto node = make<Node>();
        node->setSize(size);
        return node;
    }
    // The button is centred on `at` and 100 wide, so it reaches 50 to each side. The handler
    // belongs to an owner, without which it does nothing.
    Ref<MenuItem> addButton(Node& parent, Point at, Handler handler) {
        return parent.add(make<Menu>())
            ->add(MenuItem::create(box({100, 100}), box({100, 100}), std::move(handler)), at);
    }
    Action note(char letter) {
        return act::call([this, letter] { events += letter; });
    }

    /// Writes its letter for a touch that begins, and the capital for one that ends.
    struct Listener : Node {
        bool handleTouchBegan(const Touch&) override {
            *events += letter;
            // Runs in the middle of the dispatch, which lets a test add or remove listeners while
            // a touch is being delivered.
            if (onBegan) onBegan();
            return claims;
        }
        void handleTouchEnded(const Touch&) override { *events += static_cast<char>(std::toupper(letter)); }

        std::string* events = nullptr;
        char letter = 0;
        bool claims = true;
        std::function<void()> onBegan;
    };
    Ref<Listener> addListener(char letter, int priority, Swallow swallow = Swallow::No) {
        auto listener = make<Listener>();
        listener->events = &events;
        listener->letter = letter;
        listener->listenForTouches(priority, swallow);
        return scene->add(listener);
    }

    Ref<Scene> scene = make<Scene>();
    std::string events;
};

TEST_F(SceneGraph, TouchesGoByPriorityThenLatestFirstAndIgnoreZAndVisibility) {
    const auto a = addListener('a', 0);
    addListener('b', 0)->setVisible(false);
    addListener('c', 1)->setZ(99);
    addListener('d', -1)->claims = false;
    // A node that already listens keeps its first registration. Otherwise `a` would come first at
    // -5 and swallow the touch.
    a->listenForTouches(-5, Swallow::Yes);
    tap({1, 1});
    // `d` leads with -1, `b` precedes `a` as the later of two equals, and `c` comes last despite
    // its z of 99. `d` did not claim the touch, so no D follows.
    EXPECT_EQ(events, "dbacBAC");
}

TEST_F(SceneGraph, SwallowingNeedsAClaim) {
    addListener('a', 1);
    const auto b = addListener('b', 0, Swallow::Yes);
    tap({1, 1});
    b->claims = false;
    tap({1, 1});
    // The first tap is claimed and swallowed by `b`, giving bB. In the second `b` still hears the
    // beginning but claims nothing, so the touch goes on to `a`.
    EXPECT_EQ(events, "bBbaA");
}

TEST_F(SceneGraph, ListenersAddedOrRemovedDuringATouchDoNotHearIt) {
    const auto removed = addListener('a', 1);
    const auto claimant = addListener('b', -1);
    // `b` has claimed the touch by now, `a` has yet to hear it and `d` is new. None of them may
    // hear any more of it, so just `c` gets the end.
    addListener('c', 0)->onBegan = [&] {
        removed->removeFromParent();
        claimant->removeFromParent();
        addListener('d', 5);
    };
    tap({1, 1});
    EXPECT_EQ(events, "bcC");
}

TEST_F(SceneGraph, AHandlerMayRemoveItsOwnScreenWhichLivesToTheEndOfTheFrame) {
    const WeakRef<Layer> screen = scene->add(make<Layer>());
    // The handler must not keep its owner alive, or the screen would never expire.
    const Handler close{screen.lock(), [&] {
                            screen.lock()->removeFromParent();
                            events += screen.expired() ? "dead" : "alive";
                        }};
    addButton(*screen.lock(), {100, 100}, close);
    tap({100, 100});
    // The screen has left the scene but still exists, and its button must not fire a second time.
    tap({100, 100});
    EXPECT_FALSE(screen.expired());
    steps(1);
    EXPECT_TRUE(screen.expired());
    // With its owner gone, calling the handler does nothing, so "alive" is not followed by "dead".
    close(*scene);
    EXPECT_EQ(events, "alive");
}

TEST_F(SceneGraph, AMenuRefusesWhenDisabledOrHiddenButNotWhenTransparent) {
    const auto screen = scene->add(make<Layer>());
    int taps = 0;
    const auto item = addButton(*screen, {100, 100}, {screen, [&] { ++taps; }});
    item->setOpacity(0);
    // The button covers 50 to 150 both ways: (149, 51) is just inside and (151, 100) just outside.
    tap({149, 51});
    tap({151, 100});
    EXPECT_EQ(taps, 1);

    item->setEnabled(false);
    tap({100, 100});
    item->setEnabled(true);
    screen->setVisible(false);
    tap({100, 100});
    screen->setVisible(true);
    director().touches().began({100, 100});
    EXPECT_TRUE(item->pressedFace()->visible());
    // Sliding off the button lets go of it, so the release outside counts as no tap.
    director().touches().moved({300, 300});
    director().touches().ended({300, 300});
    EXPECT_TRUE(item->normalFace()->visible());
    EXPECT_EQ(taps, 1);
}

TEST_F(SceneGraph, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    const auto parent = scene->add(box({100, 50}), {.at = Point{200, 200}, .anchor = kCentred, .scale = 2});
    const auto child = parent->add(make<Node>(), {100, 25});
    // The parent is drawn 200 by 100 around (200, 200), its corner at (100, 150). The child lies
    // (100, 25) × 2 from there, at (300, 200); a clockwise quarter turn takes it from the right of
    // the centre to below it.
    EXPECT_EQ(child->toScreen({}), Point(300, 200));
    parent->setRotation(90);
    EXPECT_LT((child->toScreen({}) - Point(200, 100)).length(), 0.01f);
    EXPECT_LT(child->toLocal({200, 100}).length(), 0.01f);
}

TEST_F(SceneGraph, SequencesCarryLeftoverTimeAcrossSteps) {
    const auto node = scene->add(make<Node>());
    node->run(act::sequence({act::delay(0.004f), note('a'), act::moveTo(0, {0, 7}), act::delay(0.006f),
                             note('b'), act::moveBy(1, {600, 0}), note('c')}));
    steps(1);
    EXPECT_EQ(events, "ab");
    // Of the step's 16.7 ms the delays use 10, and moveBy gets the other 6.7: 600 × 0.0067 = 4. If
    // every action began on a new step, `b` would not be there yet.
    EXPECT_NEAR(node->position().x, 4, 0.01);
    steps(60);
    EXPECT_EQ(events, "abc");
    EXPECT_EQ(node->position(), Point(600, 7));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneGraph, RepeatsRestartFromTheCurrentValueAndTurnsReallySpin) {
    const auto node = scene->add(make<Node>());
    // A round lasts as long as its longer part, 0.5 s. After 45 steps, or 0.75 s, the second round
    // is half done: 720 + 360 degrees, not wrapped at 360, and both moves of 10 complete.
    node->run(act::repeat(act::spawn({act::moveBy(0.25f, {10, 0}), act::rotateBy(0.5f, 720)}), 2));
    // Takes no time at all, so it has to run once per step; looping until time is used up would
    // never end.
    node->run(act::forever(note('.')));
    steps(45);
    EXPECT_NEAR(node->rotation(), 1080, 0.1);
    EXPECT_EQ(node->position(), Point(20, 0));
    EXPECT_EQ(events.size(), 45u);
}

TEST_F(SceneGraph, RemovalInsideAnActionOrATimerStopsTheWholeSubtree) {
    for (const bool byTimer : {false, true}) {
        // A plain pointer, because a Ref captured by the node's own timer would keep the node
        // alive through itself.
        Node* parent = scene->add(make<Node>()).get();
        parent->add(make<Node>())->run(act::sequence({act::delay(0.2f), note('x')}));
        parent->schedule("later", 0.2f, [this] { events += 'x'; });
        if (byTimer) {
            parent->schedule("remove", 0.1f, [parent] { parent->removeFromParent(); });
        } else {
            // Nothing after the removal may run, not even the next action of the same sequence.
            parent->run(act::sequence({act::delay(0.1f), act::remove(), note('x')}));
        }
        steps(30);
    }
    EXPECT_EQ(events, "");
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(SceneGraph, TimersWaitForTheSceneAndReschedulingKeepsTheElapsedTime) {
    const auto node = make<Node>();
    int fired = 0;
    node->schedule("tick", 1, [&] { ++fired; });
    steps(100);
    scene->add(node);
    steps(20);
    // The 100 steps outside the scene do not count, but the 20 inside do. With them kept, the new
    // interval of 30 steps is up after 10 more, and the new handler replaces the old.
    node->schedule("tick", 0.5f, [&] { fired += 10; });
    steps(9);
    EXPECT_EQ(fired, 0);
    steps(1);
    EXPECT_EQ(fired, 10);
    steps(300);
    // 300 steps are 5 s, which make ten more calls adding 10 each.
    EXPECT_EQ(fired, 110);
}

TEST_F(SceneGraph, AnActionStartedByATimerOpensBeforeTheFrameIsDrawn) {
    const auto node = scene->add(make<Node>());
    scene->scheduleOnce("start", 0, [&] {
        node->run(act::sequence({act::hide(), act::delay(1), act::show()}));
    });
    steps(1);
    // The action must take its first step in the same frame as the timer, or the node would be
    // seen for one frame before hiding.
    EXPECT_FALSE(node->visible());
}

TEST_F(SceneGraph, AScrollViewCoastsBouncesBackAndHidesButtonsOutsideItsWindow) {
    // The content is 500 wide in a window of 200, so the offset can rest between 0 and -300. The
    // button at 400 starts outside the window.
    const auto view =
        scene->add(ScrollView::create({200, 100}, ScrollView::Axis::Horizontal, box({500, 100})));
    addButton(*view->content(), {400, 50}, {scene, [this] { events += 'x'; }});
    tap({400, 50});
    EXPECT_EQ(events, "");

    director().touches().began({190, 50});
    director().touches().moved({150, 90});
    director().touches().ended({150, 90});
    // The finger went 40 left and 40 up, but a horizontal view follows the first part alone.
    EXPECT_EQ(view->offset(), Point(-40, 0));
    steps(120);
    // The speed at release carries the content to its far end, 200 - 500 = -300, where it must
    // settle exactly. The button is then at 400 - 300 = 100 and can be tapped.
    EXPECT_EQ(view->offset(), Point(-300, 0));
    tap({100, 50});
    EXPECT_EQ(events, "x");
}

}  // namespace
}  // namespace engine
