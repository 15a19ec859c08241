/*
 * Opens toasts, rolling notices and message boxes and checks where they stand, how long they last
 * and which handler a button calls. The fixture registers one layer as the hub for boxes and one
 * for toasts, while a third layer plays the game screen that hosts notices and owns the handlers.
 * Handlers append numbers to one shared list, so its content shows both which buttons answered and
 * in what order. Tests move time on with wait() and step(), and checks shortly before and after a
 * moment pin down when a change happens.
 */
#include "MessageBox.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Tags.h"
#include "ToolkitTest.h"

namespace vaskor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kToast = "提示-使用成功.png";
constexpr const char* kOtherToast = "提示-升级成功.png";

class Messages : public ToolkitTest {
protected:
    Messages() {
        MessageBoxLayer.set(boxes);
        MessageBoxLayerForShow.set(toasts);
    }

    /// Records `answer` plus the number that the button carries.
    Handler answering(int answer) {
        // The handler is tied to the screen: once that node is gone, the handler is no longer
        // called. A box opened with answer 100 and number 5 records 105, and one without a number
        // records just its answer.
        return {screen,
                [this, answer](Node& pressed) { tapped.push_back(answer + pressed.userData<int>()); }};
    }

    // Not const like the other two, because one test empties it to destroy the screen.
    Ref<Node> screen = scene().add(make<Layer>());
    const Ref<Node> boxes = scene().add(make<Layer>());
    const Ref<Node> toasts = scene().add(make<Layer>());
};

TEST_F(Messages, AToastRisesHoldsAndTakesLaterToastsAlong) {
    MessageBox::showMsg(kToast);
    // Holding a Ref lets the test read the final position after the layer has dropped the toast.
    const Ref<Node> toast = toasts->children().front();
    wait(0.5);
    snap("toast");
    EXPECT_THAT(toast->position(), IsAt(320, 460 + toast->height() / 2));
    EXPECT_EQ(toast->opacity(), 255);

    MessageBox::showMsg(kOtherToast);
    wait(1.25);
    EXPECT_EQ(toasts->children().size(), 2u);
    // The first toast ends between 1.75 and 1.85 seconds after it was shown. The second is then at
    // most 1.35 seconds old and goes with it.
    wait(0.1);
    EXPECT_THAT(toasts->children(), IsEmpty());
    EXPECT_THAT(toast->position(), IsAt(320, 560 + toast->height()));
}

TEST_F(Messages, TwoToastsFollowEachOther) {
    // The 2 delays the pair: nothing at 1.9 seconds, the first toast at 2.5, the second at 4.5,
    // and an empty layer at 5.9.
    MessageBox::showMsg(kToast, kOtherToast, 2);
    const Ref<Node> first = toasts->children().front();
    wait(1.9);
    EXPECT_FALSE(shows(kToast));
    wait(0.6);
    EXPECT_TRUE(shows(kToast));
    EXPECT_FALSE(shows(kOtherToast));
    wait(2);
    EXPECT_FALSE(shows(kToast));
    EXPECT_TRUE(shows(kOtherToast));
    // The first has no end step of its own: it waits, faded out where it ended, for the second's.
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->opacity(), 0);
    EXPECT_THAT(first->position(), IsAt(320, 560 + first->height()));
    wait(1.4);
    EXPECT_THAT(toasts->children(), IsEmpty());
}

TEST_F(Messages, AToastOnANodeLeavesTheToastLayerAlone) {
    MessageBox::showMsg(kToast, *screen);
    // Because of the 1 this toast is still up at 1.9 seconds, when the undelayed one on the screen
    // has already gone.
    MessageBox::showMsg(kOtherToast, 1);
    EXPECT_TRUE(screen->childByTag(MessageBoxLayerTag));
    wait(1.9);
    EXPECT_THAT(screen->children(), IsEmpty());
    EXPECT_TRUE(shows(kOtherToast));
}

TEST_F(Messages, ARollingNoticeShowsAfterItsDelayFadesWholeAndGoes) {
    const auto notice = picture(kToast);
    // The label sits two levels below the notice, so its opacity shows whether the fade reaches
    // deeper than the direct children.
    const auto detail = notice->add(make<Node>())->add(label("+100", 30));
    MessageBox::RollMsg(*screen, notice, 1.5f);
    MessageBox::RollMsg(*screen, "强化成功", 1.5f, kGreen);
    // The text notice was added last, so it is the last child. The test needs the node itself,
    // since its opacity and position are checked after the text has faded.
    const Ref<Node> text = screen->children().back();
    wait(1.45);
    EXPECT_FALSE(shows("强化成功"));
    wait(0.1);
    EXPECT_TRUE(shows("强化成功"));
    EXPECT_THAT(notice->position(), IsAt(320, 490));
    wait(1.3);
    EXPECT_THAT(notice->position(), IsAt(320, 530));
    EXPECT_EQ(detail->opacity(), 0);
    EXPECT_FALSE(shows("强化成功"));
    // A text fades by its parts; the label itself is only moved.
    EXPECT_EQ(text->opacity(), 255);
    EXPECT_THAT(text->position(), IsAt(320, 530));
    // The notices are invisible by now but stay attached until about 4.6 seconds: still two
    // children at 4.55, none at 4.65.
    wait(1.7);
    EXPECT_EQ(screen->children().size(), 2u);
    wait(0.1);
    EXPECT_THAT(screen->children(), IsEmpty());
}

TEST_F(Messages, AnExplorationNoticeIsAPictureOrATextOnAStrip) {
    loadPack("explore");
    MessageBox::SearchMsg(*screen, "获得100铜钱");
    // The 3 is a delay. At 2.9 seconds the text has gone and the picture is not yet up; at 4.2 the
    // picture shows, without the strip that only a text gets.
    MessageBox::SearchMsg(*screen, kToast, 3);
    step();
    EXPECT_TRUE(shows("探险提示条.png"));
    EXPECT_TRUE(shows("获得100铜钱"));
    wait(2.9);
    EXPECT_FALSE(shows("获得100铜钱"));
    EXPECT_FALSE(shows(kToast));
    wait(1.3);
    EXPECT_TRUE(shows(kToast));
    EXPECT_FALSE(shows("探险提示条.png"));
    wait(0.5);
    EXPECT_FALSE(shows(kToast));
}

TEST_F(Messages, EachTextHasTheKindSizeAndColourOfItsBoxOrNotice) {
    loadPack("explore");
    using enum TextLook::Kind;
    const TextLook title{Plain, 36, {255, 199, 0}};
    const TextLook caption{Shadowed, 34, kWhite};
    using Looks = std::vector<std::pair<Target, TextLook>>;
    // Each case pairs a call with the texts it must produce. The question contains the words of
    // both the title and the confirm button, so those two targets have to match exactly.
    const std::vector<std::pair<std::function<void()>, Looks>> cases{
        {[] { MessageBox::ConMsg("提示", "网络不通"); },
         {{"提示", title}, {"网络不通", {Plain, 30, kWhite}}, {"确定", caption}}},
        {[this] { MessageBox::AskMsg("出售", "确定出售吗", answering(0)); },
         {{Target("出售").exactly(), title},
          {"确定出售吗", {Plain, 30, kWhite}},
          {Target("确定").exactly(), caption},
          {"取消", caption}}},
        {[this] { MessageBox::RollMsg(*screen, "强化成功", 0, kGreen); },
         {{"强化成功", {Outlined, 50, kGreen}}}},
        {[this] { MessageBox::SearchMsg(*screen, "获得100铜钱"); }, {{"获得100铜钱", {Plain, 30, kWhite}}}},
    };
    for (const auto& [open, looks] : cases) {
        open();
        for (const auto& [text, look] : looks) EXPECT_EQ(textLook(text), look) << text.describe();
        // Both cleanups are needed: boxes hang in the hub layer, notices on the screen, and a
        // leftover text could answer the lookup of the next case.
        MessageBox::cleanMessage();
        screen->removeAllChildren();
    }
}

TEST_F(Messages, AnUntitledBoxMovesItsTextUp) {
    // The one-button box at 190 with a title, 225 without; the question at 200 and 225.
    const std::vector<std::tuple<std::string, bool, float>> cases{
        {"提示", false, 190}, {"", false, 225}, {"提示", true, 200}, {"", true, 225}};
    for (const auto& [title, asks, textY] : cases) {
        if (asks) {
            MessageBox::AskMsg(title, "网络不通", answering(0));
        } else {
            MessageBox::ConMsg(title, "网络不通");
        }
        const auto panel = expect("提示框").node.lock();
        const auto text = expect("网络不通");
        // The panel is centred at 580, so 580 minus half its height is its lower edge and textY
        // counts up from there. For a panel 400 high and textY 190 the text would be at 570.
        EXPECT_THAT(text.middle, IsAt(320, 580 - panel->height() / 2 + textY)) << title << asks;
        // The one-button box makes its title label even when it is empty.
        EXPECT_EQ(panel->children().size(), !asks || !title.empty() ? 2u : 1u) << title << asks;
        snap(std::string(asks ? "ask" : "confirm") + (title.empty() ? "-untitled" : "-titled"));
        MessageBox::cleanMessage();
    }
}

TEST_F(Messages, AButtonClicksClosesTheBoxAndThenCallsItsHandler) {
    MessageBox::AskMsg("提示", "元宝不足", 5, answering(100), answering(200), "充值");
    press("充值");
    MessageBox::AskMsg("提示", "元宝不足", 6, answering(100), answering(200), "充值");
    press("取消");
    MessageBox::AskMsg("", "要继续吗", answering(300));
    // This press lands on the button that was given no handler. It closes the box and clicks, but
    // records nothing, hence four clicks and three answers.
    tap(430, 450);
    MessageBox::ConMsg("提示", "网络不通", answering(400), 7);
    tap(320, 450);
    // 105 is 100 + 5 from the first handler, 206 is 200 + 6 from the second, and 407 is 400 + 7.
    EXPECT_THAT(tapped, ElementsAre(105, 206, 407));
    EXPECT_EQ(clicks(), 4);
    EXPECT_THAT(boxes->children(), IsEmpty());
}

TEST_F(Messages, AHandlerMayOpenTheNextBoxOrOutliveItsScreen) {
    // The first box must be closed before its handler runs; closing afterwards could take the
    // newly opened box away.
    MessageBox::ConMsg("", "第一", {screen, [this] { MessageBox::ConMsg("", "第二", answering(1)); }});
    press("确定");
    expect("第二");

    // The exchange empties the fixture's reference and removeFromParent() gives up the parent's,
    // so the screen dies at the end of this statement. The open box belongs to the hub layer and
    // outlives it.
    std::exchange(screen, nullptr)->removeFromParent();
    step();
    press("确定");
    EXPECT_THAT(tapped, IsEmpty());
    EXPECT_THAT(boxes->children(), IsEmpty());
}

TEST_F(Messages, EachBoxKeepsItsOwnHandlerAndHost) {
    MessageBox::ConMsg("", "在战斗上", answering(1), {}, screen.get());
    MessageBox::ConMsg("", "在大厅上", answering(2));
    // Both boxes have their button at this point. The hub layer was added after the screen and
    // lies above it, so the first tap answers 2 and the second, once that box is gone, answers 1.
    tap(320, 450);
    EXPECT_TRUE(shows("在战斗上"));
    tap(320, 450);
    EXPECT_THAT(tapped, ElementsAre(2, 1));
    EXPECT_THAT(screen->children(), IsEmpty());
}

TEST_F(Messages, CleanMessageClosesTheLatestBoxOrElseWhatStandsWhereItStood) {
    MessageBox::ConMsg("", "第一", answering(1));
    MessageBox::AskMsg("", "第二", answering(2));
    MessageBox::ConMsg("", "第三", answering(3), {}, screen.get());
    MessageBox::ConMsg("", "第四", answering(4), {}, screen.get());
    MessageBox::cleanMessage();
    EXPECT_FALSE(shows("第四"));
    EXPECT_TRUE(shows("第三"));

    // The latest box is already closed, so this call falls back to the place where it stood, the
    // screen, and removes the third box there. The next call finds that place empty and leaves the
    // two hub boxes alone.
    MessageBox::cleanMessage();
    EXPECT_THAT(screen->children(), IsEmpty());
    MessageBox::cleanMessage();
    EXPECT_EQ(boxes->children().size(), 2u);

    MessageBox::AskMsg("", "第五", answering(5));
    MessageBox::cleanMessage();
    // The two boxes left in the hub layer have gone along with the fifth, and closing boxes this
    // way calls no handler.
    EXPECT_THAT(boxes->children(), IsEmpty());
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Messages, WithoutAHubOnlyABoxWithAParentShows) {
    resetHubLayers();
    MessageBox::showMsg(kToast);
    MessageBox::ConMsg("提示", "无处可放");
    MessageBox::AskMsg("提示", "无处可放", answering(1));
    MessageBox::ConMsg("提示", "昵称重复", answering(2), {}, screen.get());
    // Half a second is the age at which the first test finds a toast fully visible, so a toast
    // that had found a place would be seen here.
    wait(0.5);
    EXPECT_FALSE(shows(kToast));
    EXPECT_FALSE(shows("无处可放"));
    press("确定");
    EXPECT_THAT(tapped, ElementsAre(2));
    EXPECT_FALSE(shows("昵称重复"));
}

}  // namespace
}  // namespace vaskor
